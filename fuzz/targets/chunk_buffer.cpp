// The socket byte queue against a plain byte queue: appends, reads, peeks,
// drops and clears in any order, over chunks of a few bytes.
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "net/sockets/ChunkBuffer.h"

// Every chunk of a few bytes is two heap blocks, each with its stack recorded
// under the sanitizer: a few hundred bytes of operations already queue
// hundreds of chunks.
FUZZ_INPUT_CAP(384)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  ChunkBuffer buffer(1 + input.Byte() % 16);
  std::vector<uint8_t> model;
  uint8_t scratch[64];
  while (input.RestSize() > 0) {
    uint8_t op = input.Byte();
    uint32_t n = input.Byte() % 48;
    switch (op % 5) {
      case 0: {
        input.Bytes(scratch, n);
        buffer.Append(scratch, n);
        model.insert(model.end(), scratch, scratch + n);
        break;
      }
      case 1:
      case 2: {
        bool consume = op % 5 == 1;
        uint32_t got = buffer.Read(scratch, n, consume);
        FUZZ_EXPECT(got == (n < model.size() ? n : model.size()));
        FUZZ_EXPECT(got == 0 || memcmp(scratch, model.data(), got) == 0);
        if (consume) model.erase(model.begin(), model.begin() + got);
        break;
      }
      case 3: {
        buffer.Consume(n);
        model.erase(model.begin(), model.begin() + (n < model.size() ? n : model.size()));
        uint32_t span = 0;
        const uint8_t* head = ChunkNodePeek(buffer.Head(), &span);
        FUZZ_EXPECT(span <= model.size());
        FUZZ_EXPECT(span == 0 || memcmp(head, model.data(), span) == 0);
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
