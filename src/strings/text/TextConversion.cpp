/*
 * Converts Text to and from classic strings, C strings and zero-terminated wide strings, and
 * formats and parses numbers independently of the current locale. Classic strings usually pass
 * through UTF-8 in both directions, while String_ToText decodes the bytes directly with the
 * charset of the string's own encoding. The exported functions that take an encoding object raise
 * for a nil one before using it, and return null after raising.
 */
#include "strings/text/TextConversion.h"

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/text/TextEncodingObject.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringDerivations.h"
#include "strings/classic/StringLocks.h"
#include "strings/encodings/TextEncodingTable.h"
#include "strings/encodings/UnicodeForms.h"

namespace {

_locale_t CLocale() {
  // Created on the first call and kept for the life of the process, so callers must not free it.
  static _locale_t locale = _create_locale(LC_ALL, "C");
  return locale;
}

void RaiseNilParameter(const char* reason) {
  RaiseFrameworkException(&gNilObjectExceptionDecl, 0, Text::FromUtf8(reason));
}

// The charset ICU decodes the string's bytes with. Host-order UTF-16 and
// UTF-32 carry no byte-order mark, and ICU reads their plain names as big-endian.
const char* CharsetOf(TextEncodingCode encoding) {
  if (encoding == kEncodingUTF16) return "UTF-16LE";
  if (encoding == kEncodingUTF32) return "UTF-32LE";
  return IanaNameOfEncoding(encoding);
}

Text DecodeWithEncodingOf(const MORVstring& s) {
  // Looked up before the length is tested, so even an empty string raises when its encoding has no
  // charset name.
  const char* name = CharsetOf(s.Encoding());
  if (!name) {
    RaiseExceptionWithMessage(BadDataExceptionDecl(), 0,
                              MORVstring("The string's encoding is not supported in this conversion",
                                         kEncodingASCII));
    return Text();
  }
  if (s.ByteLength() == 0) return Text();
  TextEncodingImp* imp = EncodingFromName(Text::FromUtf8(name));
  if (!imp) return Text();
  ErrorOr<Text> result = imp->ConvertDataToText(s.DataPtr(), int32_t(s.ByteLength()), false);
  // The encoding object belongs to this function and is needed only for the one conversion.
  delete imp;
  return Text::Adopt(FrameResult(std::move(result)));
}

}  // namespace

Text TextFromString(const MORVstring& s) {
  // This local must live until the decoding ends, because DataPtr() points into it.
  MORVstring utf8 = StringToUtf8(s);
  return TextFromUtf8Bytes(utf8.DataPtr(), utf8.ByteLength(), false);
}

Text TextFromBytes(const void* bytes, uint32_t length, TextEncodingCode encoding) {
  if (!bytes || length == 0) return Text();
  return TextFromString(MORVstring::FromBytes(bytes, length, encoding));
}

Text TextFromCStringEncoded(const char* bytes, TextEncodingCode encoding) {
  return bytes ? TextFromBytes(bytes, uint32_t(std::strlen(bytes)), encoding) : Text();
}

Text TextFromFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* bytes = nullptr;
  uint32_t length = 0;
  bool formatted = NoLocale::PrintfV(&bytes, &length, format, args);
  va_end(args);
  if (!formatted) AssertFailedFormat(__FILE__, __LINE__, "NoLocale::PrintfV(buf, format, argptr)",
                                     "", "%s", format);
  // The Text is built before the malloc'ed block is freed. PrintfV clears both outputs first, so
  // after a failed format the free below gets null and does nothing.
  Text text = TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>(bytes), length);
  std::free(bytes);
  return text;
}

MORVstring StringFromText(const Text& text) {
  if (text.IsEmpty()) return MORVstring();
  // Well-formed units go straight to UTF-8: one pass measures, one writes.
  size_t length = Utf16ToUtf8Bytes(text.Units(), text.Length(), nullptr);
  // An unpaired surrogate has no UTF-8 form and is reported by the special length; such text takes
  // the slower path below. For "a€" the measured length is 1 + 3 = 4 bytes.
  if (length != kUnpairedSurrogate && length <= UINT32_MAX) {
    // Makes room for exactly the measured length; the second pass then writes into the record. The
    // emptiness test keeps that pass from using a record that is not there.
    MORVstring utf8 = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(length), kEncodingUTF8);
    if (!utf8.IsEmpty()) Utf16ToUtf8Bytes(text.Units(), text.Length(), utf8.Record()->Text());
    return utf8;
  }
  // Text that could not be written directly is wrapped as a UTF-16 string and left to the general
  // string conversion.
  MORVstring utf16;
  utf16.AssignUtf16(text.Units(), text.Length());
  return StringToUtf8(utf16);
}

bool NoLocale::PrintfV(char** out, uint32_t* length, const char* format, va_list args) {
  *out = nullptr;
  *length = 0;
  va_list measure;
  // Measuring uses up a va_list, so it gets a copy and args stays fresh for the writing pass.
  va_copy(measure, args);
  int count = _vscprintf_l(format, CLocale(), measure);
  va_end(measure);
  if (count < 0) return false;
  // The measured count leaves out the terminator: "%d" with 42 counts 2 and needs 3 bytes.
  auto* buffer = static_cast<char*>(std::malloc(size_t(count) + 1));
  if (!buffer) return false;
  // With _TRUNCATE, output that does not fit gives a negative result, so a cut-off text is treated
  // as a failure and never returned.
  int written = _vsnprintf_s_l(buffer, size_t(count) + 1, _TRUNCATE, format, CLocale(), args);
  if (written < 0) {
    std::free(buffer);
    return false;
  }
  *out = buffer;
  *length = uint32_t(written);
  return true;
}

double NoLocale::StrToD(const char* text) {
  _CRT_DOUBLE value{};
  _atodbl_l(&value, const_cast<char*>(text), CLocale());
  return value.x;
}

QV_EXPORT TextBuffer* RuntimeTextFromWString(const uint16_t* units) {
  if (!units) return nullptr;
  uint32_t count = 0;
  while (units[count]) ++count;
  // A string that starts with the zero unit has count 0 and gives null, the empty Text.
  return TextFromUtf16(units, count);
}

QV_EXPORT const uint16_t* RuntimeTextToWString(TextBuffer* text) {
  Text value(text);
  const uint16_t* units = value.Units();
  // A zero-terminated string cannot carry U+0000, so the text is cut at the first one: "ab",
  // U+0000, "c" gives "ab".
  uint32_t count = 0;
  while (count < value.Length() && units[count]) ++count;
  // The wide-string locks make the buffer with what their map frees it with.
  MORVstring utf16;
  utf16.AssignUtf16(units, count);
  return StringToWString(utf16.Record());
}

QV_EXPORT TextBuffer* RuntimeTextFromCString(const char* bytes, RuntimeObject* encoding) {
  if (!bytes) {
    RaiseNilParameter("The 'str' parameter cannot be Nil.");
    return nullptr;
  }
  if (!encoding) {
    RaiseNilParameter("The 'encoding' parameter cannot be Nil.");
    return nullptr;
  }
  TextEncodingImp* imp = TextEncodingImpOf(encoding);
  size_t length = std::strlen(bytes);
  // An empty C string is the empty Text in any encoding, so the converter is not called.
  if (!imp || length == 0) return nullptr;
  // The converter takes an int32_t length; a larger one would turn negative in the cast.
  if (length > INT32_MAX) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return nullptr;
  }
  return FrameResult(
      imp->ConvertDataToText(reinterpret_cast<const uint8_t*>(bytes), int32_t(length), true));
}

QV_EXPORT const char* RuntimeTextToCString(TextBuffer* text, RuntimeObject* encoding) {
  if (!encoding) {
    RaiseNilParameter("The 'encoding' parameter cannot be Nil.");
    return nullptr;
  }
  TextEncodingImp* imp = TextEncodingImpOf(encoding);
  if (!imp) return nullptr;
  ByteBlock bytes;
  if (!EncodeText(*imp, Text(text), true, &bytes)) return nullptr;
  // Release gives up the block, so it outlives this function and belongs to the lock from here on.
  return RegisterCStringLock(bytes.Release());
}

QV_EXPORT StringRecord* RuntimeStringFromText(TextBuffer* text) {
  return StringFromText(Text(text)).Detach();
}

QV_EXPORT TextBuffer* String_ToText(StringRecord* s) {
  MORVstring string(s);
  // The bytes cannot be decoded without knowing their encoding, so this raises, with no fallback
  // to a guess.
  if (string.Encoding() == kEncodingUndetermined) {
    RaiseExceptionWithMessage(BadDataExceptionDecl(), 0,
                              MORVstring("String must have a known encoding", kEncodingASCII));
    return nullptr;
  }
  return DecodeWithEncodingOf(string).Detach();
}
