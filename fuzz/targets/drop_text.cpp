// Text blocks of other programs, with or without a terminator, of any length.
#include "FuzzInput.h"
#include "app/dragdrop/foreign/ForeignData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy block(data, size);
  size_t bytes = NarrowTextLength(block.Data(), block.Size());
  FUZZ_EXPECT(bytes <= block.Size());
  size_t units = WideTextUnits(block.Data(), block.Size());
  FUZZ_EXPECT(2 * units <= block.Size());
  uint32_t offset = 0;
  FUZZ_EXPECT(SplitMacDragData(block.Data(), block.Size(), &offset) == (block.Size() >= 4));
  return 0;
}
