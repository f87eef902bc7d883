#include "files/dialogs/FolderBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "files/dialogs/SelectFolder.h"
#include "files/objects/FolderItemTestSupport.h"

namespace {

class FolderBrowserTest : public FolderItemTest {
 protected:
  // A folder with a name outside ASCII, so the path goes both ways
  // through UTF-16.
  std::string StartFolder() {
    folder_.MakeFolder(L"Start \u00e9\u4e2d");
    return folder_.Utf8(L"Start \u00e9\u4e2d");
  }
};

BOOL CALLBACK CollectText(HWND child, LPARAM data) {
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(text);
  return TRUE;
}

// The texts of the dialog's controls.
std::vector<std::wstring> ChildTexts(HWND dialog) {
  std::vector<std::wstring> texts;
  EnumChildWindows(dialog, CollectText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
  for (const auto& each : texts)
    if (each == text) return true;
  return false;
}

TEST_F(FolderBrowserTest, PreparesTheRecordForTheShell) {
  FolderBrowserOptions options;
  options.owner = GetDesktopWindow();
  options.prompt = Utf8Text("Pick \xc3\xa9");
  FolderBrowserRun run(options);
  const BROWSEINFOW& info = run.Info();
  EXPECT_EQ(info.hwndOwner, GetDesktopWindow());
  EXPECT_EQ(info.ulFlags, 0x145u);
  EXPECT_EQ(info.pidlRoot, nullptr);
  EXPECT_NE(info.pszDisplayName, nullptr);
  EXPECT_STREQ(info.lpszTitle, L"Pick \u00e9");
  EXPECT_EQ(info.lpfn, &FolderBrowserRun::Callback);
  EXPECT_EQ(info.lParam, reinterpret_cast<LPARAM>(&run));

  // No prompt is the empty text, not none.
  FolderBrowserRun bare{FolderBrowserOptions()};
  ASSERT_NE(bare.Info().lpszTitle, nullptr);
  EXPECT_STREQ(bare.Info().lpszTitle, L"");
}

// A callback without its run reports the broken call instead of reading
// through nil.
TEST_F(FolderBrowserTest, CallbackWithoutItsRunIsReported) {
  AssertionWatcher watcher;
  EXPECT_EQ(FolderBrowserRun::Callback(nullptr, BFFM_INITIALIZED, 0, 0), 0);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("fiDialog"), std::string::npos) << reports[0];
}

// The browser opens where it was placed, with its texts, at the start
// folder; OK gives that folder back as an item.
TEST_F(FolderBrowserTest, StartsAtItsFolderAndGivesItBackOnOK) {
  FolderBrowserOptions options;
  options.startFolder = Utf8Text(StartFolder());
  options.title = Utf8Text("Folder for the test");
  options.prompt = Utf8Text("Choose the start");
  options.okText = Utf8Text("Take");
  options.top = 100;
  options.left = 200;
  std::vector<std::wstring> texts;
  std::wstring title;
  DialogDriver driver([&](HWND dialog) {
    texts = ChildTexts(dialog);
    title = DialogItemText(dialog, 0);
    PressDialogButton(dialog, IDOK);
  });
  ObjectRef chosen(SelectFolderItem(options));
  driver.Finish();
  EXPECT_EQ(PathOf(chosen.get()), StartFolder() + "\\");
  EXPECT_EQ(title, L"Folder for the test");
  EXPECT_TRUE(Contains(texts, L"Choose the start"));
  EXPECT_TRUE(Contains(texts, L"Take"));
  EXPECT_EQ(driver.Bounds().left, 200);
  EXPECT_EQ(driver.Bounds().top, 100);
}

// SelectFolder's browser has no start folder of its own: it starts at the
// current directory.
TEST_F(FolderBrowserTest, SelectFolderStartsAtTheCurrentDirectory) {
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  std::string start = StartFolder();
  SetCurrentDirectoryW(WideOf(start).c_str());
  DialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDOK); });
  ObjectRef chosen(RuntimeSelectFolder());
  driver.Finish();
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(PathOf(chosen.get()), start + "\\");
}

TEST_F(FolderBrowserTest, CancelGivesNil) {
  FolderBrowserOptions options;
  options.startFolder = Utf8Text(StartFolder());
  DialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EXPECT_EQ(SelectFolderItem(options), nullptr);
  driver.Finish();
}

}  // namespace
