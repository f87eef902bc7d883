#include "files/paths/LongPathForm.h"

#include <cstring>

#include "strings/classic/StringDerivations.h"

namespace {

bool StartsWith(const MORVstring& s, const char* prefix) {
  size_t n = std::strlen(prefix);
  return s.ByteLength() >= n && std::memcmp(s.DataPtr(), prefix, n) == 0;
}

}  // namespace

MORVstring LongPathForm(const MORVstring& path) {
  MORVstring utf8 = StringToUtf8(path);
  if (utf8.ByteLength() < kLongPathThreshold || StartsWith(utf8, "\\\\?\\")) return utf8;
  if (StartsWith(utf8, "\\\\"))
    return StringConcat(MORVstring("\\\\?\\UNC\\", kEncodingUTF8), StringFromByteOffset(utf8, 2));
  return StringConcat(MORVstring("\\\\?\\", kEncodingUTF8), utf8);
}
