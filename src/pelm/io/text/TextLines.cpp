/*
 * Walks encoded bytes one whole code unit at a time and gives either the end of the first line or
 * the offset at which the search resumes once more bytes are there.
 */
#include "pelm/io/text/TextLines.h"

namespace {

constexpr uint32_t kCR = 13;
constexpr uint32_t kLF = 10;

uint32_t UnitAt(const uint8_t* p, LineUnits units) {
  if (units.width == 1) return *p;
  uint32_t value = 0;
  for (uint32_t i = 0; i < units.width; ++i) {
    uint32_t byte = p[units.littleEndian ? units.width - 1 - i : i];
    value = value << 8 | byte;
  }
  return value;
}

LineEnd Found(size_t line, size_t terminator) {
  LineEnd end;
  end.found = true;
  end.lineBytes = line;
  end.terminatorBytes = terminator;
  return end;
}

}  // namespace

LineEnd FindLineEnd(const uint8_t* bytes, size_t size, size_t from, LineUnits units, bool atEnd) {
  const size_t w = units.width;
  size_t i = from;
  for (; i + w <= size; i += w) {
    uint32_t unit = UnitAt(bytes + i, units);
    if (unit == kLF) return Found(i, w);
    if (unit != kCR) continue;
    // For the bytes 65 13 10 at width 1, i is 1 and the terminator takes 2.
    if (i + 2 * w <= size) return Found(i, UnitAt(bytes + i + w, units) == kLF ? 2 * w : w);
    if (atEnd) return Found(i, w);
    break;  // the unit after the CR decides
  }
  if (atEnd) return Found(size, 0);
  LineEnd more;
  // An undecided CR is not counted, so the next call sees it again.
  more.scanned = i;
  return more;
}
