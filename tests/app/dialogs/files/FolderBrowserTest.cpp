#include "app/dialogs/files/FolderBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DialogDriver.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/dialogs/files/DialogTestSupport.h"
#include "app/dialogs/files/SelectFolder.h"
// Last: it declares a function named Text.
#include "support/ViewClasses.h"

namespace {

// A folder name outside ASCII, so the path goes both ways through UTF-16.
const wchar_t kStartName[] = L"Start \u00e9\u4e2d";

class FolderBrowserTest : public DialogTest {
 protected:
  std::string StartFolder() {
    browsed_.MakeFolder(kStartName);
    return browsed_.Utf8(kStartName);
  }
  static void TakeTheStartFolder(HWND browser) { PressOKOnceTheTreeSelects(browser, kStartName); }
  // Folder items' paths end with the separator.
  std::string StartFolderItemPath() { return StartFolder() + "\\"; }

  TestFolder browsed_{SystemDriveRoot()};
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

// A SelectFolderDialog opens where it was placed, with its texts, at its
// start folder; OK gives that folder back as its result.
TEST_F(FolderBrowserTest, StartsAtItsFolderAndGivesItBackOnOK) {
  ObjectRef dialog(NewObjectFromClassRef(SelectFolderDialogClassRef()));
  ObjectRef start = ItemAt(StartFolder());
  FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
  FolderItemDialogTitleSetter(dialog.get(), 0, Utf8Text("Folder for the test").Record());
  FolderItemDialogPromptTextSetter(dialog.get(), 0, Utf8Text("Choose the start").Record());
  FolderItemDialogActionButtonCaptionSetter(dialog.get(), 0, Utf8Text("Take").Record());
  FolderItemDialogTopSetter(dialog.get(), 0, 100);
  FolderItemDialogLeftSetter(dialog.get(), 0, 200);
  std::vector<std::wstring> texts;
  std::wstring title;
  DialogDriver driver([&](HWND browser) {
    texts = ChildTexts(browser);
    title = DialogItemText(browser, 0);
    TakeTheStartFolder(browser);
  });
  ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
  driver.Finish();
  EXPECT_EQ(PathOf(chosen.get()), StartFolderItemPath());
  EXPECT_EQ(OpenDialogCount(dialog.get()), 1);
  EXPECT_EQ(title, L"Folder for the test");
  EXPECT_TRUE(Contains(texts, L"Choose the start"));
  EXPECT_TRUE(Contains(texts, L"Take"));
  EXPECT_EQ(driver.Bounds().left, 200);
  EXPECT_EQ(driver.Bounds().top, 100);
}

TEST_F(FolderBrowserTest, CancelGivesNilAndNoResults) {
  ObjectRef dialog(NewObjectFromClassRef(SelectFolderDialogClassRef()));
  ObjectRef start = ItemAt(StartFolder());
  FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
  DialogDriver driver([](HWND browser) { PressDialogButton(browser, IDCANCEL); });
  EXPECT_EQ(FolderItemDialogShowModal(dialog.get()), nullptr);
  driver.Finish();
  EXPECT_EQ(OpenDialogCount(dialog.get()), 0);
}

// Shown within a window, the browser is owned by that window, even when
// another one is in front.
TEST_F(FolderBrowserTest, ShownWithinAWindowTheBrowserIsItsWindows) {
  TheViewClasses();
  EnsureScreenClass();
  RuntimeObject* behind = NewTestWindow("Behind", 100, 100, 200, 120);
  RuntimeObject* front = NewTestWindow("Front", 150, 150, 200, 120);
  ObjectRef dialog(NewObjectFromClassRef(SelectFolderDialogClassRef()));
  HWND owner = nullptr;
  DialogDriver driver([&](HWND browser) {
    owner = GetWindow(browser, GW_OWNER);
    PressDialogButton(browser, IDCANCEL);
  });
  FolderItemDialogShowWithin(dialog.get(), behind);
  driver.Finish();
  EXPECT_EQ(owner, WindowFieldsOf(behind)->pane->Window());
  for (RuntimeObject* window : {front, behind}) {
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(window);
  }
}

// SelectFolder's dialog has no start folder of its own: it starts at the
// current directory.
TEST_F(FolderBrowserTest, SelectFolderStartsAtTheCurrentDirectory) {
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  std::string start = StartFolder();
  SetCurrentDirectoryW(WideOf(start).c_str());
  DialogDriver driver(TakeTheStartFolder);
  ObjectRef chosen(RuntimeSelectFolder());
  driver.Finish();
  SetCurrentDirectoryW(previous);
  EXPECT_EQ(PathOf(chosen.get()), StartFolderItemPath());
}

}  // namespace
