// Format pictures: a Double from the first eight bytes laid out by the rest
// as the picture, with the default and with multi-byte separators.
#include <cstring>

#include "FuzzInput.h"
#include "strings/numbers/FormatEngine.h"

namespace {
// A "," or "." inside a separator would look like a picture character.
const uint8_t kWideThousands[] = {0xE2, 0x80, 0xAF};
const uint8_t kWideDecimal[] = {0xD9, 0xAB};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  double value = input.Double();
  // The picture is an exact copy so any read past its end is caught.
  ExactCopy picture(input.Rest(), input.RestSize());
  ByteSpan spec{picture.Data(), picture.Size()};

  for (int sign : {-1, 0, 1}) {
    ByteSpan section = SelectFormatSection(sign, spec);
    FUZZ_EXPECT(section.length <= 11 ||
                (section.data >= spec.data && section.data + section.length <= spec.data + spec.length));
  }
  GrowableBytes out;
  FormatNumber(out, DefaultFormatSeparators(), spec, value);
  FormatSeparators wide{{kWideThousands, sizeof kWideThousands}, {kWideDecimal, sizeof kWideDecimal}};
  FormatNumber(out, wide, spec, value);
  return 0;
}
