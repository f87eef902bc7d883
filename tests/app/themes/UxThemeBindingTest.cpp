/*
 * Checks that the UxTheme library is loaded once and counted per user, that the wrappers have an
 * answer without it, and that Platform follows the binding unless an override is set. The binding
 * is shared by the whole process, so each test releases as often as it loads; the first one
 * asserts that nothing is bound when it starts.
 */
#include "app/themes/UxThemeBinding.h"

#include <gtest/gtest.h>

#include "app/themes/PlatformTraits.h"

namespace {

TEST(UxThemeBinding, StaysLoadedUntilItsLastUserReleasesIt) {
  ASSERT_EQ(UxTheme().library, nullptr) << "unit tests start without the binding";
  HMODULE first = LoadUxTheme();
  ASSERT_NE(first, nullptr);
  // The second load gives the same module and only adds a user, so the first release below leaves
  // one user and the entry points in place.
  EXPECT_EQ(LoadUxTheme(), first);
  ReleaseUxTheme();
  EXPECT_EQ(UxTheme().users, 1);
  EXPECT_EQ(UxTheme().library, first);
  EXPECT_NE(UxTheme().openThemeData, nullptr);
  EXPECT_NE(UxTheme().drawThemeBackground, nullptr);
  ReleaseUxTheme();
  EXPECT_EQ(UxTheme().library, nullptr);
  EXPECT_EQ(UxTheme().users, 0);
  EXPECT_EQ(UxTheme().openThemeData, nullptr);
  EXPECT_EQ(UxTheme().isThemeActive, nullptr);
}

TEST(UxThemeBinding, ItsWrappersAnswerOneWithoutTheLibraryAndTheEntryPointsAnswerWithIt) {
  SIZE size = {};
  // With nothing loaded the wrappers answer 1 rather than S_OK, and the null handles are never
  // used.
  EXPECT_EQ(CloseThemeDataOrOne(nullptr), 1);
  EXPECT_EQ(GetThemePartSizeOrOne(nullptr, nullptr, &size), 1);
  EXPECT_EQ(DrawThemeParentBackgroundOrOne(nullptr, nullptr), 1);
  LoadUxTheme();
  HTHEME theme = UxTheme().openThemeData(nullptr, L"Button");
  if (theme) {
    EXPECT_EQ(GetThemePartSizeOrOne(theme, nullptr, &size), S_OK);
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(CloseThemeDataOrOne(theme), S_OK);
  }
  // Comes before the skip, which would otherwise leave the library bound for the next test.
  ReleaseUxTheme();
  if (!theme) GTEST_SKIP() << "this system opens no theme for buttons";
}

TEST(PlatformTraits, FollowTheBindingAndTheOverride) {
  EXPECT_FALSE(Platform().visualStyles) << "no binding, no visual styles";
  LoadUxTheme();
  // Whether a theme is active depends on the desktop, so the expected value is asked of the
  // system.
  bool active = UxTheme().isThemeActive && UxTheme().isThemeActive();
  EXPECT_EQ(Platform().visualStyles, active);
  PlatformTraits classic = {false, true};
  OverridePlatformTraits(&classic);
  EXPECT_FALSE(Platform().visualStyles);
  EXPECT_TRUE(Platform().commonControls6);
  OverridePlatformTraits(nullptr);
  // Removing the override brings back the answer of the binding, which stayed loaded meanwhile.
  EXPECT_EQ(Platform().visualStyles, active);
  ReleaseUxTheme();
  EXPECT_FALSE(Platform().visualStyles);
}

}  // namespace
