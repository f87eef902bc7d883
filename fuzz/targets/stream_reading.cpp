// Stream bytes of any content after a first byte that picks what is read:
// every line in one of the unit widths, whose bytes (with their ends) account
// for the whole stream in order, the same lines whether or not those lying
// whole in the block are taken from it first, as the stream does; or
// variable-length integers to the end.
#include <cstring>
#include <utility>

#include "FuzzInput.h"
#include "InputCap.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/backends/MechanismValues.h"
#include "files/streams/TextLineReader.h"

namespace {

// One reading of the stream's lines, taking those that lie whole in the
// block from it or every one through the reader. Each line is checked against
// the input as it comes, and given as where it starts there and its length.
class LineReading {
 public:
  LineReading(const uint8_t* data, size_t size, LineUnit unit, bool fromBlock)
      : data_(data), size_(size), unit_(unit), fromBlock_(fromBlock) {
    memory_.Write(data, uint32_t(size));
    memory_.SetPosition(0);
  }

  bool More() { return block_.Buffered() > 0 || !memory_.IsEOF(); }
  size_t Total() const { return total_; }

  FUZZ_UNTRACED std::pair<size_t, size_t> Next() {
    GrowableBytes line;
    const uint8_t* whole = nullptr;
    uint32_t length = 0;
    if (fromBlock_ && TakeLineInBlock(block_, unit_, &whole, &length))
      line.Append(whole, length);
    else
      ReadTextLine(block_, &memory_, unit_, line);
    const size_t start = total_;
    FUZZ_EXPECT(block_.position >= 0 && block_.position <= block_.fill && block_.fill <= kTextBlockSize);
    FUZZ_EXPECT(total_ + line.Length() <= size_);
    if (line.Length()) FUZZ_EXPECT(memcmp(data_ + total_, line.Data(), line.Length()) == 0);
    total_ += line.Length();
    // Skip the line end the reader consumed: the bytes up to where the
    // stream now stands.
    size_t now = size_t(memory_.Position() - block_.Buffered());
    FUZZ_EXPECT(now >= total_ && now - total_ <= 4);
    total_ = now;
    return {start, line.Length()};
  }

 private:
  const uint8_t* data_;
  size_t size_;
  LineUnit unit_;
  bool fromBlock_;
  GrowableMemoryMechanism memory_;
  TextInputBlock block_ = {};
  size_t total_ = 0;
};

// Both readings side by side give the same lines, which account for the
// whole stream.
FUZZ_UNTRACED void CheckLines(const uint8_t* data, size_t size, LineUnit unit) {
  LineReading fromBlock(data, size, unit, true), throughReader(data, size, unit, false);
  size_t lines = 0;
  while (fromBlock.More() || throughReader.More()) {
    FUZZ_EXPECT(fromBlock.More() && throughReader.More() && lines++ <= size);
    FUZZ_EXPECT(fromBlock.Next() == throughReader.Next());
  }
  FUZZ_EXPECT(fromBlock.Total() == size && throughReader.Total() == size);
}

FUZZ_UNTRACED void ReadAllVarInts(const uint8_t* data, size_t size) {
  GrowableMemoryMechanism memory;
  memory.Write(data, uint32_t(size));
  memory.SetPosition(0);
  int32_t value = 0;
  int64_t before = memory.Position();
  while (MechanismReadVarInt(&memory, &value)) {
    FUZZ_EXPECT(memory.Position() > before && memory.Position() - before <= 5);
    before = memory.Position();
  }
}

}  // namespace

// Two blocks' worth of stream holds lines across a block's end and lines
// longer than a block; more only repeats them, at a few traced comparisons a
// byte in each of the reads.
FUZZ_INPUT_CAP(1 + 2 * kTextBlockSize)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
  if (inputSize == 0) return 0;
  constexpr LineUnit kUnits[] = {LineUnit::Byte, LineUnit::Utf16Little, LineUnit::Utf16Big};
  const uint8_t* data = input + 1;
  size_t size = inputSize - 1;
  if (input[0] % 4 == 3) {
    ReadAllVarInts(data, size);
    return 0;
  }
  LineUnit unit = kUnits[input[0] % 4];
  CheckLines(data, size, unit);
  return 0;
}
