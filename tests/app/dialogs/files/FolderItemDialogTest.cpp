/*
 * Tests what the dialog objects do whatever the platform dialog looks like: their starting state,
 * their result list and the references they hold. ChoosingRun stands in for the platform's run, so
 * ShowFolderItemDialog can be given chosen paths without a window. The results then pass through
 * AppendDialogResult into the dialog's list, where the tests read them by index and count
 * references.
 */
#include "app/dialogs/files/FolderItemDialog.h"

#include <string>
#include <vector>

#include "app/dialogs/files/DialogTestSupport.h"

namespace {

// A run that "chooses" the given paths as the platform dialog would.
class ChoosingRun : public FolderItemDialogImp {
 public:
  explicit ChoosingRun(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  // Answers true when at least one path got into the list, so a run whose paths were refused ends
  // like a cancelled one. The pane is ignored.
  bool Run(SubPane*, FolderItemDialogResults* results) override {
    for (const std::string& path : paths_) AppendDialogResult(results, Utf8Text(path));
    return results->Count() > 0;
  }

 private:
  std::vector<std::string> paths_;
};

TEST_F(DialogTest, EachKindStartsUnplacedWithoutResults) {
  const struct {
    ClassRef* ref;
    int32_t kind;
  } cases[] = {{OpenDialogClassRef(), kOpenFileDialog},
               {SaveAsDialogClassRef(), kSaveFileDialog},
               {SelectFolderDialogClassRef(), kSelectFolderDialog}};
  for (const auto& k : cases) {
    ObjectRef dialog(NewObjectFromClassRef(k.ref));
    FolderItemDialogRecord* fields = Fields(dialog);
    ASSERT_NE(fields, nullptr) << k.kind;
    EXPECT_EQ(fields->kind, k.kind);
    // -1 stands for not placed; 0 would be a real coordinate.
    EXPECT_EQ(FolderItemDialogTopGetter(dialog.get()), -1);
    EXPECT_EQ(FolderItemDialogLeftGetter(dialog.get()), -1);
    EXPECT_EQ(OpenDialogCount(dialog.get()), 0);
    EXPECT_EQ(OpenDialogMultiSelectGet(dialog.get()), 0);
    EXPECT_EQ(FolderItemDialogTitleGetter(dialog.get()), nullptr);
    EXPECT_EQ(FolderItemDialogResultGetter(dialog.get()), nullptr);
  }
}

TEST_F(DialogTest, AMissingDialogClassIsReported) {
  // A name that no class was registered under. The lookup must answer null and leave one report.
  ClassRef missing{MORVstring("NoSuchDialog", kEncodingASCII)};
  AssertionWatcher watcher;
  EXPECT_EQ(NewObjectFromClassRef(&missing), nullptr);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("defn"), std::string::npos);
}

TEST_F(DialogTest, ABareDialogShowsNothing) {
  // This names the common base class instead of one of the three kinds. No driver is needed to
  // close a window, since showing it returns null at once.
  ClassRef bare{MORVstring("FolderItemDialog", kEncodingASCII)};
  ObjectRef dialog(NewObjectFromClassRef(&bare));
  ASSERT_EQ(Fields(dialog)->kind, kBareFolderItemDialog);
  EXPECT_EQ(FolderItemDialogShowModal(dialog.get()), nullptr);
  EXPECT_EQ(OpenDialogCount(dialog.get()), 0);
}

TEST_F(DialogTest, ResultsKeepTheRunsOrderSkipRefusedPathsAndGoAtTheNextShow) {
  folder_.Write(L"a.txt", "a");
  folder_.Write(L"c.txt", "c");
  ObjectRef dialog(NewObjectFromClassRef(OpenDialogClassRef()));
  // The middle path lies in a folder that does not exist and is refused. The other two close up,
  // so c.txt is found at index 1, not 2.
  ObjectRef first(ShowFolderItemDialog(
      dialog.get(), nullptr,
      new ChoosingRun({folder_.Utf8(L"a.txt"), folder_.Utf8(L"no such folder\\b.txt"),
                       folder_.Utf8(L"c.txt")})));
  EXPECT_EQ(PathOf(first.get()), folder_.Utf8(L"a.txt"));
  ASSERT_EQ(OpenDialogCount(dialog.get()), 2);
  ObjectRef second(OpenDialogItem(dialog.get(), 1));
  EXPECT_EQ(PathOf(second.get()), folder_.Utf8(L"c.txt"));
  ObjectRef result(FolderItemDialogResultGetter(dialog.get()));
  EXPECT_EQ(result.get(), first.get());

  // With two results the valid indexes are 0 and 1, so these are the nearest ones outside on
  // either side.
  for (int32_t index : {-1, 2}) {
    // Cleared in each pass, so the exception of the first index cannot satisfy the check for the
    // second.
    ClearLastRaisedException();
    EXPECT_EQ(OpenDialogItem(dialog.get(), index), nullptr) << index;
    EXPECT_EQ(Raised(), "OutOfBoundsException") << index;
  }

  // Held here: the test's reference and the result getter's, plus the dialog's.
  EXPECT_EQ(first->refCount, 3);
  // An empty run answers null, yet the earlier results still go: first falls from 3 references to
  // 2, and second to the test's own.
  EXPECT_EQ(ShowFolderItemDialog(dialog.get(), nullptr, new ChoosingRun({})), nullptr);
  EXPECT_EQ(OpenDialogCount(dialog.get()), 0);
  EXPECT_EQ(first->refCount, 2);
  EXPECT_EQ(second->refCount, 1);
}

TEST_F(DialogTest, ReleasingTheDialogReleasesWhatItHolds) {
  ObjectRef start = ItemAt(folder_.Utf8());
  MORVstring title("Pick one", kEncodingASCII);
  {
    ObjectRef dialog(NewObjectFromClassRef(SaveAsDialogClassRef()));
    FolderItemDialogInitialDirectorySetter(dialog.get(), 0, start.get());
    FolderItemDialogTitleSetter(dialog.get(), 0, title.Record());
    // One reference is the test's and one the dialog's; the getter below adds a third until the
    // block ends.
    EXPECT_EQ(start->refCount, 2);
    ObjectRef held(FolderItemDialogInitialDirectoryGetter(dialog.get()));
    EXPECT_EQ(held.get(), start.get());
  }
  EXPECT_EQ(start->refCount, 1);
  // The title's record is back to its single use, so the dialog gave up its share of the string
  // too.
  EXPECT_EQ(title.Record()->usageCount, 1u);
}

}  // namespace
