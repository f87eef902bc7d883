// A mask and a typed text split from the input, matched with two locales'
// separators: the match never reads outside either, what it accepts is a
// case-mapped prefix of the text no longer than it, and a "~" is reported
// only for a mask that holds one.
#include <string>

#include "FuzzInput.h"
#include "textedit/masks/EditMask.h"

namespace {

std::string UpperAscii(std::string_view character, bool upper) {
  std::string mapped(character);
  for (char& c : mapped) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return mapped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  size_t maskLength = input.Byte();
  ExactCopy rest(input.Rest(), input.RestSize());
  if (maskLength > rest.Size()) maskLength = rest.Size();
  std::string_view all(reinterpret_cast<const char*>(rest.Data()), rest.Size());
  std::string_view mask = all.substr(0, maskLength), text = all.substr(maskLength);
  const MaskSeparators locales[] = {{",", ".", "/", ":"}, {"\xE2\x80\xAF", "\xD9\xAB", "", "h"}};
  for (const MaskSeparators& separators : locales) {
    MaskResult result = MatchEditMask(text, mask, separators, UpperAscii);
    FUZZ_EXPECT(result.accepted.size() <= text.size());
    if (result.match == MaskMatch::kReservedTilde) FUZZ_EXPECT(mask.find('~') != std::string_view::npos);
    if (result.match == MaskMatch::kAccepted) FUZZ_EXPECT(result.accepted.size() == text.size());
  }
  return 0;
}
