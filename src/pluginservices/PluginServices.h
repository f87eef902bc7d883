#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// Small services that plugins reach by name: strings, objects, events,
// version and state, background work.

// A string's bytes in one encoding, shown in place or copied, filled by
// PluginGetStringData and emptied by PluginDisposeStringData.
struct PluginStringData {
  const uint8_t* data;
  uint32_t length;
  TextEncodingCode encoding;  // undetermined when empty
  StringRecord* heldString;   // the string whose bytes data shows; null for a copy
  uint32_t valid;             // 1 while the record holds something to dispose
};
static_assert(offsetof(PluginStringData, data) == 0);
static_assert(offsetof(PluginStringData, length) == 4);
static_assert(offsetof(PluginStringData, encoding) == 8);
static_assert(offsetof(PluginStringData, heldString) == 12);
static_assert(offsetof(PluginStringData, valid) == 16);
static_assert(sizeof(PluginStringData) == 20);

QV_EXPORT const uint8_t* StringGetCString(StringRecord* s);
QV_EXPORT const uint8_t* StringGetPString(StringRecord* s);
QV_EXPORT StringRecord* MORVBuildString(const void* bytes, uint32_t length);
QV_EXPORT StringRecord* MORVBuildStringWithEncoding(const void* bytes, uint32_t length,
                                                    TextEncodingCode encoding);
QV_EXPORT TextEncodingCode MORVGetStringEncoding(StringRecord* s);
QV_EXPORT void MORVSetStringEncoding(StringRecord* s, TextEncodingCode encoding);
QV_EXPORT StringRecord* MORVConvertString(StringRecord* s, TextEncodingCode encoding);
QV_EXPORT TextEncodingCode MORVGetFontEncoding(StringRecord* fontName);
QV_EXPORT uint32_t MORVGetWin32Charset();
QV_EXPORT void MORVStripAmpersands(StringRecord** s);
QV_EXPORT bool PluginGetStringData(StringRecord* s, TextEncodingCode encoding, PluginStringData* out);
QV_EXPORT void PluginDisposeStringData(PluginStringData* data);
QV_EXPORT TextBuffer* PluginCreateTextFromUTF8(const char* bytes);
QV_EXPORT StringRecord* PluginInterpretConstantValue(StringRecord* s);
QV_EXPORT StringRecord* PluginDefaultControlFont();
QV_EXPORT StringRecord* PluginDefaultControlCaption();
QV_EXPORT int32_t PluginDefaultControlFontSize();

QV_EXPORT uint32_t ValueObjectWord(RuntimeObject* object);
QV_EXPORT void* GetInterfaceRoutine(RuntimeObject* object, const char* interfaceName,
                                    const char* methodName);
QV_EXPORT void* PluginGetPluginData(RuntimeObject* object, const RuntimeClass* cls);
QV_EXPORT void* PluginGetDelegateInvoker(RuntimeObject* delegate);
QV_EXPORT RuntimeObject* PluginCallFunctionWithExceptionHandler(void (*function)(void*), void* data);
QV_EXPORT void RuntimeInstallInstanceEventHandler(RuntimeObject* object, StringRecord* name, void* handler);
QV_EXPORT void PelmAssert(const char* file, int32_t line, const char* condition, const char* message,
                          const char* context);

// The debugger link calls it when it starts in a debug build.
void MarkDebugRuntimeStarted();

QV_EXPORT double MORVGetQVVersion();
QV_EXPORT bool MORVInDebugMode();
QV_EXPORT const char* MORVGetCommandLineForUnix();
// Runs the due periodic tasks on the main thread; lets other threads run elsewhere.
QV_EXPORT void MORVYieldToQV();
QV_EXPORT void PluginMarkSocketUsage();
QV_EXPORT int32_t PluginRegisterBackgroundTask(void (*function)(void*), uint32_t period, void* data);
QV_EXPORT void PluginUnregisterBackgroundTask(int32_t id);
