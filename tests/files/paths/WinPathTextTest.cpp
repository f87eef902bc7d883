#include <gtest/gtest.h>

#include <string>

#include "files/paths/LongPathForm.h"
#include "files/paths/WinPathText.h"

namespace {

MORVstring S(const std::string& text) {
  return MORVstring::FromBytes(text.data(), uint32_t(text.size()), kEncodingUTF8);
}
std::string T(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

TEST(WinPathText, SplitsVolumeFolderAndName) {
  struct Case {
    const char *path, *volume, *folder, *name;
  } cases[] = {
      {"C:\\a\\b\\c.txt", "C:\\", "a\\b\\", "c.txt"},
      {"\\\\srv\\share\\d\\e", "\\\\", "srv\\share\\d\\", "e"},
      {"C:", "C:", "", ""},
      {"C:\\", "C:", "", ""},
      {"report.txt", "", "", "report.txt"},
      {"C:\\x", "C:\\", "", "x"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    WinPathParts parts = SplitWinPath(S(c.path));
    EXPECT_EQ(T(parts.volume), c.volume) << c.path;
    EXPECT_EQ(T(parts.folder), c.folder) << c.path;
    EXPECT_EQ(T(parts.name), c.name) << c.path;
  }
}

TEST(WinPathText, JoinsParentsAndVolumes) {
  EXPECT_EQ(T(JoinToBase(S("C:\\base"), S("data\\x.txt"), JoinMode::Append)),
            "C:\\base\\data\\x.txt");
  EXPECT_EQ(T(JoinToBase(S("C:\\dir\\old.txt"), S("new.txt"), JoinMode::Sibling)),
            "C:\\dir\\new.txt");
  EXPECT_EQ(T(JoinToBase(S("C:\\base"), S("D:\\x"), JoinMode::Append)), "D:\\x");
  EXPECT_EQ(T(JoinToBase(S("C:\\base"), S("\\\\srv\\s"), JoinMode::Sibling)), "\\\\srv\\s");
  EXPECT_EQ(T(ParentPathOf(S("C:\\a\\b"))), "C:\\a");
  EXPECT_EQ(T(ParentPathOf(S("C:\\a"))), "C:\\");
  EXPECT_EQ(T(StripTrailingBackslash(S("C:\\a\\"))), "C:\\a");
  for (const char* volume : {"C:", "c:\\", "\\\\server\\share"})
    EXPECT_TRUE(IsVolumePathText(S(volume))) << volume;
  for (const char* other : {"C:\\a", "\\\\server\\share\\", "\\\\server", "x"})
    EXPECT_FALSE(IsVolumePathText(S(other))) << other;
}

TEST(WinPathText, RelativePathsFromABaseFolder) {
  struct Case {
    const char* item;
    bool folder;
    const char* relative;
  } cases[] = {
      {"C:\\work\\docs\\a.txt", false, "a.txt"},
      {"C:\\work\\docs\\old\\a.txt", false, "old\\a.txt"},
      {"C:\\work\\pics\\a.txt", false, "..\\pics\\a.txt"},
      {"C:\\a.txt", false, "..\\..\\a.txt"},
      {"D:\\a.txt", false, ""},
      {"C:\\WORK\\Docs\\sub\\", true, "sub"},
      {"C:\\work\\docs\\", true, ""},  // the base itself
  };
  const MORVstring base = S("C:\\work\\docs\\");
  for (const Case& c : cases) {
    MORVstring relative = RelativePathText(base, true, S(c.item), c.folder);
    EXPECT_EQ(T(relative), c.relative) << c.item;
    if (c.relative[0] || c.folder) {
      std::string expected = c.item;
      if (c.folder) expected.pop_back();
      std::string back = T(ResolveRelativePathText(base, true, relative));
      EXPECT_EQ(back.size(), expected.size()) << c.item;
      EXPECT_TRUE(_stricmp(back.c_str(), expected.c_str()) == 0) << c.item << " -> " << back;
    }
  }
  EXPECT_EQ(T(RelativePathText(S("C:\\work\\docs\\b.txt"), false, S("C:\\work\\a.txt"), false)),
            "..\\a.txt")
      << "a file base counts from its folder";
}

TEST(WinPathText, ResolvingStopsAtTheVolume) {
  const MORVstring base = S("C:\\work\\docs\\");
  EXPECT_EQ(T(ResolveRelativePathText(base, true, S("..\\..\\..\\a.txt"))), "");
  EXPECT_EQ(T(ResolveRelativePathText(base, true, S(""))), "C:\\work\\docs");
  EXPECT_EQ(T(ResolveRelativePathText(base, true, S("x\\\\y"))), "C:\\work\\docs\\x")
      << "an empty component ends the walk";
}

TEST(WinPathText, FileUrlsToNativePaths) {
  struct Case {
    const char *url, *path;
  } cases[] = {
      {"file:///C:/My%20Files/a.txt", "C:\\My Files\\a.txt"},
      {"FILE:///C:/Temp/", "C:\\Temp\\"},
      {"file://///srv/share/x", "\\\\srv\\share\\x"},
      {"http://example/x", ""},
      {"file://x", ""},
      {"file:///C:/a%00b.txt", ""},  // Windows would cut the name at the NUL
      {"file:/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(T(NativePathOfUrl(S(c.url), '\\')), c.path) << c.url;
  EXPECT_EQ(T(NativePathOfUrl(S("file:///a/b%2Fc"), '/')), "a/b/c");
}

TEST(LongPathForm, OnlyLongPathsGetThePrefix) {
  std::string longPath = "C:\\" + std::string(300, 'x');
  EXPECT_EQ(T(LongPathForm(S("C:\\short"))), "C:\\short");
  EXPECT_EQ(T(LongPathForm(S(longPath))), "\\\\?\\" + longPath);
  EXPECT_EQ(T(LongPathForm(S("\\\\srv\\" + std::string(300, 'y')))),
            "\\\\?\\UNC\\srv\\" + std::string(300, 'y'));
  EXPECT_EQ(T(LongPathForm(S("\\\\?\\" + longPath))), "\\\\?\\" + longPath) << "kept";
}

}  // namespace
