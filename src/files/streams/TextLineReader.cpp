#include "files/streams/TextLineReader.h"

#include <cstring>

namespace {

constexpr uint32_t kCR = 13;
constexpr uint32_t kLF = 10;

int32_t UnitSize(LineUnit unit) { return unit == LineUnit::Byte ? 1 : 2; }

uint32_t UnitAt(const TextInputBlock& block, int32_t i, LineUnit unit) {
  const uint8_t* p = block.bytes + i;
  switch (unit) {
    case LineUnit::Byte:
      return p[0];
    case LineUnit::Utf16Little:
      return p[0] | uint32_t(p[1]) << 8;
    case LineUnit::Utf16Big:
      return uint32_t(p[0]) << 8 | p[1];
  }
  return 0;
}

// Whether a 4-byte word holds a CR or an LF byte.
bool HoldsLineEnd(uint32_t word) {
  constexpr uint32_t kOnes = 0x01010101u, kHighs = 0x80808080u;
  uint32_t cr = word ^ (kCR * kOnes), lf = word ^ (kLF * kOnes);
  return (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
}

// The first CR or LF byte from `from` on, a word at a time, or -1.
int32_t FindByteLineEnd(const TextInputBlock& block, int32_t from) {
  int32_t i = from;
  for (; i + 4 <= block.fill; i += 4) {
    uint32_t word;
    std::memcpy(&word, block.bytes + i, 4);
    if (HoldsLineEnd(word)) break;
  }
  for (; i < block.fill; ++i)
    if (block.bytes[i] == kCR || block.bytes[i] == kLF) return i;
  return -1;
}

// The first whole unit from `from` on that is CR or LF, or -1.
int32_t FindLineEnd(const TextInputBlock& block, int32_t from, LineUnit unit) {
  if (unit == LineUnit::Byte) return FindByteLineEnd(block, from);
  for (int32_t i = from; i + 2 <= block.fill; i += 2) {
    uint32_t value = UnitAt(block, i, unit);
    if (value == kCR || value == kLF) return i;
  }
  return -1;
}

// A whole unit is buffered, after refilling when fewer bytes than a unit remain.
bool HasUnit(TextInputBlock& block, StreamMechanism* mechanism, LineUnit unit) {
  if (block.Buffered() < UnitSize(unit)) RefillTextBlock(block, mechanism);
  return block.Buffered() >= UnitSize(unit);
}

}  // namespace

LineUnit LineUnitFor(TextEncodingCode code) {
  if (code == kEncodingUTF16BE) return LineUnit::Utf16Big;
  return IsUtf16Code(code) ? LineUnit::Utf16Little : LineUnit::Byte;
}

uint32_t RefillTextBlock(TextInputBlock& block, StreamMechanism* mechanism) {
  int32_t kept = block.Buffered() > 0 ? block.Buffered() : 0;
  if (kept) std::memmove(block.bytes, block.bytes + block.position, size_t(kept));
  uint32_t got = 0;
  mechanism->Read(block.bytes + kept, uint32_t(kTextBlockSize - kept), &got);
  if (got > uint32_t(kTextBlockSize - kept)) got = 0;
  block.position = 0;
  block.fill = kept + int32_t(got);
  return got;
}

bool TakeLineInBlock(TextInputBlock& block, LineUnit unit, const uint8_t** bytes, uint32_t* length) {
  const int32_t size = UnitSize(unit);
  int32_t end = FindLineEnd(block, block.position, unit);
  // A CR in the block's last unit may be followed by an LF in the next block.
  if (end < 0 || (UnitAt(block, end, unit) == kCR && end + 2 * size > block.fill)) return false;
  *bytes = block.bytes + block.position;
  *length = uint32_t(end - block.position);
  block.position = end + size;
  if (UnitAt(block, end, unit) == kCR && UnitAt(block, block.position, unit) == kLF) block.position += size;
  return true;
}

void ReadTextLine(TextInputBlock& block, StreamMechanism* mechanism, LineUnit unit,
                  GrowableBytes& line) {
  const int32_t size = UnitSize(unit);
  for (;;) {
    int32_t i = FindLineEnd(block, block.position, unit);
    if (i >= 0) {
      uint32_t value = UnitAt(block, i, unit);
      line.Append(block.bytes + block.position, size_t(i - block.position));
      block.position = i + size;
      if (value == kCR && HasUnit(block, mechanism, unit) && UnitAt(block, block.position, unit) == kLF)
        block.position += size;
      return;
    }
    // Up to the last whole unit; half a UTF-16 unit waits for the next block.
    i = block.position + (block.Buffered() / size) * size;
    line.Append(block.bytes + block.position, size_t(i - block.position));
    block.position = i;
    // A back-end that has nothing more ends the line, whether or not it
    // reports its end: the last line needs no delimiter.
    if (mechanism->IsEOF() || RefillTextBlock(block, mechanism) == 0) {
      line.Append(block.bytes + block.position, size_t(block.Buffered()));
      block.position = block.fill;
      return;
    }
  }
}
