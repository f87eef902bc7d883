#include "core/resources/MovieFileType.h"

#include <cstring>

#include "core/ByteReader.h"

namespace {
constexpr uint32_t kAsfHeaderFirstWord = 0x75B22630;
}

const wchar_t* MovieFileExtension(const uint8_t* data, uint32_t size) {
  if (size >= 11 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "AVI", 3) == 0)
    return L".avi";
  if (size >= 4 && ByteReader::LoadU32(data) == kAsfHeaderFirstWord) return L".wmv";
  return L".mov";
}
