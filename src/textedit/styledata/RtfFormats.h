#pragma once
// Rich panes read their control's character formats by stretches from the RTF the control writes, through this header; plain C++, so it also builds for fuzzing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A unit the RTF gives as a byte of its code page: it stands for one unit of
// the text above 0x7F, whichever.
constexpr char16_t kRtfCodePageUnit = 0xFFFF;
// Groups nested deeper are not followed.
constexpr size_t kRtfDepthLimit = 256;

// Units of the text in one character format. Formats are numbered in the
// order the text first uses them; neighbouring stretches differ.
struct RtfStretch {
  uint32_t units;
  uint32_t format;
};

// The body text of an RTF stream as units, and its stretches of equal
// character format: two stretches of one format share every character
// setting the RTF states, so they differ at most in what it cannot say.
struct RtfFormats {
  std::u16string units;
  std::vector<RtfStretch> stretches;
  uint32_t formatCount = 0;
};

// False for what this reader does not follow: a stream that is not RTF,
// braces that do not close, groups nested too deep, a double-byte code page,
// or a control word longer than RTF allows.
bool ReadRtfFormats(std::string_view rtf, RtfFormats* out);

// Whether the units read are the text's, each equal or, for
// kRtfCodePageUnit, above 0x7F. The paragraph mark that ends a control's
// text, which some controls write, is dropped first.
bool MatchRtfText(RtfFormats* formats, std::u16string_view text);
