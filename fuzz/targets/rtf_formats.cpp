// Any bytes are read as the RTF a rich control writes: what is read is whole
// (the stretches cover the units, formats are numbered as they first come)
// and matches its own units.
#include <string_view>

#include "FuzzInput.h"
#include "textedit/styledata/RtfFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  RtfFormats formats;
  if (!ReadRtfFormats(std::string_view(reinterpret_cast<const char*>(bytes.Data()), size), &formats)) {
    FUZZ_EXPECT(formats.units.empty() && formats.stretches.empty());
    return 0;
  }
  FUZZ_EXPECT(formats.units.size() <= size);
  size_t units = 0;
  uint32_t used = 0, previous = UINT32_MAX;
  for (const RtfStretch& stretch : formats.stretches) {
    FUZZ_EXPECT(stretch.units > 0 && stretch.format <= used && stretch.format != previous);
    if (stretch.format == used) ++used;
    previous = stretch.format;
    units += stretch.units;
  }
  FUZZ_EXPECT(units == formats.units.size() && used == formats.formatCount);
  std::u16string text = formats.units;
  FUZZ_EXPECT(MatchRtfText(&formats, text));
  return 0;
}
