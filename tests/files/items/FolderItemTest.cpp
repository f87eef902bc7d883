/*
 * Checks how a path becomes a stored path, a name, a parent and an absolute path. The path tests
 * build implementations directly with the helpers of ItemTestSupport.h and compare UTF-8 text.
 * Relative paths are resolved against the folder of the running executable, so the expected values
 * are built from it. The last test goes through the runtime instead: it registers a class and
 * binds the glue before it asks for the project folder object.
 */
#include "core/objects/ObjectGlue.h"
#include "files/objects/FolderItem.h"
#include "files/items/FolderItemFactories.h"
#include "files/items/ItemTestSupport.h"
#include "support/Framework.h"

// Declared by hand with C linkage, so the linker does not compare this signature with the
// definition; keep the two in step.
extern "C" RuntimeObject* MORVGetProjectFolder();

namespace {

TEST(FolderItemPaths, VolumesAndParents) {
  struct Case {
    const char* path;
    const char* stored;
    bool volume;
    const char* name;
    const char* parent;  // "" for none
  } cases[] = {
      {"C:\\", "C:", true, "C:", ""},
      {"C:", "C:", true, "C:", ""},
      {"\\\\server\\share", "\\\\server\\share", true, "share", ""},
      {"\\\\server\\share\\dir", "\\\\server\\share\\dir", false, "dir", "\\\\server\\share"},
      {"C:\\dir", "C:\\dir", false, "dir", "C:"},
  };
  for (const Case& c : cases) {
    Imp item = ItemAt(c.path);
    auto* win32 = static_cast<FolderItemImpWin32*>(item.get());
    EXPECT_EQ(Text(win32->StoredPath()), c.stored) << c.path;
    EXPECT_EQ(win32->IsVolume(), c.volume) << c.path;
    EXPECT_EQ(Text(item->Name()), c.name) << c.path;
    Imp parent(item->Parent());
    // A missing parent is compared as empty text, which is how the table marks volumes: "C:" and
    // "\\server\share" have none.
    EXPECT_EQ(parent ? Text(static_cast<FolderItemImpWin32*>(parent.get())->StoredPath()) : "",
              c.parent)
        << c.path;
    if (parent) EXPECT_TRUE(static_cast<FolderItemImpWin32*>(parent.get())->IsVolume()) << c.path;
  }
  Imp drive = ItemAt("C:\\");
  EXPECT_TRUE(drive->Exists());
  EXPECT_TRUE(drive->IsDirectory());
  EXPECT_TRUE(drive->Locked());
  // The drive is stored as "C:" without a backslash; the absolute path puts it back.
  EXPECT_EQ(Text(drive->AbsolutePath()), "C:\\");
}

TEST(FolderItemPaths, RelativePathsComeFromTheApplicationsFolder) {
  Imp relative(FolderItemImpFromPath(U8("data\\x.txt")));
  EXPECT_EQ(Text(relative->AbsolutePath()), ExecutableFolderUtf8() + "\\data\\x.txt");
  Imp folder(FolderItemImpFromPath(U8("")));
  EXPECT_EQ(Text(folder->AbsolutePath()), ExecutableFolderUtf8() + "\\") << "a folder ends with \\";
  Imp absolute(FolderItemImpFromPath(U8("D:\\elsewhere")));
  EXPECT_EQ(Text(absolute->AbsolutePath()), "D:\\elsewhere");
}

TEST(FolderItemPaths, InvalidFlag) {
  TestFolder folder;
  bool invalid = false;
  ItemAt(folder.Utf8(L"missing.txt"), false, &invalid);
  EXPECT_FALSE(invalid) << "a missing file in an existing folder";
  // The item itself is dropped at once; the flag is what counts, and it was still false after the
  // call before.
  ItemAt(folder.Utf8(L"no-such-folder\\x.txt"), false, &invalid);
  EXPECT_TRUE(invalid) << "a file in a missing folder";
}

TEST(FolderItemPaths, NonAsciiNamesStayUtf8) {
  Imp item(FolderItemImpFromPath(U8("caf\xC3\xA9")));
  EXPECT_EQ(Text(item->AbsolutePath()), ExecutableFolderUtf8() + "\\caf\xC3\xA9");
}

TEST(ProjectFolder, IsAFolderItemOfTheExecutablesFolder) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "FolderItem";
  cls->size = sizeof(RuntimeObject);
  // The class must be named and sized before this call; the folder object made below is expected
  // to carry exactly this class.
  BindGlueDeclarations();

  RuntimeObject* folder = MORVGetProjectFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->classPtr, cls);
  FolderItemImp* imp = FolderItemImpOf(folder);
  ASSERT_NE(imp, nullptr);
  EXPECT_EQ(Text(imp->AbsolutePath()), ExecutableFolderUtf8() + "\\");
  EXPECT_TRUE(imp->IsDirectory());
  // Gives back the reference that came with the returned object.
  RuntimeUnlockObject(folder);
}

}  // namespace
