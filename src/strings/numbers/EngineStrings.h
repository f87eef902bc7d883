#pragma once
#include "strings/encodings/EncodingConversion.h"
#include "strings/numbers/FormatEngine.h"
#include "core/containers/GrowableBytes.h"
#include "strings/classic/StringRecord.h"

// Between the byte engines and classic strings.

// The engine's bytes as a new string; a failed growth or no bytes give empty.
inline MORVstring StringOfBytes(const GrowableBytes& bytes, TextEncodingCode encoding) {
  if (bytes.Failed()) return MORVstring();
  return MORVstring::FromBytes(bytes.Data(), static_cast<uint32_t>(bytes.Length()), encoding);
}

inline ByteSpan SpanOfString(const MORVstring& s) { return {s.DataPtr(), s.ByteLength()}; }

inline MORVstring Utf8Of(const StringRecord* s) {
  return ConvertStringEncoding(kEncodingUTF8, MORVstring(const_cast<StringRecord*>(s)));
}
