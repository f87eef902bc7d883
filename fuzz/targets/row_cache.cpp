// Row-cache bytes of any content read back as cells: every cell lies inside
// the row, and the reading stops at the first cut or bad length.
#include "FuzzInput.h"
#include "database/rowcache/RowCells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  ExactCopy row(data + 1, size - 1);
  const uint8_t* end = row.Data() + (size - 1);
  ParseRowCells(row.Data(), uint32_t(size - 1), data[0], [&](const RowCell& cell) {
    FUZZ_EXPECT(cell.bytes >= row.Data() && cell.bytes + cell.length <= end);
  });
  return 0;
}
