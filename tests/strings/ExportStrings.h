#pragma once
#include <string>

#include "strings/classic/StringRecord.h"
#include "support/Framework.h"

// Strings handed to and taken from the DLL's exports as compiled code does.
namespace exports {

struct Taken {
  std::string bytes;
  TextEncodingCode encoding;
  bool null;
};

// Reads a result the caller owns and drops its reference through the DLL.
inline Taken Take(StringRecord* result) {
  Taken taken{std::string(reinterpret_cast<const char*>(RecordText(result)), RecordLength(result)),
              RecordEncoding(result), result == nullptr};
  Framework::Export<void (*)(StringRecord*)>("RuntimeUnlockString")(result);
  return taken;
}

inline std::string Text(StringRecord* result) { return Take(result).bytes; }

inline MORVstring Ascii(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingASCII);
}
inline MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

}  // namespace exports
