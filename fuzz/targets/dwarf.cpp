// The DWARF call-frame and LSDA readers over one block of readable memory:
// an FDE at a chosen offset, an address relative to the block, and every
// pointer the tables hold allowed to point anywhere.
#include "FuzzInput.h"
#include "core/unwind/DwarfFrameTables.h"

namespace {

const uint8_t* memoryStart;
const uint8_t* memoryEnd;

uint32_t Readable(const uint8_t* at) {
  return at >= memoryStart && at < memoryEnd ? static_cast<uint32_t>(memoryEnd - at) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t fdeOffset = input.Word();
  uint32_t addressOffset = input.Word();
  ExactCopy memory(input.Rest(), input.RestSize());
  memoryStart = memory.Data();
  memoryEnd = memory.End();
  if (memory.Size() < 4) return 0;
  const uint8_t* fde = memoryStart + fdeOffset % (memory.Size() - 3);
  uint32_t address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(memoryStart)) + addressOffset;

  LandingPadSearch search = LandingPadForAddress(fde, address, Readable);
  FUZZ_EXPECT(search.hasLsda || search.landingPad == 0);
  // A registered FDE lies in memory whole, as its length says.
  uint32_t length = ByteReader::LoadU32(fde);
  if (length <= Readable(fde) - 4) FdeCovers(fde, address);

  DwarfReader reader(memoryStart, static_cast<uint32_t>(memory.Size()));
  while (!reader.Failed()) ReadEncodedPointer(reader, reader.U8(), Readable);
  return 0;
}
