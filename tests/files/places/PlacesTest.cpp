#include "files/objects/FolderItemTestSupport.h"

#include <shlobj.h>

#include "core/loader/ShutdownHook.h"
#include "files/objects/FolderItemExports.h"
#include "files/places/PlaceExports.h"
#include "files/places/Volumes.h"

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = char(tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string SystemPath(UINT(WINAPI* get)(wchar_t*, UINT)) {
  wchar_t path[MAX_PATH] = {};
  UINT n = get(path, MAX_PATH);
  return Utf8Of(std::wstring(path, n));
}

std::string TempPath() {
  wchar_t path[MAX_PATH] = {};
  DWORD n = GetTempPathW(MAX_PATH, path);
  return Utf8Of(std::wstring(path, n));
}

class Places : public FolderItemTest {};

TEST(Volumes, NumberedFromCThenAAndB) {
  constexpr uint32_t A = 1, B = 2, C = 4, D = 8, Z = 1u << 25;
  struct Case {
    uint32_t mask;
    const char* letters;  // in index order
  } cases[] = {{A | C | D, "CDA"}, {C | Z, "CZ"}, {A | B, "AB"}, {0, ""}, {0x03FFFFFF, "CDEFGHIJKLMNOPQRSTUVWXYZAB"}};
  for (const Case& c : cases) {
    int32_t count = VolumeCountOf(c.mask);
    EXPECT_EQ(count, int32_t(strlen(c.letters))) << c.letters;
    for (int32_t i = 0; i < count; ++i) EXPECT_EQ(VolumeLetterAt(c.mask, i), c.letters[i]) << c.letters;
    EXPECT_EQ(VolumeLetterAt(c.mask, count), 0) << c.letters;
    EXPECT_EQ(VolumeLetterAt(c.mask, -1), 0) << c.letters;
  }
  EXPECT_EQ(VolumeCountOf(0xFC000000u), 0) << "no drives past Z:";
}

TEST_F(Places, TheMachinesVolumes) {
  EXPECT_EQ(getVolumeCount(), VolumeCountOf(GetLogicalDrives()));
  ObjectRef first(getVolume(0));
  EXPECT_EQ(PathOf(first.get()), "C:\\") << "Wine shows C: first, then Z:";
  EXPECT_TRUE(fileDirectoryGetter(first.get()));
  EXPECT_EQ(getVolume(getVolumeCount()), nullptr);
  EXPECT_EQ(getVolume(-1), nullptr);
}

TEST_F(Places, TemporaryItemsAreGoneAfterShutdown) {
  ObjectRef one(getTemporaryFolderItem());
  ObjectRef two(getTemporaryFolderItem());
  std::string paths[] = {PathOf(one.get()), PathOf(two.get())};
  EXPECT_NE(paths[0], paths[1]);
  for (const std::string& path : paths) {
    EXPECT_EQ(Lower(path).rfind(Lower(TempPath()) + "qvt", 0), 0u) << path;
    EXPECT_EQ(Lower(path.substr(path.size() - 4)), ".tmp") << path;
    EXPECT_NE(GetFileAttributesW(WideOf(path).c_str()), INVALID_FILE_ATTRIBUTES) << path;
  }
  EXPECT_EQ(fileSizeGetter(one.get()), 0);
  RunShutdownHooks();
  for (const std::string& path : paths)
    EXPECT_EQ(GetFileAttributesW(WideOf(path).c_str()), INVALID_FILE_ATTRIBUTES) << path;
}

TEST_F(Places, SpecialFoldersByCode) {
  ObjectRef special(systemGetSpecialFoldersClass());
  ASSERT_TRUE(special);
  ObjectRef other(systemGetSpecialFoldersClass());
  EXPECT_NE(special.get(), other.get()) << "a new object each time";

  ObjectRef temporary(GetSpecialFolder(special.get(), 1001));
  EXPECT_EQ(Lower(PathOf(temporary.get())), Lower(TempPath()));
  ObjectRef bin(GetSpecialFolder(special.get(), 1000));
  EXPECT_TRUE(FolderItemImpOf(bin.get())->IsTrash());
  EXPECT_EQ(GetSpecialFolder(special.get(), 999), nullptr);
  EXPECT_EQ(GetSpecialFolder(special.get(), 1049), nullptr);

  EXPECT_EQ(GetSpecialFolderFromCode(special.get()), nullptr);
  EXPECT_EQ(Raised(), "PlatformNotSupportedException");
  EXPECT_EQ(LastRaisedException().errorNumber, 0);
  EXPECT_EQ(RaisedMessage(),
            "SpecialFolder.GetFromDomainAndCode and SpecialFolder.GetFromCode are only supported on "
            "Mac OS X.");
}

TEST_F(Places, TheGlobalFolderMethods) {
  auto path = [](RuntimeObject* (*method)()) {
    ObjectRef item(method());
    return item ? Lower(PathOf(item.get())) : std::string("nil");
  };
  EXPECT_EQ(path(GlobalSystemFolder), Lower(SystemPath(GetSystemDirectoryW)) + "\\");
  EXPECT_EQ(path(GlobalTemporaryFolder), Lower(TempPath()));
  EXPECT_EQ(path(GlobalTrashFolder), path(GlobalDesktopFolder) + "recycle bin\\");
  EXPECT_EQ(path(GlobalControlPanelsFolder), "nil") << "Wine has no folder of control panels";
  EXPECT_NE(path(GlobalDocumentsFolder), "nil");
  EXPECT_NE(path(GlobalFontsFolder), "nil");
  wchar_t appData[MAX_PATH] = {};
  std::string preferences = SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, FALSE)
                                ? Lower(Utf8Of(appData)) + "\\"
                                : Lower(SystemPath(GetWindowsDirectoryW)) + "\\";
  EXPECT_EQ(path(GlobalPreferencesFolder), preferences);
}

}  // namespace
