#pragma once
// The Clipboard class; text controls copy and paste through ClipboardGetData and ClipboardSetData.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

struct ClipboardFields {
  uint8_t isOpen;      // this object holds the system clipboard open
  uint8_t hasEmptied;  // never reset: only the first write of the object's life empties
};
static_assert(offsetof(ClipboardFields, isOpen) == 0);
static_assert(offsetof(ClipboardFields, hasEmptied) == 1);
static_assert(sizeof(ClipboardFields) == 2);

// The text format of ClipboardGetData and ClipboardSetData: UTF-16 with an ANSI copy.
constexpr uint32_t kClipboardTextFormat = 1;

ClassRef* ClipboardClassRef();
bool ClipboardOpen(RuntimeObject* clip);
// Format 1 reads text as UTF-8 (or ANSI bytes); any other format its block as
// bytes of undetermined encoding. Empty when absent.
MORVstring ClipboardGetData(RuntimeObject* clip, uint32_t format);
void ClipboardSetData(RuntimeObject* clip, const MORVstring& data, uint32_t format);

QV_EXPORT void ClipboardInitializer(RuntimeObject* clip);
QV_EXPORT void ClipboardFinalizer(RuntimeObject* clip);
QV_EXPORT StringRecord* clipboardTextGetter(RuntimeObject* clip);
QV_EXPORT void clipboardSetText(RuntimeObject* clip, StringRecord* text);
QV_EXPORT void clipboardTextSetter(RuntimeObject* clip, int32_t ignored, StringRecord* text);
QV_EXPORT bool clipboardTextAvailable(RuntimeObject* clip);
// Consumes the type.
QV_EXPORT StringRecord* clipboardMacData(RuntimeObject* clip, StringRecord* type);
QV_EXPORT void clipboardAddMacData(RuntimeObject* clip, StringRecord* data, StringRecord* type);
QV_EXPORT bool clipboardMacDataAvailable(RuntimeObject* clip, StringRecord* type);
QV_EXPORT bool clipboardPictureAvailable(RuntimeObject* clip);
QV_EXPORT RuntimeObject* clipboardPictureGetter(RuntimeObject* clip);
QV_EXPORT void clipboardPictureSetter(RuntimeObject* clip, int32_t ignored, RuntimeObject* picture);
