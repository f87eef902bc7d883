#pragma once
#include <cstdint>
#include <random>
#include <string>

// Random short texts for comparing the quick paths with ICU: over printable
// ASCII and the letters, signs and traps of Latin-1 and Latin Extended-A
// (sharp s, ligatures, long s, middle dot, soft hyphen, a combining mark,
// CR LF, ordinals, fractions, dotless i, ij, n preceded by apostrophe), or
// over printable ASCII alone.
class RandomTexts {
 public:
  explicit RandomTexts(uint32_t seed) : random_(seed) {}

  uint32_t Next() { return random_(); }
  std::u16string Mixed(int fewest, int most) { return Pick(kMixed, fewest, most); }
  std::u16string Printable(int fewest, int most) { return Pick(kPrintable, fewest, most); }

 private:
  static constexpr const char16_t* kMixed =
      u"aAbBoOlLsSiI1 ,-.\u00f6\u00d6\u00e9\u00df\u00e6\u00c6\u017f\u00b7\u0140\u00a0\u00aa"
      u"\u00bd\u00b5\u00d7\u0131\u0133\u00ad\u0308\r\n\u00e5\u00f8\u0149";
  static constexpr const char16_t* kPrintable = u"aAbBoOlLsSiI1 ,-.";

  std::u16string Pick(const std::u16string& from, int fewest, int most) {
    std::u16string text(fewest + random_() % (most - fewest + 1), u' ');
    for (char16_t& unit : text) unit = from[random_() % from.size()];
    return text;
  }

  std::mt19937 random_;
};
