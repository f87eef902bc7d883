#include <cstdlib>
#include <cstring>

#include "core/win32/Win32Platform.h"
#include "core/exceptions/Assert.h"
#include "pluginservices/PluginProperties.h"
#include "pluginservices/PluginServices.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringOps.h"
#include "strings/text/TextValue.h"

#include <windows.h>

namespace {

// What a null string's record shows: an empty NUL-terminated text.
const uint32_t sNullBuffer = 0;

void Empty(PluginStringData* out) { *out = {nullptr, 0, kEncodingUndetermined, nullptr, 0}; }

// A private copy of the bytes in the encoding with four zero bytes after
// them; null when the string has none or no memory can be had.
uint8_t* CopyInEncoding(StringRecord* s, TextEncodingCode encoding, uint32_t* length) {
  int32_t needed = GetStringOps()->CopyBytes(s, nullptr, 0, encoding);
  if (needed <= 0) return nullptr;
  auto* buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(needed) + 4));
  if (!buffer) return nullptr;
  int32_t copied = GetStringOps()->CopyBytes(s, buffer, needed, encoding);
  if (copied < 0) copied = 0;
  std::memset(buffer + copied, 0, 4);
  *length = static_cast<uint32_t>(copied);
  return buffer;
}

StringRecord* AsciiString(const char* text) { return MORVstring(text, kEncodingASCII).Detach(); }

}  // namespace

QV_EXPORT const uint8_t* StringGetCString(StringRecord* s) { return RecordText(s); }

QV_EXPORT const uint8_t* StringGetPString(StringRecord* s) {
  return s ? s->buffer : reinterpret_cast<const uint8_t*>(&sNullBuffer);
}

QV_EXPORT StringRecord* MORVBuildString(const void* bytes, uint32_t length) {
  return MORVstring::FromBytes(bytes, length, kEncodingUndetermined).Detach();
}

QV_EXPORT StringRecord* MORVBuildStringWithEncoding(const void* bytes, uint32_t length,
                                                    TextEncodingCode encoding) {
  return MORVstring::FromBytes(bytes, length, encoding).Detach();
}

QV_EXPORT TextEncodingCode MORVGetStringEncoding(StringRecord* s) { return RecordEncoding(s); }

// In place: every holder of the record sees the new code.
QV_EXPORT void MORVSetStringEncoding(StringRecord* s, TextEncodingCode encoding) {
  if (s) s->mEncoding = encoding;
}

QV_EXPORT StringRecord* MORVConvertString(StringRecord* s, TextEncodingCode encoding) {
  return ConvertStringEncoding(encoding, MORVstring(s)).Detach();
}

QV_EXPORT TextEncodingCode MORVGetFontEncoding(StringRecord* fontName) {
  return FontTextEncoding(MORVstring(fontName));
}

QV_EXPORT uint32_t MORVGetWin32Charset() { return static_cast<uint32_t>(UserDefaultCharset()); }

QV_EXPORT void MORVStripAmpersands(StringRecord** s) {
  if (!s || !*s) return;
  MORVstring caption(*s);
  int32_t accelerator = 0;
  StripMnemonicMarkers(caption, &accelerator);
  StringRelease(*s);
  *s = caption.Detach();
}

QV_EXPORT bool PluginGetStringData(StringRecord* s, TextEncodingCode encoding, PluginStringData* out) {
  if (!out) {
    AssertFailed(kPluginSource, __LINE__, "outData", "", "");
    return false;
  }
  if (!s) {
    QV_CHECK_TEXT(sNullBuffer == 0, "sNullBuffer == 0");
    *out = {reinterpret_cast<const uint8_t*>(&sNullBuffer), 0, kEncodingUndetermined, nullptr, 0};
    return true;
  }
  int32_t shownLength = 0;
  if (const uint8_t* shown = GetStringOps()->DataIfEncoding(s, encoding, &shownLength)) {
    *out = {shown, static_cast<uint32_t>(shownLength), encoding, StringRetain(s), 1};
  } else {
    uint32_t length = 0;
    uint8_t* copy = CopyInEncoding(s, encoding, &length);
    *out = {copy, length, encoding, nullptr, copy ? 1u : 0u};
  }
  if (out->length != 0) return true;
  PluginDisposeStringData(out);
  Empty(out);
  return false;
}

QV_EXPORT void PluginDisposeStringData(PluginStringData* data) {
  if (!data) {
    AssertFailed(kPluginSource, __LINE__, "data", "", "");
    return;
  }
  if (!data->valid) return;
  if (data->heldString) StringRelease(data->heldString);
  else std::free(const_cast<uint8_t*>(data->data));
  Empty(data);
}

QV_EXPORT TextBuffer* PluginCreateTextFromUTF8(const char* bytes) {
  return Text::FromUtf8(bytes && *bytes ? bytes : nullptr).Detach();
}

QV_EXPORT StringRecord* PluginInterpretConstantValue(StringRecord* s) { return StringRetain(s); }

QV_EXPORT StringRecord* PluginDefaultControlFont() { return AsciiString("System"); }
QV_EXPORT StringRecord* PluginDefaultControlCaption() { return AsciiString("Untitled"); }
QV_EXPORT int32_t PluginDefaultControlFontSize() { return 12; }
