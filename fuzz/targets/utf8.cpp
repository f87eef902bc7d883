// UTF-8 stepping and decoding over arbitrary bytes, and encoding round trips.
#include "FuzzInput.h"
#include "strings/encodings/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  int64_t steps = input.Signed64();
  const uint8_t* start = input.Rest();
  const uint8_t* end = start + input.RestSize();

  for (const uint8_t* p = start; p < end;) {
    const uint8_t* before = p;
    uint32_t code = Utf8DecodeAt(p, end);
    FUZZ_EXPECT(Utf8DecodeNext(p, end) == code);
    FUZZ_EXPECT(p > before && p <= end);
  }
  // The counting and stepping that go a word at a time agree with the byte
  // definition: a character is a byte and the continuation bytes after it.
  size_t starts = 0;
  for (const uint8_t* p = start; p < end; ++p) starts += !IsUtf8Continuation(*p);
  FUZZ_EXPECT(Utf8CountChars(start, end - start) == starts);

  const uint8_t* expected = start;
  for (int64_t n = steps; n > 0 && expected < end; --n)
    for (++expected; expected < end && IsUtf8Continuation(*expected);) ++expected;
  const uint8_t* p = start;
  Utf8AdvanceChars(p, end, steps);
  FUZZ_EXPECT(p == expected);
  const uint8_t* q = end;
  Utf8RetreatChars(q, start, steps);
  FUZZ_EXPECT(q >= start && q <= end);

  uint32_t code = static_cast<uint32_t>(steps);
  uint8_t encoded[5];
  size_t length = Utf8Encode(code, encoded);
  FUZZ_EXPECT(length <= 4 && encoded[length] == 0);
  if (length > 0) {
    FUZZ_EXPECT(Utf8SequenceLength(encoded[0]) == length);
    FUZZ_EXPECT(Utf8DecodeAt(encoded, encoded + length) == code);
  }
  return 0;
}
