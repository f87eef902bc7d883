/*
 * Checks two functions that work on a named sound resource: one reads the kind from the first four
 * bytes of the data, the other turns the resource's name into the start of a file name. The name
 * rows serve twice. One test compares the exact result, the other appends numbers and ".mid" as
 * for a temporary file and asks IsDevice, this file's own list of device names, that none of them
 * matches.
 */
#include "media/sound/SoundResourceNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "support/CaseName.h"

namespace {

struct KindCase {
  const char* name;
  std::string bytes;
  NamedSoundKind kind;
};

class NamedKind : public testing::TestWithParam<KindCase> {};

// Letter case does not count, and four bytes are enough: "mpeg" with nothing after it still has a
// kind, while the three bytes of "WAV" give kNone.
TEST_P(NamedKind, ComesFromTheFirstFourBytes) {
  const KindCase& c = GetParam();
  std::string copy = c.bytes;
  EXPECT_EQ(ReadNamedSoundKind(reinterpret_cast<const uint8_t*>(copy.data()), uint32_t(copy.size())), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Table, NamedKind,
                         testing::Values(KindCase{"wave", "WAVERIFF", NamedSoundKind::kWave},
                                         KindCase{"lower case wave", "waveRIFF", NamedSoundKind::kWave},
                                         KindCase{"mixed case midi", "MiDiMThd", NamedSoundKind::kMidi},
                                         KindCase{"mpeg without data", "mpeg", NamedSoundKind::kMpeg},
                                         KindCase{"other word", "MOOVdata", NamedSoundKind::kNone},
                                         KindCase{"three bytes", "WAV", NamedSoundKind::kNone},
                                         KindCase{"empty", "", NamedSoundKind::kNone}),
                         CaseName());

struct NameCase {
  const char* name;
  const char* resource;
  const char* file;
};

class SafeName : public testing::TestWithParam<NameCase> {};

// Two dots in a row become one underscore, and so does each slash, backslash, colon or control
// character. "..\..\Windows\x" therefore starts with four underscores, two for the dot pairs and
// two for the backslashes, and "..." becomes "_." because its third dot stands alone.
TEST_P(SafeName, NamesNoOtherFolder) { EXPECT_EQ(SafeSoundFileName(GetParam().resource), GetParam().file); }

// A leading underscore is expected just where the name would still be a device after a number is
// appended. "COM" could become COM1, and "nul.x" is a device whatever follows its dot, so both get
// one. "CON" turns into CON1 and "LPT1" into LPT10, which are plain files, so they stay as they
// are.
INSTANTIATE_TEST_SUITE_P(Table, SafeName,
                         testing::Values(NameCase{"plain", "Chime", "Chime"},
                                         NameCase{"parent folder", "..\\..\\Windows\\x", "____Windows_x"},
                                         NameCase{"slashes and drive", "C:/temp/y", "C__temp_y"},
                                         NameCase{"control characters", "a\tb\x01" "c", "a_b_c"},
                                         NameCase{"single dots stay", "a.b.c", "a.b.c"},
                                         NameCase{"three dots", "...", "_."},
                                         NameCase{"UTF-8 stays", "Gl\xC3\xB6" "ckchen", "Gl\xC3\xB6" "ckchen"},
                                         NameCase{"empty", "", ""},
                                         NameCase{"port a number completes", "COM", "_COM"},
                                         NameCase{"lower-case port", "lpt", "_lpt"},
                                         NameCase{"device before a dot", "nul.x", "_nul.x"},
                                         NameCase{"device before a space", "Con .mid", "_Con .mid"},
                                         NameCase{"numbered port before a dot", "COM9.a", "_COM9.a"},
                                         NameCase{"device a number spoils", "CON", "CON"},
                                         NameCase{"numbered port a number spoils", "LPT1", "LPT1"},
                                         NameCase{"longer word", "Comma.x", "Comma.x"},
                                         NameCase{"superscript port before a dot", "COM\xC2\xB9.mid", "_COM\xC2\xB9.mid"},
                                         NameCase{"lower-case superscript port", "lpt\xC2\xB3.x", "_lpt\xC2\xB3.x"},
                                         NameCase{"superscript port before a space", "Com\xC2\xB2 .a", "_Com\xC2\xB2 .a"},
                                         NameCase{"superscript port a number spoils", "LPT\xC2\xB2", "LPT\xC2\xB2"},
                                         NameCase{"superscript four", "COM\xE2\x81\xB4.x", "COM\xE2\x81\xB4.x"},
                                         NameCase{"two superscripts", "COM\xC2\xB9\xC2\xB2.x", "COM\xC2\xB9\xC2\xB2.x"},
                                         NameCase{"port zero", "LPT0.x", "_LPT0.x"}),
                         CaseName());

// What Windows opens as a device, whatever follows the first dot.
bool IsDevice(const std::string& file) {
  // Without a dot, find returns npos and substr keeps the whole name. The cut comes before the
  // spaces are removed, so that "Con .mid" first becomes "Con " and then "Con".
  std::string stem = file.substr(0, file.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The entries that end in two escaped bytes are the UTF-8 forms of superscript one, two and
  // three. Superscript four is not among them, which is why its row stays unchanged.
  static const std::set<std::string> devices = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                                "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                                "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "COM0", "LPT0",
                                                "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3",
                                                "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3"};
  return devices.count(stem) > 0;
}

// The number directly follows the prefix, so one digit can complete a port name: an unchanged
// "COM" would give COM1.mid, whose stem is in the list. The longer numbers check that more digits
// do no harm.
TEST_P(SafeName, NeverNamesADeviceWithTheTemporaryNumber) {
  std::string prefix = SafeSoundFileName(GetParam().resource);
  for (int number : {0, 1, 9, 10, 32767}) EXPECT_FALSE(IsDevice(prefix + std::to_string(number) + ".mid")) << number;
}

TEST(SafeName, NilIsEmpty) { EXPECT_EQ(SafeSoundFileName(nullptr), ""); }

}  // namespace
