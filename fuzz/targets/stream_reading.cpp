// Stream bytes of any content: every line read in each unit width, whose
// bytes (with their ends) account for the whole input in order, then
// variable-length integers to the end.
#include <cstring>

#include "FuzzInput.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/backends/MechanismValues.h"
#include "files/streams/TextLineReader.h"

namespace {

void ReadAllLines(const uint8_t* data, size_t size, LineUnit unit) {
  GrowableMemoryMechanism memory;
  memory.Write(data, uint32_t(size));
  memory.SetPosition(0);
  TextInputBlock block = {};
  size_t total = 0;
  for (size_t lines = 0; block.Buffered() > 0 || !memory.IsEOF(); ++lines) {
    FUZZ_EXPECT(lines <= size);
    GrowableBytes line;
    ReadTextLine(block, &memory, unit, line);
    FUZZ_EXPECT(block.position >= 0 && block.position <= block.fill && block.fill <= kTextBlockSize);
    FUZZ_EXPECT(total + line.Length() <= size);
    if (line.Length()) FUZZ_EXPECT(memcmp(data + total, line.Data(), line.Length()) == 0);
    total += line.Length();
    // Skip the line end the reader consumed: the bytes up to where the
    // stream now stands.
    size_t now = size_t(memory.Position() - block.Buffered());
    FUZZ_EXPECT(now >= total && now - total <= 4);
    total = now;
  }
  FUZZ_EXPECT(total == size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (LineUnit unit : {LineUnit::Byte, LineUnit::Utf16Little, LineUnit::Utf16Big})
    ReadAllLines(data, size, unit);

  GrowableMemoryMechanism memory;
  memory.Write(data, uint32_t(size));
  memory.SetPosition(0);
  int32_t value = 0;
  int64_t before = memory.Position();
  while (MechanismReadVarInt(&memory, &value)) {
    FUZZ_EXPECT(memory.Position() > before && memory.Position() - before <= 5);
    before = memory.Position();
  }
  return 0;
}
