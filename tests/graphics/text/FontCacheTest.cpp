/*
 * Follows a font from request to release: a text style goes into AcquireFontHandle, and the HFONT
 * that comes back is read through GDI to see what Windows was asked for. The cache counts
 * references and outlives a single test, so acquires are balanced by releases and FontsMadeByCache
 * is compared with an earlier reading, not with a fixed number. The last test checks the size that
 * a style of size 0 resolves to.
 */
#include "graphics/text/FontCache.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"

namespace {

int32_t ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

LOGFONTW Requested(HFONT font) {
  // GetObjectW gives back the LOGFONTW the font was created with, not the face the font mapper
  // picked, so the table holds whether or not a face is installed.
  LOGFONTW request = {};
  GetObjectW(font, sizeof request, &request);
  return request;
}

struct RequestCase {
  const char* name;
  const char* font;
  float size;
  uint8_t unit;
  uint8_t bold;
  const wchar_t* face;
  int32_t height;  // at 96 dots per inch
};

class FontRequests : public testing::TestWithParam<RequestCase> {};

// What CreateFontW was asked for: the mapped face, heights negative (the
// character height) for pixels, points and the default unit, positive (the
// cell height) for inches and millimetres.
TEST_P(FontRequests, AskWindowsFor) {
  if (ScreenDpi() != 96) GTEST_SKIP() << "the heights are those of a 96 dpi screen";
  const RequestCase& c = GetParam();
  TextStyle style = PlainTextStyle(c.font, c.size, c.unit);
  style.bold = c.bold;
  HFONT font = AcquireFontHandle(&style);
  ASSERT_NE(font, nullptr);
  LOGFONTW request = Requested(font);
  EXPECT_EQ(std::wstring(request.lfFaceName), c.face);
  EXPECT_EQ(request.lfHeight, c.height);
  EXPECT_EQ(request.lfWeight, c.bold ? FW_BOLD : FW_NORMAL);
  ReleaseFontHandle(font);
}

// At 96 dpi, 12 points are 12 x 96 / 72 = 16 pixels and 5 millimetres are 5 x 96 / 25.4 = 18.9,
// cut to 18; 13.7 pixels are likewise cut to 13. A size of 0 becomes 9 points, which is 12 pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, FontRequests,
    testing::Values(RequestCase{"HelveticaInPoints", "Helvetica", 12, kTextUnitPoints, 0, L"Arial", -16},
                    RequestCase{"ArialInInches", "Arial", 1, kTextUnitInches, 0, L"Arial", 96},
                    RequestCase{"CourierInMillimetres", "Courier", 5, kTextUnitMillimetres, 1, L"Courier New", 18},
                    RequestCase{"SystemAtTheDefaultSize", "System", 0, kTextUnitDefault, 0, L"Segoe UI", -12},
                    RequestCase{"SmallSystemInPixelsOfZero", "SmallSystem", 0, kTextUnitPixels, 0, L"Segoe UI", -12},
                    RequestCase{"AnEmptyNameIsTheSystemFace", "", 20, kTextUnitPixels, 0, L"Segoe UI", -20},
                    RequestCase{"Times", "times", 10, kTextUnitDefault, 0, L"Times New Roman", -10},
                    RequestCase{"Geneva", "Geneva", 10, kTextUnitDefault, 0, L"MS Sans Serif", -10},
                    RequestCase{"OtherNamesAreKept", "Tahoma", 13.7f, kTextUnitPixels, 0, L"Tahoma", -13}),
    CaseName());

TEST(FontCache, EqualRequestsShareOneFontUntilTheLastRelease) {
  TextStyle style = PlainTextStyle("Tahoma", 17.5f, kTextUnitPixels);
  uint32_t made = FontsMadeByCache();
  HFONT first = AcquireFontHandle(&style);
  HFONT second = AcquireFontHandle(&style);
  EXPECT_EQ(first, second);
  EXPECT_EQ(FontsMadeByCache(), made + 1);
  ReleaseFontHandle(first);
  EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_FONT));
  ReleaseFontHandle(first);
  EXPECT_EQ(GetObjectType(first), 0u) << "deleted with the last reference";
  ReleaseFontHandle(first);  // ignored
  HFONT again = AcquireFontHandle(&style);
  // The last release dropped the cached entry, so the same style costs a second creation.
  EXPECT_EQ(FontsMadeByCache(), made + 2);
  ReleaseFontHandle(again);
}

// The cache compares names without case, TextStyleAssignIfChanged exactly.
TEST(FontCache, NamesDifferingInCaseShareAFontButAreAChangeOfStyle) {
  TextStyle lower = PlainTextStyle("tahoma", 19, kTextUnitPixels);
  TextStyle upper = PlainTextStyle("TAHOMA", 19, kTextUnitPixels);
  HFONT a = AcquireFontHandle(&lower);
  HFONT b = AcquireFontHandle(&upper);
  EXPECT_EQ(a, b);
  ReleaseFontHandle(a);
  ReleaseFontHandle(b);
  TextStyle target = lower;
  EXPECT_TRUE(TextStyleAssignIfChanged(&target, upper));
  EXPECT_TRUE(target.fontName.EqualsCStringNoCase("TAHOMA"));
  // Equal but for case still counts as a change, and the target then shares upper's record; that
  // is why the same assignment made again reports none.
  EXPECT_EQ(target.fontName.Record(), upper.fontName.Record());
  EXPECT_FALSE(TextStyleAssignIfChanged(&target, upper));
  TextStyle bolder = upper;
  bolder.bold = 1;
  EXPECT_TRUE(TextStyleAssignIfChanged(&target, bolder));
  EXPECT_EQ(target.bold, 1);
}

TEST(FontCache, TheDefaultSizeIsNinePointsAtTheScreensResolution) {
  // At 96 dpi this is 9 x 96 / 72 = 12; sizes other than 0 pass through unchanged.
  EXPECT_EQ(ResolveFontSize(0), static_cast<float>(MulDiv(9, ScreenDpi(), 72)));
  EXPECT_EQ(ResolveFontSize(11.5f), 11.5f);
}

}  // namespace
