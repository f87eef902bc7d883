/*
 * Cuts tab-separated bytes into fields in a single scan, handing them to the receiver as pointers
 * into the text. The returned shape, lines and highest field, is what ColumnsForText turns into a
 * column count.
 */
#include "listbox/rows/ListText.h"

namespace {

// The length of the line end at i (0 when there is none).
size_t LineEndAt(const uint8_t* text, size_t n, size_t i, ListLineEnd lineEnd) {
  if (text[i] != '\r') return 0;
  bool lf = i + 1 < n && text[i + 1] == '\n';
  // A CR without an LF is plain text here, so "a CR b" stays one field; with Cr it makes two
  // lines.
  if (lineEnd == ListLineEnd::CrLf) return lf ? 2 : 0;
  return lf ? 2 : 1;
}

}  // namespace

ListTextShape SplitListText(const uint8_t* text, size_t n, ListLineEnd lineEnd, bool firstLineOnly,
                            ListTextFields& fields) {
  ListTextShape shape{0, -1};
  if (!text || n == 0) return shape;
  size_t start = 0, i = 0;
  uint32_t line = 0, index = 0;
  while (start < n) {
    while (i < n && text[i] != '\t' && text[i] != '\r') ++i;
    size_t ending = i < n ? LineEndAt(text, n, i, lineEnd) : 0;
    if (i < n && ending == 0 && text[i] != '\t') {
      ++i;
      continue;
    }
    if (index < kListCellColumns) fields.Field(line, index, text + start, i - start);
    // A field past the column limit is not delivered but still counts here.
    if (static_cast<int32_t>(index) > shape.highestField) shape.highestField = static_cast<int32_t>(index);
    shape.lines = line + 1;
    if (i >= n) break;
    if (ending) {
      if (firstLineOnly) break;
      ++line;
      index = 0;
      i += ending;
    } else {
      ++index;
      ++i;
    }
    start = i;
    // A Tab at the very end still closes a field: the empty one after it.
    if (start == n && !ending) {
      if (index < kListCellColumns) fields.Field(line, index, text + n, 0);
      if (static_cast<int32_t>(index) > shape.highestField) shape.highestField = static_cast<int32_t>(index);
    }
  }
  return shape;
}

int32_t ColumnsForText(int32_t current, const ListTextShape& shape) {
  // With current 3, a highestField of 4 gives 5; -1, no field, leaves 3; 70 gives 71, cut to 64.
  int32_t wanted = shape.highestField + 1;
  if (wanted < current) wanted = current;
  return wanted > kListMaxColumns ? kListMaxColumns : wanted;
}

size_t FirstCrLfLine(const uint8_t* text, size_t n, size_t* restStart) {
  // Testing i + 1 < n rather than i < n - 1 keeps n = 0 from wrapping around.
  for (size_t i = 0; i + 1 < n; ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') {
      *restStart = i + 2;
      return i;
    }
  *restStart = n;
  return n;
}
