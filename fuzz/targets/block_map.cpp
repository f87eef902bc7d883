// The block map record of a virtual volume: reading, finding, changing and
// writing it back, which must give the same record.
#include <cstring>

#include "FuzzInput.h"
#include "core/containers/BlockMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t owner = input.Word();
  uint32_t start = input.Word();
  BlockMap map;
  if (!map.Deserialize(input.Rest(), input.RestSize())) {
    FUZZ_EXPECT(map.Count() == 0);
    return 0;
  }
  uint8_t* record;
  uint32_t length = map.Serialize(&record);
  FUZZ_EXPECT(length == 8 + 12 * map.Count() && length <= input.RestSize());
  FUZZ_EXPECT(memcmp(record, input.Rest(), length) == 0);
  free(record);

  uint32_t block;
  int32_t found = map.Find(owner, &block, start);
  FUZZ_EXPECT(found == -1 || (found >= static_cast<int32_t>(start) && map.At(found).block == block));
  uint32_t freeBefore = map.FreeCount();
  FUZZ_EXPECT(freeBefore <= map.Count());
  if (map.Count() > 0) {
    map.SetEntry(map.At(0).block, owner, start);
    FUZZ_EXPECT(map.FreeCount() <= map.Count());
  }
  return 0;
}
