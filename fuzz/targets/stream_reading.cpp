// Stream bytes of any content: every line read in each unit width, whose
// bytes (with their ends) account for the whole input in order, the same
// lines whether or not those lying whole in the block are taken from it
// first, as the stream does; then variable-length integers to the end.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/backends/MechanismValues.h"
#include "files/streams/TextLineReader.h"

namespace {

std::vector<std::string> ReadAllLines(const uint8_t* data, size_t size, LineUnit unit, bool fromBlock) {
  GrowableMemoryMechanism memory;
  memory.Write(data, uint32_t(size));
  memory.SetPosition(0);
  TextInputBlock block = {};
  size_t total = 0;
  std::vector<std::string> lines;
  while (block.Buffered() > 0 || !memory.IsEOF()) {
    FUZZ_EXPECT(lines.size() <= size);
    GrowableBytes line;
    const uint8_t* whole = nullptr;
    uint32_t length = 0;
    if (fromBlock && TakeLineInBlock(block, unit, &whole, &length))
      line.Append(whole, length);
    else
      ReadTextLine(block, &memory, unit, line);
    lines.emplace_back(reinterpret_cast<const char*>(line.Data()), line.Length());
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
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (LineUnit unit : {LineUnit::Byte, LineUnit::Utf16Little, LineUnit::Utf16Big})
    FUZZ_EXPECT(ReadAllLines(data, size, unit, true) == ReadAllLines(data, size, unit, false));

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
