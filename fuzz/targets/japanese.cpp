// The Japanese converters over arbitrary bytes, each writer given exactly the
// room its measuring pass asked for, round trips of well-formed text, and the
// guess of which encoding the bytes are in.
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "strings/encodings/JapaneseConverters.h"
#include "strings/encodings/JapaneseGuess.h"

namespace {
using Converter = size_t (*)(const uint8_t*, size_t, uint8_t*);

void Convert(Converter convert, const uint8_t* data, size_t size) {
  size_t length = convert(data, size, nullptr);
  std::vector<uint8_t> out(length);
  FUZZ_EXPECT(convert(data, size, out.data()) == length);
}

std::vector<uint8_t> Converted(Converter convert, const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out(convert(in.data(), in.size(), nullptr));
  convert(in.data(), in.size(), out.data());
  return out;
}

// Well-formed Shift_JIS from the input: printable ASCII, half-width katakana
// and double-byte characters of JIS X 0208 rows 1 to 94 (the lead byte chosen
// from the input byte, the trail byte from the next).
FUZZ_UNTRACED std::vector<uint8_t> WellFormedShiftJis(const uint8_t* data, size_t size) {
  std::vector<uint8_t> text;
  for (size_t i = 0; i < size; ++i) {
    uint8_t b = data[i];
    if (b < 0x80) {
      text.push_back(b >= 0x20 && b < 0x7F ? b : '\n');
    } else if (b < 0xC0) {
      text.push_back(static_cast<uint8_t>(0xA1 + b % 63));
    } else if (i + 1 < size) {
      uint8_t lead = static_cast<uint8_t>(0x81 + b % 47);
      if (lead > 0x9F) lead += 0x40;
      uint8_t trail = static_cast<uint8_t>(0x40 + data[++i] % 188);
      if (trail >= 0x7F) ++trail;
      text.insert(text.end(), {lead, trail});
    }
  }
  return text;
}
}  // namespace

// Each run checks one converter, the guess and one round trip, as the first
// byte picks: each is a few traced comparisons a byte in every pass, and the
// converters keep no state beyond an escape sequence or a pair, so a quarter
// of a kilobyte reaches all of it.
FUZZ_INPUT_CAP(256)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr Converter kConverters[] = {EucJpToShiftJis, JisToShiftJis, ShiftJisToEucJp, ShiftJisToJis};
  const uint8_t pick = size ? data[0] : 0;
  Convert(kConverters[pick % 4], data, size);
  GuessJapanese(data, size);
  // Well-formed text survives the trip out to either encoding and back.
  std::vector<uint8_t> shiftJis = WellFormedShiftJis(data, size);
  if (pick & 4)
    FUZZ_EXPECT(Converted(EucJpToShiftJis, Converted(ShiftJisToEucJp, shiftJis)) == shiftJis);
  else
    FUZZ_EXPECT(Converted(JisToShiftJis, Converted(ShiftJisToJis, shiftJis)) == shiftJis);
  if (size >= 2) {
    uint8_t c1 = data[0], c2 = data[1];
    ShiftJisToJisPair(c1, c2);
  }
  return 0;
}
