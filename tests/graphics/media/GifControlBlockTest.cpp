/*
 * Checks that AddGifTransparency puts a control block right before the image of a GIF that has
 * none, and otherwise returns false and leaves the bytes alone. Gif builds the inputs and the
 * expected results alike, so the two differ just in version and inserted block.
 */
#include "graphics/media/GifControlBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

// The explicit length keeps the zero bytes, at which a plain literal would end. The 7 is the index
// the test passes in.
const std::string kControl("\x21\xF9\x04\x01\x00\x00\x07\x00", 8);

// A 1 x 1 GIF: header, screen descriptor (with a table of two colours when
// `table`), what comes before the image, the image and the trailer.
std::string Gif(const char* version, bool table, const std::string& before) {
  std::string gif = std::string("GIF") + version + std::string("\x01\x00\x01\x00", 4);
  gif += table ? std::string("\x80\x00\x00", 3) + std::string(6, '\x10') : std::string(3, '\0');
  const std::string image("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B", 16);
  return gif + before + image;
}

struct GifCase {
  const char* name;
  std::string gif;
  std::string expected;  // empty: unchanged, false
};

class GifTransparency : public testing::TestWithParam<GifCase> {};

TEST_P(GifTransparency, GoesBeforeTheFirstImageOnlyWhenItHasNone) {
  std::string gif = GetParam().gif;
  bool changed = AddGifTransparency(&gif, 7);
  EXPECT_EQ(changed, !GetParam().expected.empty());
  EXPECT_EQ(gif, changed ? GetParam().expected : GetParam().gif);
}

const std::string kComment("\x21\xFE\x02hi\x00", 6);

// The cuts follow from Gif's layout: 13 bytes end before the image, and 16 leave three of the
// table's six bytes. The 87a input must also come back as 89a.
INSTANTIATE_TEST_SUITE_P(
    Table, GifTransparency,
    testing::Values(GifCase{"WithoutTable", Gif("89a", false, ""), Gif("89a", false, kControl)},
                    GifCase{"PastItsTableAndAComment", Gif("87a", true, kComment), Gif("89a", true, kComment + kControl)},
                    GifCase{"ControlBlockAlready", Gif("89a", false, kControl), ""},
                    GifCase{"SubBlocksPastTheEnd", Gif("89a", false, "").substr(0, 13) + "\x21\xFE\x09hi", ""},
                    GifCase{"TableLongerThanTheBytes", Gif("89a", true, "").substr(0, 16), ""},
                    GifCase{"NoGif", std::string("PNG89a") + std::string(20, '\0'), ""}),
    CaseName());

}  // namespace
