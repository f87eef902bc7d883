/*
 * Tests the system's file and folder dialogs at two levels: as a prepared OPENFILENAMEW record,
 * and as real windows. The record tests call FolderItemDialogImpWin32 directly and open nothing.
 * The window tests create a DialogDriver whose callback works the dialog, make the modal call,
 * call Finish, and then compare the returned item and the dialog's result list with paths in a
 * test folder. Two file types registered before each test supply the filters, default extensions
 * and renames.
 */
#include "app/dialogs/files/FolderItemDialogImpWin32.h"

#include <string>
#include <vector>

#include "support/DialogDriver.h"
#include "app/dialogs/files/DialogTestSupport.h"
#include "files/filetypes/FileTypes.h"

namespace {

MORVstring U8(const std::string& text) { return Utf8Text(text); }

// The order of a type's extensions matters: the tests expect WebPage's first one, html, as the
// default extension and in renames, while .htm serves as a further pattern in the filter.
void RegisterTestTypes() {
  RuntimeRegisterFileType(U8("TextDoc").Record(), nullptr, nullptr, U8(".txt").Record());
  RuntimeRegisterFileType(U8("WebPage").Record(), nullptr, nullptr, U8(".html;.htm").Record());
}

// The file dialog's type list.
constexpr int kTypeBoxId = 0x470;

std::wstring Units(const wchar_t* text, size_t count) { return text ? std::wstring(text, count) : L"<none>"; }
std::wstring Text(const wchar_t* text) { return text ? std::wstring(text) : L"<none>"; }

class FileDialogTest : public DialogTest {
 protected:
  // The base fixture is set up first, and the types are registered before a test body sets a
  // filter that names them.
  void SetUp() override {
    DialogTest::SetUp();
    RegisterTestTypes();
  }
  static ObjectRef NewOf(ClassRef* ref) { return ObjectRef(NewObjectFromClassRef(ref)); }
  // The temporary string lives until the end of the statement, so its record stays valid
  // throughout the setter call.
  static void Set(const ObjectRef& dialog, void (*setter)(RuntimeObject*, int32_t, StringRecord*),
                  const std::string& text) {
    setter(dialog.get(), 0, U8(text).Record());
  }
  // Follows the list's index order. The accessor hands out a reference with each item, which
  // ObjectRef drops at the end of the pass.
  std::vector<std::string> ResultPaths(const ObjectRef& dialog) const {
    std::vector<std::string> paths;
    for (int32_t i = 0; i < OpenDialogCount(dialog.get()); ++i) {
      ObjectRef item(OpenDialogItem(dialog.get(), i));
      paths.push_back(PathOf(item.get()));
    }
    return paths;
  }
};

TEST_F(FileDialogTest, PreparedRecordsCarryTheProperties) {
  const struct Case {
    const char* name;
    ClassRef* (*ref)();
    bool multiSelect;
    const char* title;
    // Line breaks are removed, so "in\r\ndex\n.html" must come out as index.html. A name of 300
    // letters is cut to 259, which leaves room for the NUL in 260 units.
    std::string suggested;
    const char* filter;
    // Against open's 0x88182C, multi adds 0x200, OFN_ALLOWMULTISELECT. Save drops 0x1000,
    // OFN_FILEMUSTEXIST, and adds 0x2, OFN_OVERWRITEPROMPT; it has multi-select set as well, yet
    // 0x200 stays off.
    DWORD flags;
    std::wstring file;
    // Built with an explicit length, because NULs separate the labels from the patterns and a
    // plain literal would end at the first of them.
    std::wstring filterUnits;  // without the added NUL
    // Save expects html although TextDoc comes first in its filter: the extension is that of
    // WebPage, the last type listed.
    const wchar_t* defaultExtension;
  } cases[] = {
      {"open", OpenDialogClassRef, false, "Pick a page", "in\r\ndex\n.html", "WebPage", 0x88182C,
       L"index.html", std::wstring(L"WebPage (*.html; *.htm)\0*.html;*.htm\0\0\0", 39), L"html"},
      {"multi", OpenDialogClassRef, true, nullptr, "", nullptr, 0x881A2C, L"", L"", nullptr},
      {"save", SaveAsDialogClassRef, true, "", std::string(300, 'n'), "TextDoc;WebPage", 0x88082E,
       std::wstring(259, L'n'),
       std::wstring(L"TextDoc (*.txt)\0*.txt\0WebPage (*.html; *.htm)\0*.html;*.htm\0\0\0", 60), L"html"},
  };
  ObjectRef start = ItemAt(folder_.Utf8());
  for (const Case& k : cases) {
    ObjectRef dialog = NewOf(k.ref());
    OpenDialogMultiSelectSet(dialog.get(), 0, k.multiSelect);
    if (k.title) Set(dialog, FolderItemDialogTitleSetter, k.title);
    if (k.filter) Set(dialog, FolderItemDialogFilterSetter, k.filter);
    Set(dialog, FolderItemDialogSuggestedFileNameSetter, k.suggested);
    FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
    FolderItemDialogImpWin32 imp(dialog.get());
    const OPENFILENAMEW& record = imp.PrepareFileDialog();
    // 88 bytes is the size of OPENFILENAMEW in a 32-bit build.
    EXPECT_EQ(record.lStructSize, 88u) << k.name;
    EXPECT_EQ(record.Flags, k.flags) << k.name;
    EXPECT_EQ(record.nMaxFile, 4096u) << k.name;
    EXPECT_EQ(Text(record.lpstrFile), k.file) << k.name;
    EXPECT_EQ(record.nFilterIndex, 0u) << k.name;
    if (k.filter)
      EXPECT_EQ(Units(record.lpstrFilter, k.filterUnits.size() + 1), k.filterUnits + L'\0') << k.name;
    else
      EXPECT_EQ(record.lpstrFilter, nullptr) << k.name;
    // No title and a title set to empty text must both leave the pointer null, which makes the
    // system use its own caption.
    EXPECT_EQ(Text(record.lpstrTitle), k.title && *k.title ? WideOf(k.title) : L"<none>") << k.name;
    EXPECT_EQ(Text(record.lpstrDefExt), Text(k.defaultExtension)) << k.name;
    EXPECT_EQ(Text(record.lpstrInitialDir), folder_.Path() + L"\\") << k.name;
    // The system passes the record to the hook with WM_INITDIALOG, so this field is how the hook
    // can reach its run.
    EXPECT_EQ(record.lCustData, reinterpret_cast<LPARAM>(&imp)) << k.name;
    EXPECT_EQ(record.lpfnHook, FileDialogHook) << k.name;
  }
}

TEST_F(FileDialogTest, ATypeChangeGivesTheSavedNameThePickedTypesExtension) {
  ObjectRef dialog = NewOf(SaveAsDialogClassRef());
  Set(dialog, FolderItemDialogFilterSetter, "TextDoc;WebPage");
  FolderItemDialogImpWin32 imp(dialog.get());
  imp.PrepareFileDialog();
  // Types count from 1, as in nFilterIndex, so 2 is WebPage.
  imp.FileDialogTypeChanged(nullptr, 2);
  ASSERT_NE(imp.PickedType(), nullptr);
  // A name that already ends in the type's first extension, in whatever case, is left alone and
  // the call answers false. HTM is WebPage's too but is still replaced, a name without an
  // extension gains one, and in a.b.html the last part decides.
  const struct {
    const wchar_t* name;
    const wchar_t* renamed;  // nil: left alone
  } cases[] = {{L"report.txt", L"report.html"}, {L"report", L"report.html"},
               {L"index.HTM", L"index.html"}, {L"index.HTML", nullptr}, {L"a.b.html", nullptr}};
  for (const auto& k : cases) {
    // The rename happens in place, so the buffer needs room to grow: report becomes report.html,
    // five units longer.
    wchar_t name[kDialogShortPathUnits] = {};
    wcscpy(name, k.name);
    EXPECT_EQ(imp.NameForPickedType(name, kDialogShortPathUnits), k.renamed != nullptr) << Utf8Of(k.name);
    EXPECT_EQ(std::wstring(name), k.renamed ? k.renamed : k.name) << Utf8Of(k.name);
  }
  const FileTypeRecord* picked = imp.PickedType();
  imp.FileDialogTypeChanged(nullptr, 3);  // past the list: the type stays
  EXPECT_EQ(imp.PickedType(), picked);
}

// Types a name into the dialog's name box and confirms it.
void Choose(HWND dialog, const std::wstring& name) {
  SetFileDialogText(dialog, kFileNameBoxId, name.c_str());
  PressDialogButton(dialog, IDOK);
}

TEST_F(FileDialogTest, OpenGivesTheChosenFile) {
  folder_.Write(L"one.txt", "1");
  ObjectRef dialog = NewOf(OpenDialogClassRef());
  // The driver must exist before the modal call, which does not return until the dialog closes. A
  // full path is typed, so the test needs no start folder.
  DialogDriver driver([&](HWND d) { Choose(d, folder_.Path(L"one.txt")); });
  ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
  driver.Finish();
  EXPECT_EQ(PathOf(chosen.get()), folder_.Utf8(L"one.txt"));
  EXPECT_EQ(ResultPaths(dialog), std::vector<std::string>{folder_.Utf8(L"one.txt")});
}

TEST_F(FileDialogTest, MultiSelectGivesEveryFileInTheSystemsOrder) {
  for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"}) folder_.Write(name, "x");
  ObjectRef start = ItemAt(folder_.Utf8());
  ObjectRef dialog = NewOf(OpenDialogClassRef());
  OpenDialogMultiSelectSet(dialog.get(), 0, 1);
  // The names typed below carry no folder, so the dialog resolves them against this one.
  FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
  // Several names are entered quoted and separated by spaces. The order c, a, b is neither
  // alphabetical nor the order of writing, so a sort along the way would fail the test.
  DialogDriver driver([&](HWND d) { Choose(d, L"\"c.txt\" \"a.txt\" \"b.txt\""); });
  ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
  driver.Finish();
  EXPECT_EQ(ResultPaths(dialog), (std::vector<std::string>{folder_.Utf8(L"c.txt"), folder_.Utf8(L"a.txt"),
                                                           folder_.Utf8(L"b.txt")}));
}

TEST_F(FileDialogTest, CancelLeavesNoResultsAndReleasesTheLastOnes) {
  folder_.Write(L"one.txt", "1");
  ObjectRef dialog = NewOf(OpenDialogClassRef());
  {
    // The enclosing block ends the first driver and drops the first result before the same dialog
    // object is shown again.
    DialogDriver driver([&](HWND d) { Choose(d, folder_.Path(L"one.txt")); });
    ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
    driver.Finish();
  }
  // Without a result here, the count of 0 after Cancel would prove nothing.
  ASSERT_EQ(OpenDialogCount(dialog.get()), 1);
  DialogDriver driver([](HWND d) { PressDialogButton(d, IDCANCEL); });
  EXPECT_EQ(FolderItemDialogShowModal(dialog.get()), nullptr);
  driver.Finish();
  EXPECT_EQ(OpenDialogCount(dialog.get()), 0);
}

TEST_F(FileDialogTest, TopAndLeftPlaceTheDialogsCorner) {
  ObjectRef dialog = NewOf(OpenDialogClassRef());
  // Top and left differ, so swapped coordinates would fail.
  FolderItemDialogTopSetter(dialog.get(), 0, 100);
  FolderItemDialogLeftSetter(dialog.get(), 0, 200);
  DialogDriver driver([](HWND d) { PressDialogButton(d, IDCANCEL); });
  EXPECT_EQ(FolderItemDialogShowModal(dialog.get()), nullptr);
  driver.Finish();
  EXPECT_EQ(driver.Bounds().left, 200);
  EXPECT_EQ(driver.Bounds().top, 100);
}

TEST_F(FileDialogTest, SaveRenamesOnATypeChangeAndGivesTheNewName) {
  ObjectRef start = ItemAt(folder_.Utf8());
  ObjectRef dialog = NewOf(SaveAsDialogClassRef());
  Set(dialog, FolderItemDialogFilterSetter, "TextDoc;WebPage");
  Set(dialog, FolderItemDialogSuggestedFileNameSetter, "report.txt");
  Set(dialog, FolderItemDialogActionButtonCaptionSetter, "Keep");
  FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
  std::wstring caption, renamed;
  DialogDriver driver([&](HWND d) {
    caption = DialogItemText(d, IDOK);
    // Combo entries count from 0, so 1 is WebPage, the type that FileDialogTypeChanged takes as 2.
    PickDialogComboEntry(d, kTypeBoxId, 1);
    wchar_t name[kDialogShortPathUnits] = {};
    // The name is read before OK is pressed, which shows that the type change itself renamed it
    // and not a default extension added on closing.
    SendMessageW(d, CDM_GETSPEC, kDialogShortPathUnits, reinterpret_cast<LPARAM>(name));
    renamed = name;
    PressDialogButton(d, IDOK);
  });
  ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
  driver.Finish();
  EXPECT_EQ(caption, L"Keep");
  EXPECT_EQ(renamed, L"report.html");
  // The test writes no report.html beforehand, so no overwrite prompt comes between OK and the
  // result.
  EXPECT_EQ(PathOf(chosen.get()), folder_.Utf8(L"report.html"));
}

TEST_F(FileDialogTest, SelectFolderDialogGivesItsStartFolderOnOK) {
  TestFolder browsed(SystemDriveRoot());
  browsed.MakeFolder(L"start");
  ObjectRef start = ItemAt(browsed.Utf8(L"start"));
  ObjectRef dialog = NewOf(SelectFolderDialogClassRef());
  Set(dialog, FolderItemDialogPromptTextSetter, "Where to");
  FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
  DialogDriver driver([](HWND d) { PressOKOnceTheTreeSelects(d, L"start"); });
  ObjectRef chosen(FolderItemDialogShowModal(dialog.get()));
  driver.Finish();
  // A chosen folder's path ends with the separator, unlike the file paths in the other tests.
  EXPECT_EQ(PathOf(chosen.get()), browsed.Utf8(L"start") + "\\");
  EXPECT_EQ(OpenDialogCount(dialog.get()), 1);
}

TEST_F(FileDialogTest, GetOpenFolderItemAnswersTheChosenFile) {
  folder_.Write(L"pick.txt", "p");
  DialogDriver driver([&](HWND d) { Choose(d, folder_.Path(L"pick.txt")); });
  // The call takes a filter and no dialog object, so there is no result list to compare, just the
  // returned item.
  ObjectRef chosen(RuntimeGetOpenFolderItem(U8("TextDoc").Record()));
  driver.Finish();
  EXPECT_EQ(PathOf(chosen.get()), folder_.Utf8(L"pick.txt"));
}

}  // namespace
