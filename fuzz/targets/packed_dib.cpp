// DIBs from outside, packed or as .bmp images: an accepted one has its table
// and rows inside the bytes, and converting it reads nothing else.
#include <vector>

#include "FuzzInput.h"
#include "graphics/surfaces/DibReader.h"

namespace {

void Check(const ExactCopy& block, bool fileHeader) {
  DibLayout layout = {};
  if (!ReadDibLayout(block.Data(), block.Size(), fileHeader, &layout)) return;
  FUZZ_EXPECT(layout.width > 0 && layout.height > 0);
  FUZZ_EXPECT(layout.width <= kLargestSurfaceSide && layout.height <= kLargestSurfaceSide);
  FUZZ_EXPECT(layout.bitsOffset + uint64_t(layout.rowBytes) * uint64_t(layout.height) <= block.Size());
  FUZZ_EXPECT(layout.tableOffset + uint64_t(layout.tableEntries) * layout.tableEntrySize <= block.Size());
  std::vector<uint32_t> rows(size_t(layout.width) * size_t(layout.height));
  ConvertDibRows(block.Data(), layout, reinterpret_cast<uint8_t*>(rows.data()), size_t(layout.width) * 4, 4);
  for (uint32_t pixel : rows) FUZZ_EXPECT((pixel >> 24) == 0);
  std::vector<uint8_t> narrow(size_t(layout.width) * 3 * size_t(layout.height));
  ConvertDibRows(block.Data(), layout, narrow.data(), size_t(layout.width) * 3, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy block(data, size);
  Check(block, false);
  Check(block, true);
  DibColorTableSize(block.Data(), block.Size());
  return 0;
}
