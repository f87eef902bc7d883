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

void ReadTextLine(TextInputBlock& block, StreamMechanism* mechanism, LineUnit unit,
                  GrowableBytes& line) {
  const int32_t size = UnitSize(unit);
  for (;;) {
    int32_t i = block.position;
    while (i + size <= block.fill) {
      uint32_t value = UnitAt(block, i, unit);
      if (value == kCR || value == kLF) {
        line.Append(block.bytes + block.position, size_t(i - block.position));
        block.position = i + size;
        if (value == kCR && HasUnit(block, mechanism, unit) &&
            UnitAt(block, block.position, unit) == kLF)
          block.position += size;
        return;
      }
      i += size;
    }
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
