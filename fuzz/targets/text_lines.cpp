// Line ends in encoded bytes at unit widths 1, 2 and 4 in both byte orders,
// with the bytes arriving in chunks: the lines and their terminators give
// back the input, and no line holds a CR or LF unit.
#include "FuzzInput.h"
#include "pelm/io/text/TextLines.h"

namespace {

uint32_t Unit(const uint8_t* p, LineUnits units) {
  uint32_t value = 0;
  for (uint32_t i = 0; i < units.width; ++i)
    value = value << 8 | p[units.littleEndian ? units.width - 1 - i : i];
  return value;
}

void Split(const uint8_t* bytes, size_t size, size_t chunk, LineUnits units) {
  size_t start = 0, available = 0;
  while (start < size || available < size) {
    size_t scanned = 0;
    LineEnd end;
    for (;;) {
      end = FindLineEnd(bytes + start, available - start, scanned, units, available == size);
      if (end.found) break;
      FUZZ_EXPECT(end.scanned % units.width == 0 && end.scanned <= available - start);
      scanned = end.scanned;
      available = available + chunk < size ? available + chunk : size;
    }
    for (size_t i = 0; i + units.width <= end.lineBytes; i += units.width) {
      uint32_t unit = Unit(bytes + start + i, units);
      FUZZ_EXPECT(unit != 10 && unit != 13);
    }
    size_t terminator = start + end.lineBytes;
    FUZZ_EXPECT(end.terminatorBytes == 0 || end.terminatorBytes == units.width ||
                end.terminatorBytes == 2 * units.width);
    if (end.terminatorBytes) FUZZ_EXPECT(Unit(bytes + terminator, units) == 10 ||
                                         Unit(bytes + terminator, units) == 13);
    FUZZ_EXPECT(terminator + end.terminatorBytes <= size);
    if (end.terminatorBytes == 0) FUZZ_EXPECT(terminator == size);
    start = terminator + end.terminatorBytes;
    if (start == size) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  size_t chunk = input.Byte() % 16 + 1;
  for (uint32_t width : {1u, 2u, 4u})
    for (bool little : {true, false}) Split(input.Rest(), input.RestSize(), chunk, {width, little});
  return 0;
}
