/*
 * Checks what an item reports and changes about a file: attributes, length, dates, URLs, long
 * paths, the codes of special folders and the visibility of extensions. Files are made in a test
 * folder, and attributes are also read straight from Windows, so that a setter and getter that
 * agree on a wrong answer are noticed. Missing files get default values from the getters and false
 * from the setters. The last test changes a shell setting of the user and puts the old value back
 * at its end.
 */
#include <shlobj.h>

#include "files/items/FolderItemFactories.h"
#include "files/items/ItemTestSupport.h"
#include "support/UserSettings.h"

namespace {

class ItemProperties : public testing::Test {
 protected:
  TestFolder folder_;
};

TEST_F(ItemProperties, VisibilityLockAndLength) {
  folder_.Write(L"a.txt", "hello");
  Imp file = ItemAt(folder_.Utf8(L"a.txt"));
  EXPECT_TRUE(file->Exists());
  EXPECT_FALSE(file->IsDirectory());
  EXPECT_EQ(file->Length(), 5);
  EXPECT_TRUE(file->Visible());
  EXPECT_TRUE(file->SetVisible(false));
  EXPECT_FALSE(file->Visible());
  // Asks Windows itself, since the item's getter could agree with its setter without the file
  // having changed.
  EXPECT_TRUE(GetFileAttributesW(folder_.Path(L"a.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(file->SetVisible(true));
  EXPECT_TRUE(file->Visible());
  EXPECT_FALSE(file->Locked());
  EXPECT_TRUE(file->SetLocked(true));
  EXPECT_TRUE(file->Locked());
  EXPECT_TRUE(file->SetLocked(false));
  EXPECT_FALSE(file->Locked());

  Imp folder = ItemAt(folder_.Utf8());
  EXPECT_EQ(folder->Length(), 0);
  // A folder's path carries a closing backslash, even though the item was made from a path without
  // one.
  EXPECT_EQ(Text(folder->AbsolutePath()), folder_.Utf8() + "\\");
  Imp missing = ItemAt(folder_.Utf8(L"missing"));
  EXPECT_FALSE(missing->Exists());
  EXPECT_FALSE(missing->Locked());
  EXPECT_FALSE(missing->SetLocked(true));
  EXPECT_FALSE(missing->SetVisible(false));
  EXPECT_EQ(missing->CreationDate(), 0.0);
}

TEST_F(ItemProperties, WildcardPathsNameNoOtherFile) {
  folder_.Write(L"a1.txt", "abc");
  // Both patterns would find a1.txt in a directory search. The item has to take them as literal
  // names, or a setter would change a file nobody named.
  for (const wchar_t* pattern : {L"a?.txt", L"*.txt"}) {
    Imp item = ItemAt(folder_.Utf8(pattern));
    EXPECT_FALSE(item->Exists()) << Utf8Of(pattern);
    EXPECT_EQ(item->Length(), 0);
    EXPECT_FALSE(item->SetVisible(false));
    EXPECT_FALSE(item->SetLocked(true));
  }
  EXPECT_EQ(GetFileAttributesW(folder_.Path(L"a1.txt").c_str()) &
                (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            0u)
      << "the matching file is untouched";
}

// Whether the platform stores a creation time apart from the last write.
bool CreationTimesAreKept(const std::wstring& path) {
  // Opened without sharing, so no other handle to the file may be open at this point.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  FILETIME written = {}, created = {};
  GetFileTime(file, nullptr, nullptr, &written);
  FILETIME earlier = written;
  // One step of the high word is 2^32 units of 100 ns, about 429 seconds. That moves the time far
  // enough that comparing the high words alone shows whether it was stored, even if the low word
  // is rounded.
  earlier.dwHighDateTime -= 1;
  SetFileTime(file, &earlier, nullptr, nullptr);
  GetFileTime(file, &created, nullptr, nullptr);
  CloseHandle(file);
  return created.dwHighDateTime == earlier.dwHighDateTime;
}

TEST_F(ItemProperties, DatesRoundTrip) {
  folder_.Write(L"d.txt", "x");
  folder_.MakeFolder(L"sub");
  const bool kept = CreationTimesAreKept(folder_.Path(L"d.txt"));
  for (const wchar_t* name : {L"d.txt", L"sub"}) {
    Imp item = ItemAt(folder_.Utf8(name));
    // 100 years of 365 days are 3,153,600,000 seconds, and the odd 12345 keeps the time off
    // midnight.
    const double when = 3600.0 * 24 * 365 * 100 + 12345;  // in the 2000s
    EXPECT_TRUE(item->SetModificationDate(when)) << Utf8Of(name);
    EXPECT_NEAR(item->ModificationDate(), when, 1.0) << Utf8Of(name);
    // Sixty seconds away from the modification date, so with a tolerance of one second a getter
    // that returned the wrong date would be caught.
    EXPECT_TRUE(item->SetCreationDate(when - 60));
    if (kept)
      EXPECT_NEAR(item->CreationDate(), when - 60, 1.0) << Utf8Of(name);
  }
  // The skip comes after the loop, so the modification dates are checked on file systems without
  // creation times too.
  if (!kept)
    GTEST_SKIP() << "this file system under Wine keeps no creation time of its own";
}

TEST_F(ItemProperties, LongPathsWork) {
  std::wstring deep = std::wstring(150, 'd');
  // 150 + 1 + 150 + 4 is 305 characters, beyond the 260 of MAX_PATH, while both names stay within
  // the 255 allowed for one.
  std::wstring name = deep + L"\\" + std::wstring(150, 'f') + L".txt";
  ASSERT_GE(folder_.Utf8(name).size(), 300u);
  Imp folder = ItemAt(folder_.Utf8(deep));
  EXPECT_TRUE(folder->CreateAsFolder());
  Imp file = ItemAt(folder_.Utf8(name));
  std::unique_ptr<StreamMechanism> out(file->CreateAsFile(MORVstring()));
  ASSERT_TRUE(out);
  out->Write("12345", 5);
  // Destroying the stream closes the file; the length and the deletion below depend on that.
  out.reset();
  EXPECT_TRUE(file->Exists());
  EXPECT_EQ(file->Length(), 5);
  EXPECT_TRUE(file->Delete());
  EXPECT_TRUE(folder->Delete());
}

TEST_F(ItemProperties, UrlPaths) {
  folder_.MakeFolder(L"My Files");
  folder_.Write(L"My Files\\caf\u00e9.txt", "");
  Imp file = ItemAt(folder_.Utf8(L"My Files\\caf\u00e9.txt"));
  std::string url = Text(file->URLPath());
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  // The URL is built from UTF-8: U+00E9 is the bytes C3 A9, written %C3%A9, and the blank becomes
  // %20.
  EXPECT_NE(url.find("/My%20Files/caf%C3%A9.txt"), std::string::npos) << url;
  EXPECT_EQ(url.back(), 't');
  Imp back(FolderItemImpFromURL(U8(url)));
  EXPECT_EQ(Text(back->AbsolutePath()), folder_.Utf8(L"My Files\\caf\u00e9.txt"));

  std::string folderUrl = Text(ItemAt(folder_.Utf8(L"My Files"))->URLPath());
  EXPECT_EQ(folderUrl.back(), '/');
  EXPECT_EQ(Text(ItemAt("C:\\windows")->URLPath()), "file:///C:/windows/");
  EXPECT_EQ(Text(ItemAt("\\\\srv\\share\\x.txt")->URLPath()), "file://///srv/share/x.txt");
  EXPECT_EQ(FolderItemImpFromURL(U8("http://x/y")), nullptr);
}

// The cast is unchecked, so the item must be a FolderItemImpWin32. A null item gives a text that
// can't be mistaken for a path.
std::string StoredPath(FolderItemImp* imp) {
  return imp ? Text(static_cast<FolderItemImpWin32*>(imp)->StoredPath()) : "<nil>";
}

// Takes the length the Windows call returned. The closing backslash is dropped because
// GetTempPathW ends its path with one and the other calls normally don't.
std::string Trimmed(const wchar_t* path, DWORD n) {
  std::wstring text(path, n);
  if (!text.empty() && text.back() == L'\\') text.pop_back();
  return Utf8Of(text);
}

TEST(SpecialFolders, CodesWithPaths) {
  // One buffer serves all the cases: entries in braces are evaluated in order, and Trimmed copies
  // the text before the next call overwrites it.
  wchar_t path[MAX_PATH + 1];
  struct Case {
    int32_t code;
    std::string expected;
  } cases[] = {
      {1001, Trimmed(path, GetTempPathW(MAX_PATH, path))},
      {1007, Trimmed(path, GetSystemDirectoryW(path, MAX_PATH))},
      {1012, Trimmed(path, GetSystemDirectoryW(path, MAX_PATH))},
      {1027, Trimmed(path, GetWindowsDirectoryW(path, MAX_PATH))},
      {1047, Trimmed(path, GetCurrentDirectoryW(MAX_PATH, path))},
  };
  for (const Case& c : cases) {
    Imp imp(NewSpecialFolderImp(c.code));
    EXPECT_TRUE(_stricmp(StoredPath(imp.get()).c_str(), c.expected.c_str()) == 0)
        << c.code << ": " << StoredPath(imp.get()) << " vs " << c.expected;
  }
  Imp documents(NewSpecialFolderImp(1010));
  ASSERT_TRUE(documents);
  Imp profile(NewSpecialFolderImp(1041));
  Imp documentsParent(documents->Parent());
  // The documents folder is checked through its parent, which must be the folder that code 1041
  // gives.
  EXPECT_EQ(StoredPath(profile.get()), StoredPath(documentsParent.get()));
  for (int32_t code : {999, 1004, 1008, 1034, 1040, 1042, 1045, 1049})
    EXPECT_EQ(NewSpecialFolderImp(code), nullptr) << code;
}

}  // namespace

namespace {

// The shell setting lives in the Wine session's own prefix; the test puts
// back whatever was there.
TEST(ExtensionVisibility, FollowsTheShellsHideFileExtSetting) {
  if (!InUserSettingsEntry()) GTEST_SKIP() << kChangesUserSettings;
  const wchar_t* path = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  DWORD saved = 0, size = sizeof saved, type = 0;
  // The type is saved with the value, so that both can be put back. A missing value is remembered
  // as well, and is restored by deleting it.
  bool had = RegQueryValueExW(key, L"HideFileExt", nullptr, &type,
                              reinterpret_cast<BYTE*>(&saved), &size) == ERROR_SUCCESS;
  // The same item is asked after each change, so the setting has to be read at the call and not
  // kept from when the item was made.
  Imp item = ItemAt("C:\\any.txt");
  RegDeleteValueW(key, L"HideFileExt");
  EXPECT_TRUE(item->ExtensionVisible()) << "missing";
  for (DWORD value : {0u, 1u}) {
    RegSetValueExW(key, L"HideFileExt", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
    // A value of 1 hides extensions; 0 shows them, as a missing value does.
    EXPECT_EQ(item->ExtensionVisible(), value != 1) << value;
  }
  if (had)
    RegSetValueExW(key, L"HideFileExt", 0, type, reinterpret_cast<const BYTE*>(&saved), size);
  else
    RegDeleteValueW(key, L"HideFileExt");
  RegCloseKey(key);
}

}  // namespace
