// The socket byte queue against a plain byte queue: appends, reads, peeks,
// drops and clears in any order, over chunks of a few bytes.
#include <deque>

#include "FuzzInput.h"
#include "net/sockets/ChunkBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  ChunkBuffer buffer(1 + input.Byte() % 16);
  std::deque<uint8_t> model;
  uint8_t scratch[64];
  while (input.RestSize() > 0) {
    uint8_t op = input.Byte();
    uint32_t n = input.Byte() % 48;
    switch (op % 5) {
      case 0: {
        for (uint32_t i = 0; i < n; ++i) scratch[i] = input.Byte();
        buffer.Append(scratch, n);
        model.insert(model.end(), scratch, scratch + n);
        break;
      }
      case 1:
      case 2: {
        bool consume = op % 5 == 1;
        uint32_t got = buffer.Read(scratch, n, consume);
        FUZZ_EXPECT(got == (n < model.size() ? n : model.size()));
        for (uint32_t i = 0; i < got; ++i) FUZZ_EXPECT(scratch[i] == model[i]);
        if (consume) model.erase(model.begin(), model.begin() + got);
        break;
      }
      case 3: {
        buffer.Consume(n);
        model.erase(model.begin(), model.begin() + (n < model.size() ? n : model.size()));
        uint32_t span = 0;
        const uint8_t* head = ChunkNodePeek(buffer.Head(), &span);
        FUZZ_EXPECT(span <= model.size());
        for (uint32_t i = 0; i < span; ++i) FUZZ_EXPECT(head[i] == model[i]);
        break;
      }
      default:
        if (n % 2) buffer.Clear(); else buffer.Destroy();
        model.clear();
    }
    FUZZ_EXPECT(buffer.Total() == model.size());
  }
  return 0;
}
