// Row-cache bytes of any content read back as cells: every cell lies inside
// the file, and the reading stops at the first cut or bad length.
#include "FuzzInput.h"
#include "database/rowcache/RowCells.h"
#include "files/backends/GrowableMemoryMechanism.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  GrowableMemoryMechanism memory;
  memory.Write(data + 1, uint32_t(size - 1));
  memory.SetPosition(0);
  uint64_t total = 0;
  ReadRowCells(&memory, data[0], [&](const RowCell& cell) {
    total += cell.length;
    FUZZ_EXPECT(cell.length == 0 || cell.bytes != nullptr);
  });
  FUZZ_EXPECT(total <= size);
  FUZZ_EXPECT(memory.Position() <= int64_t(size - 1));
  return 0;
}
