// The debugger's incoming bytes as they arrive in pieces: lines are cut at
// their carriage return only once it has come, and every field of every line
// goes through the codecs, which stay inside the line and agree with their
// writers.
#include <string>

#include "FuzzInput.h"
#include "debugger/protocol/DebuggerFields.h"

namespace {

bool Inside(ByteSpan part, ByteSpan whole) {
  return part.length == 0 || (part.data >= whole.data && part.data + part.length <= whole.data + whole.length);
}

void CheckNumbers(ByteSpan field) {
  for (uint32_t width : {1u, 2u, 4u, 8u}) {
    uint64_t value = ReadHexField(field, width);
    FUZZ_EXPECT(width == 8 || value >> (8 * width) == 0);
    GrowableBytes written;
    AppendHex(written, value, width);
    FUZZ_EXPECT(written.Length() == 2 * width);
    FUZZ_EXPECT(ReadHexField({written.Data(), static_cast<uint32_t>(written.Length())}, width) == value);
  }
  uint64_t number = 0;
  if (ReadDecimalField(field, &number)) {
    GrowableBytes written;
    AppendDecimal(written, number);
    uint64_t again = 0;
    FUZZ_EXPECT(ReadDecimalField({written.Data(), static_cast<uint32_t>(written.Length())}, &again));
    FUZZ_EXPECT(again == number);
  }
}

// A parsed string written again, with the one character the debugger adds
// behind its hex text, parses to the same string.
void CheckString(ByteSpan field) {
  DebuggerString parsed;
  ParseStringField(field, &parsed);
  GrowableBytes written;
  AppendStringField(written, parsed);
  written.Append(static_cast<uint8_t>('.'));
  DebuggerString again;
  ParseStringField({written.Data(), static_cast<uint32_t>(written.Length())}, &again);
  FUZZ_EXPECT(again.nil == parsed.nil);
  if (parsed.nil) return;
  FUZZ_EXPECT(again.encoding == parsed.encoding);
  FUZZ_EXPECT(again.bytes.Length() == parsed.bytes.Length());
  for (size_t i = 0; i < parsed.bytes.Length(); ++i) FUZZ_EXPECT(again.bytes[i] == parsed.bytes[i]);
}

void CheckLine(const std::string& text) {
  ExactCopy copy(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  ByteSpan line{copy.Data(), static_cast<uint32_t>(copy.Size())};
  for (uint32_t n = 0; n < 8; ++n) {
    ByteSpan field = LineField(line, n);
    FUZZ_EXPECT(Inside(field, line));
    FUZZ_EXPECT(Inside(LineAfterBlank(line, n), line));
    for (uint32_t i = 0; i < field.length; ++i) FUZZ_EXPECT(field.data[i] != ' ');
    CheckNumbers(field);
    CheckString(field);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  std::string pending;
  while (input.RestSize() > 0) {
    size_t arrival = 1 + input.Byte() % 32;
    if (arrival > input.RestSize()) arrival = input.RestSize();
    pending.append(reinterpret_cast<const char*>(input.Rest()), arrival);
    for (size_t i = 0; i < arrival; ++i) input.Byte();
    for (;;) {
      ExactCopy held(reinterpret_cast<const uint8_t*>(pending.data()), pending.size());
      int32_t end = FindLineEnd(held.Data(), static_cast<uint32_t>(held.Size()));
      FUZZ_EXPECT(end < 0 || (static_cast<size_t>(end) < pending.size() && pending[end] == '\r'));
      if (end < 0) {
        FUZZ_EXPECT(pending.find('\r') == std::string::npos);
        break;
      }
      FUZZ_EXPECT(pending.find('\r') == static_cast<size_t>(end));
      CheckLine(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  return 0;
}
