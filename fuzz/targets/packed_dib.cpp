// Packed DIBs of other programs: an accepted one has its rows inside the block.
#include "FuzzInput.h"
#include "app/dragdrop/foreign/ForeignData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy block(data, size);
  PackedDibLayout layout = {};
  if (!CheckPackedDib(block.Data(), block.Size(), &layout)) return 0;
  uint64_t stride = (uint64_t(layout.width) * layout.bitCount + 31) / 32 * 4;
  FUZZ_EXPECT(layout.width > 0 && layout.height > 0);
  FUZZ_EXPECT(layout.bitsOffset + stride * uint64_t(layout.height) <= block.Size());
  return 0;
}
