#include "core/unwind/HandlerMarkers.h"

#include <cstring>

namespace {

constexpr uint8_t kJumpNear = 0xE9, kJumpShort = 0xEB;
constexpr uint32_t kMarkerAt = 5, kVariableAt = 11, kHandlerAt = 13;

uint32_t LoadU32(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

bool EndsFunction(const uint8_t* at) { return (at[0] == 0xC9 || at[0] == 0x5D) && at[1] == 0xC3; }

}  // namespace

bool ScanForImageHandler(const uint8_t* code, uint32_t codeSize, uint32_t from,
                         ImageHandler* handler) {
  uint32_t depth = 0;
  for (uint64_t at = from; at + 2 <= codeSize;) {
    const uint8_t* p = code + at;
    bool jump = p[0] == kJumpNear || p[0] == kJumpShort;
    if (EndsFunction(p)) return false;
    if (!jump || at + kMarkerAt + 4 > codeSize) {
      at += 1;
      continue;
    }
    switch (LoadU32(p + kMarkerAt)) {
      case kHandlerEntryMarker:
        if (depth == 0) {
          // A handler cut off by the end of the code is no handler.
          if (at + kHandlerAt >= codeSize) return false;
          int16_t variable;
          std::memcpy(&variable, p + kVariableAt, sizeof variable);
          *handler = {static_cast<uint32_t>(at + kHandlerAt), variable};
          return true;
        }
        at += 1;
        break;
      case kRegionStartMarker:
        depth += 1;
        at += 1;
        break;
      case kRegionEndMarker:
        if (depth > 0) depth -= 1;
        at += 1;
        break;
      default:
        at += p[0] == kJumpShort ? 2 : 3;
    }
  }
  return false;
}
