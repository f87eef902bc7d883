// Dropped-files blocks of other programs: every path taken lies whole inside the block.
#include "FuzzInput.h"
#include "app/dragdrop/foreign/ForeignData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy block(data, size);
  DroppedFiles files = ParseDroppedFiles(block.Data(), block.Size());
  size_t unit = files.wide ? 2 : 1;
  for (const DroppedPath& path : files.paths) {
    FUZZ_EXPECT(path.units > 0 && path.offset >= 20);
    FUZZ_EXPECT(path.offset + (path.units + 1) * unit <= block.Size());
    FUZZ_EXPECT(block.Data()[path.offset + path.units * unit] == 0);
  }
  return 0;
}
