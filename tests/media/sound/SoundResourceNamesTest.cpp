#include "media/sound/SoundResourceNames.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

struct KindCase {
  const char* name;
  std::string bytes;
  NamedSoundKind kind;
};

class NamedKind : public testing::TestWithParam<KindCase> {};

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

TEST_P(SafeName, NamesNoOtherFolder) { EXPECT_EQ(SafeSoundFileName(GetParam().resource), GetParam().file); }

INSTANTIATE_TEST_SUITE_P(Table, SafeName,
                         testing::Values(NameCase{"plain", "Chime", "Chime"},
                                         NameCase{"parent folder", "..\\..\\Windows\\x", "____Windows_x"},
                                         NameCase{"slashes and drive", "C:/temp/y", "C__temp_y"},
                                         NameCase{"control characters", "a\tb\x01" "c", "a_b_c"},
                                         NameCase{"single dots stay", "a.b.c", "a.b.c"},
                                         NameCase{"three dots", "...", "_."},
                                         NameCase{"UTF-8 stays", "Gl\xC3\xB6" "ckchen", "Gl\xC3\xB6" "ckchen"},
                                         NameCase{"empty", "", ""}),
                         CaseName());

TEST(SafeName, NilIsEmpty) { EXPECT_EQ(SafeSoundFileName(nullptr), ""); }

}  // namespace
