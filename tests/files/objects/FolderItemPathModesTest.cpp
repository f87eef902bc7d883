#include "files/objects/FolderItemTestSupport.h"
#include "files/items/FolderItemFactories.h"
#include "files/objects/FolderItemExports.h"
// The shell's headers define "interface", which the runtime's records use.
#include "files/items/Shortcuts.h"

namespace {

const char kInvalid[] = "The path passed into new FolderItem was invalid";
const char kNotAbsolute[] = "Passing non-absolute shell paths is not currently supported";

class FolderItemPathModes : public FolderItemTest {
 protected:
  void SetUp() override {
    FolderItemTest::SetUp();
    folder_.Write(L"a.txt", "a");
    folder_.Write(L"target.txt", "the target");
    MakeShortcut(folder_.Path(L"link.lnk"), folder_.Path(L"target.txt"));
  }
  // Saved info that names a.txt by its absolute path.
  MORVstring SavedInfo() {
    std::unique_ptr<FolderItemImp> file(FolderItemImpFromPath(Utf8Text(folder_.Utf8(L"a.txt"))));
    return file->GetSaveInfo(nullptr, 2);
  }
  // The path constructor on an item that already names a.txt.
  std::string Construct(const MORVstring& path, int32_t mode) {
    ObjectRef item = ItemAt(folder_.Utf8(L"a.txt"));
    ClearLastRaisedException();
    FolderItemPathCtor(item.get(), path.Record(), mode);
    return PathOf(item.get());
  }
};

TEST_F(FolderItemPathModes, EveryModeThroughTheThreeWays) {
  std::string app = Utf8Of(ExecutableFolder()) + "\\";
  std::string a = folder_.Utf8(L"a.txt");
  struct Case {
    MORVstring path;
    int32_t mode;
    std::string made;           // "" for nil
    const char* getRaises;      // the message GetFolderItem raises, or ""
    const char* ctorRaises;     // the message the constructor raises, or ""
  } cases[] = {
      {MORVstring(), 0, app, "", ""},
      {Utf8Text(std::string("a\0b", 3)), 0, "", "", kInvalid},
      {Utf8Text(a), 0, a, "", ""},
      {Utf8Text(folder_.Utf8(L"missing\\x.txt")), 0, "", "", kInvalid},
      {Utf8Text(folder_.Utf8(L"missing\\x.txt")), 3, folder_.Utf8(L"missing\\x.txt"), "", ""},
      {Utf8Text(std::string("a\0b", 3)), 3, "", "", kInvalid},
      {Utf8Text("C:\\x"), 1, "C:\\x", "", ""},
      {Utf8Text("\\\\server\\share"), 1, "\\\\server\\share\\", "", ""},
      {Utf8Text("relative"), 1, "", kNotAbsolute, kNotAbsolute},
      {MORVstring(), 1, "", kNotAbsolute, kNotAbsolute},
      {Utf8Text("file:///C:/My%20Files/a.txt"), 2, "C:\\My Files\\a.txt", "", ""},
      {Utf8Text("file:///C:/a%00b"), 2, "", "", kInvalid},
      {Utf8Text("http://host/a.txt"), 2, "", "", kInvalid},
      {Utf8Text(a), 4, "", "", kInvalid},
      {Utf8Text(a), -1, "", "", kInvalid},
      {SavedInfo(), 0, a, "", ""},
      {SavedInfo(), 3, a, "", ""},
      {SavedInfo(), 1, "", kNotAbsolute, kNotAbsolute},
      {SavedInfo(), 2, "", "", kInvalid},
  };
  for (const Case& c : cases) {
    std::string label = BytesOf(c.path) + " mode " + std::to_string(c.mode);
    for (auto get : {RuntimeGetFolderItem, RuntimeGetTrueFolderItem}) {
      ClearLastRaisedException();
      ObjectRef item(get(c.path.Record(), c.mode));
      EXPECT_EQ(PathOf(item.get()), c.made) << label;
      EXPECT_EQ(RaisedMessage(), std::string(c.getRaises)) << label;
      EXPECT_LE(LastRaisedException().count, 1u) << label;
    }
    std::string constructed = Construct(c.path, c.mode);
    EXPECT_EQ(RaisedMessage(), std::string(c.ctorRaises)) << label;
    EXPECT_LE(LastRaisedException().count, 1u) << label << ": raised once";
    EXPECT_EQ(constructed, c.made.empty() ? a : c.made) << label << ": kept on failure";
    if (*c.ctorRaises) EXPECT_EQ(Raised(), "UnsupportedFormatException") << label;
  }
}

TEST_F(FolderItemPathModes, ShortcutsResolveUnlessTrue) {
  MORVstring link = Utf8Text(folder_.Utf8(L"link.lnk"));
  ObjectRef resolved(RuntimeGetFolderItem(link.Record(), 0));
  EXPECT_EQ(_stricmp(PathOf(resolved.get()).c_str(), folder_.Utf8(L"target.txt").c_str()), 0)
      << PathOf(resolved.get());
  ObjectRef kept(RuntimeGetTrueFolderItem(link.Record(), 0));
  EXPECT_EQ(PathOf(kept.get()), folder_.Utf8(L"link.lnk"));
  EXPECT_TRUE(fileAliasGetter(kept.get()));

  ObjectRef constructed(RuntimeNewObject(TestFolderItemClasses().item));
  FolderItemPathCtor(constructed.get(), link.Record(), 3);
  EXPECT_FALSE(fileAliasGetter(constructed.get())) << "the constructor always resolves";
}

TEST_F(FolderItemPathModes, PluginsGetItemsFromBytesAndTheirPaths) {
  std::string cafe = folder_.Utf8(L"caf\u00e9.txt");
  folder_.Write(L"caf\u00e9.txt", "x");
  ObjectRef utf8(FolderItemFromPath(cafe.c_str()));
  EXPECT_TRUE(fileExistsGetter(utf8.get())) << "UTF-8 bytes";
  EXPECT_EQ(TextOf(fileAbsolutePathGetter(utf8.get())), cafe);
  std::string ansi = folder_.Utf8(L"caf") + "\xE9.txt";
  ObjectRef codePage(FolderItemFromPath(ansi.c_str()));
  EXPECT_TRUE(fileExistsGetter(codePage.get())) << "the system code page";
  EXPECT_EQ(FolderItemFromPath(nullptr), nullptr);
  EXPECT_EQ(FolderItemFromPath(folder_.Utf8(L"missing\\x").c_str()), nullptr);
}

}  // namespace
