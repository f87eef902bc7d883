#pragma once
#include <string>

#include "strings/classic/StringRecord.h"

// Strings from byte texts (zero bytes allowed) and back, for comparing.
inline MORVstring Str(const std::string& bytes, TextEncodingCode encoding) {
  return MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), encoding);
}

inline std::string Bytes(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

// Takes over a record a function returned with a count for its caller.
inline MORVstring Owned(StringRecord* record) { return MORVstring::Adopt(record); }
