#pragma once
// The list's rows and cells are read from text (InitialValue, Cell with -1)
// through this header. Plain byte code: the text is whatever the program holds.
#include <cstddef>
#include <cstdint>

// Cells exist for columns 0-254; later fields of a line are dropped.
constexpr uint32_t kListCellColumns = 255;
// A list shows at most this many columns.
constexpr int32_t kListMaxColumns = 64;

enum class ListLineEnd : int32_t {
  CrLf,  // lines end at CR LF only
  Cr,    // a CR ends a line, an LF right after it goes with it
};

class ListTextFields {
 public:
  virtual ~ListTextFields() = default;
  // Field `index` (below 255) of line `line`.
  virtual void Field(uint32_t line, uint32_t index, const uint8_t* bytes, size_t n) = 0;
};

struct ListTextShape {
  uint32_t lines;
  int32_t highestField;  // -1 when the text had no field
};

// Fields end at a Tab or a line end; with firstLineOnly the scan stops at the
// first line end. The last line end of the text starts no further line.
ListTextShape SplitListText(const uint8_t* text, size_t n, ListLineEnd lineEnd, bool firstLineOnly,
                            ListTextFields& fields);

// The column count a text of that shape asks for: max(current, highest + 1), at most 64.
int32_t ColumnsForText(int32_t current, const ListTextShape& shape);

// The bytes before the first CR LF and where the rest begins (n without one).
size_t FirstCrLfLine(const uint8_t* text, size_t n, size_t* restStart);
