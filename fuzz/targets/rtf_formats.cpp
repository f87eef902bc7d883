// Any bytes are read as the RTF a rich control writes: what is read is whole
// (the stretches cover the units, formats are numbered as they first come)
// and matches its own units.
#include <string_view>

#include "FuzzInput.h"
#include "InputCap.h"
#include "textedit/styledata/RtfFormats.h"

// Every control word is looked up by a binary search of the reader's words,
// each comparison that differs handed to the fuzzer, and every format by a
// hash of its text: a run costs a few microseconds a control word. Half a
// kilobyte holds groups nested past the depth limit, every kind of word with
// long parameters and dozens of stretches, and a corpus cut to it reaches all
// that the whole does.
FUZZ_INPUT_CAP(512)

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
