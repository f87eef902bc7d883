#pragma once
// TextInputStream reads through its 1,024-byte block with these routines; plain C++.
#include <cstddef>
#include <cstdint>

#include "core/containers/GrowableBytes.h"
#include "files/backends/StreamMechanism.h"
#include "strings/encodings/TextEncodingCode.h"

constexpr int32_t kTextBlockSize = 1024;

// The block a text input stream reads ahead into: bytes [position, fill) are
// read from the back-end but not yet returned.
struct TextInputBlock {
  int32_t position;
  int32_t fill;
  uint8_t bytes[kTextBlockSize];

  int32_t Buffered() const { return fill - position; }
};
static_assert(offsetof(TextInputBlock, position) == 0);
static_assert(offsetof(TextInputBlock, fill) == 4);
static_assert(offsetof(TextInputBlock, bytes) == 8);
static_assert(sizeof(TextInputBlock) == 8 + kTextBlockSize);

// How line ends are found: byte by byte, or in 2-byte UTF-16 units of either
// byte order.
enum class LineUnit { Byte, Utf16Little, Utf16Big };
LineUnit LineUnitFor(TextEncodingCode code);

// One Read of what the block can hold; the bytes not yet returned (less than
// a unit: half a UTF-16 unit from an odd fill) move to its front first.
// Gives the number of new bytes.
uint32_t RefillTextBlock(TextInputBlock& block, StreamMechanism* mechanism);
// The next line when it lies whole in the block, its end included: its bytes
// (inside the block) and their count; false, and nothing taken, otherwise.
bool TakeLineInBlock(TextInputBlock& block, LineUnit unit, const uint8_t** bytes, uint32_t* length);
// The next line's bytes, without its end (CR, LF or CR LF), appended to line.
// A line ends at the end of the input too.
void ReadTextLine(TextInputBlock& block, StreamMechanism* mechanism, LineUnit unit,
                  GrowableBytes& line);
