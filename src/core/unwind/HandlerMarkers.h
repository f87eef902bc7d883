#pragma once
#include <cstdint>

// Handlers of the compiled program's own code are marked in the machine code:
// a jump (0xE9 or 0xEB) skips over a 32-bit marker at opcode + 5.
//   0x411  handler entry: i16 exception-variable offset at opcode + 11 (from
//          the frame pointer of the handler's function; 0: none), handler
//          code at opcode + 13;
//   0x412  a nested protected region begins;  0x413  it ends.
// The byte pairs C9 C3 (leave, ret) and 5D C3 (pop ebp, ret) end a function.
constexpr uint32_t kHandlerEntryMarker = 0x411;
constexpr uint32_t kRegionStartMarker = 0x412;
constexpr uint32_t kRegionEndMarker = 0x413;

struct ImageHandler {
  uint32_t codeOffset;     // of the handler's first instruction
  int16_t variableOffset;  // 0: the handler takes no exception variable
};

// Scans `code` forward from offset `from` (a return address) for the handler
// of the protected region around it, passing over regions that begin after
// it. False at the function's end or the end of the code.
bool ScanForImageHandler(const uint8_t* code, uint32_t codeSize, uint32_t from,
                         ImageHandler* handler);
