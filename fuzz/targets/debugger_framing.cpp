// The debugger's incoming bytes as they arrive in pieces: lines are cut at
// their carriage return only once it has come, and every field of every line
// goes through the readers, which stay inside the line and agree with the
// writers.
#include <string>

#include "FuzzInput.h"
#include "InputCap.h"
#include "debugger/protocol/DebuggerFields.h"

namespace {

bool Inside(ByteSpan part, ByteSpan whole) {
  return part.length == 0 || (part.data >= whole.data && part.data + part.length <= whole.data + whole.length);
}

// Every width reads the field's last digits: a narrower number is the low
// part of the widest one.
void CheckHexReads(ByteSpan field) {
  uint64_t widest = ReadHexField(field, 8);
  for (uint32_t width : {1u, 2u, 4u})
    FUZZ_EXPECT(ReadHexField(field, width) == (widest & ((uint64_t(1) << (8 * width)) - 1)));
}

// What a field reads as, written in each width and read again, is the same.
void CheckNumberWriters(ByteSpan field) {
  for (uint32_t width : {1u, 2u, 4u, 8u}) {
    uint64_t value = ReadHexField(field, width);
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
void CheckStringWriter(const DebuggerString& parsed) {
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

// Every field a line has (up to eight) goes through the readers; the first
// one past its last blank must be empty, and so are all after it, which is
// why the check stops there.
void CheckLine(ExactWindow& window, const char* text, size_t length) {
  ByteSpan line{window.Hold(text, length), static_cast<uint32_t>(length)};
  DebuggerString parsed;
  for (uint32_t n = 0; n < 8; ++n) {
    if (!HasBlanks(line, n)) {
      FUZZ_EXPECT(LineField(line, n).length == 0 && LineAfterBlank(line, n).length == 0);
      break;
    }
    ByteSpan field = LineField(line, n);
    FUZZ_EXPECT(Inside(field, line));
    FUZZ_EXPECT(Inside(LineAfterBlank(line, n), line));
    for (uint32_t i = 0; i < field.length; ++i) FUZZ_EXPECT(field.data[i] != ' ');
    CheckHexReads(field);
    uint64_t number = 0;
    ReadDecimalField(field, &number);
    ParseStringField(field, &parsed);
  }
}

// The writers' texts depend only on the values, not on the line around them,
// so the last field of an input's last line is enough for them (an input
// holds many lines, and writing every field again would cost most of a run).
void CheckWriters(ExactWindow& window, const std::string& text) {
  ByteSpan line{window.Hold(text.data(), text.size()), static_cast<uint32_t>(text.size())};
  uint32_t last = 0;
  while (last < 7 && HasBlanks(line, last + 1)) ++last;
  ByteSpan field = LineField(line, last);
  DebuggerString parsed;
  ParseStringField(field, &parsed);
  CheckNumberWriters(field);
  CheckStringWriter(parsed);
}

}  // namespace

// Every field of every line goes through the readers: debugger lines are
// short, and a quarter of a kilobyte holds several lines across arrivals.
FUZZ_INPUT_CAP(256)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  std::string pending, lastLine;
  ExactWindow held(size), line(size);
  while (input.RestSize() > 0) {
    size_t arrival = 1 + input.Byte() % 32;
    if (arrival > input.RestSize()) arrival = input.RestSize();
    pending.append(reinterpret_cast<const char*>(input.Rest()), arrival);
    input.Skip(arrival);
    for (;;) {
      int32_t end = FindLineEnd(held.Hold(pending.data(), pending.size()), static_cast<uint32_t>(pending.size()));
      FUZZ_EXPECT(end < 0 || (static_cast<size_t>(end) < pending.size() && pending[end] == '\r'));
      if (end < 0) {
        FUZZ_EXPECT(pending.find('\r') == std::string::npos);
        break;
      }
      FUZZ_EXPECT(pending.find('\r') == static_cast<size_t>(end));
      CheckLine(line, pending.data(), end);
      lastLine.assign(pending, 0, end);
      pending.erase(0, end + 1);
    }
  }
  CheckWriters(line, lastLine);
  return 0;
}
