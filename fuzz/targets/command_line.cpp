// The command line's argument text and its arguments: every span lies inside
// the input and the arguments come in order without overlapping.
#include "app/startup/CommandLine.h"

#include "FuzzInput.h"

namespace {

struct Walk {
  uint32_t length;
  uint32_t end;
};

void Check(ByteSpan argument, void* user) {
  auto* walk = static_cast<Walk*>(user);
  FUZZ_EXPECT(argument.offset >= walk->end);
  FUZZ_EXPECT(argument.offset + argument.length <= walk->length);
  walk->end = argument.offset + argument.length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t length = static_cast<uint32_t>(size);
  uint32_t offset = ArgumentTextOffset(data, length);
  FUZZ_EXPECT(offset <= length);
  Walk walk{length - offset, 0};
  SplitArguments(data + offset, length - offset, Check, &walk);
  return 0;
}
