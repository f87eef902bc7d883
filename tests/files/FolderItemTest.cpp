#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/objects/ObjectGlue.h"
#include "files/FolderItem.h"
#include "files/FolderItemImpWin32.h"

extern "C" RuntimeObject* MORVGetProjectFolder();

namespace {

std::string Utf8(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(RecordText(s.Record())),
                     RecordLength(s.Record()));
}

std::string ExecutableFolder() {
  char path[MAX_PATH];
  std::string full(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
  return full.substr(0, full.find_last_of("\\/"));
}

struct PathCase {
  const char* path;
  bool makeAbsolute;
  std::string expected;  // a leading '@' stands for the executable's folder
};

TEST(FolderItemImpWin32, ResolvesRelativePathsAgainstTheExecutablesFolder) {
  const PathCase cases[] = {
      {"", true, "@"},
      {"data\\..\\notes.txt", true, "@\\notes.txt"},
      {"C:\\one\\two\\", true, "C:\\one\\two"},
      {"C:\\one\\.\\two", false, "C:\\one\\two"},
      {"C:\\", false, "C:\\"},
  };
  for (const PathCase& c : cases) {
    bool invalid = true;
    FolderItemImpWin32* imp = FolderItemImpWin32::Make(MORVstring(c.path, kEncodingUTF8),
                                                       c.makeAbsolute, false, &invalid);
    ASSERT_NE(imp, nullptr) << c.path;
    EXPECT_FALSE(invalid);
    std::string expected =
        c.expected[0] == '@' ? ExecutableFolder() + c.expected.substr(1) : c.expected;
    EXPECT_EQ(Utf8(imp->AbsolutePath()), expected) << c.path;
    delete imp;
  }
}

TEST(FolderItemImpWin32, EmptyPathWithoutAnchorIsInvalid) {
  bool invalid = false;
  EXPECT_EQ(FolderItemImpWin32::Make(MORVstring(), false, false, &invalid), nullptr);
  EXPECT_TRUE(invalid);
}

TEST(FolderItemImpWin32, KeepsNonAsciiNamesThroughUtf8) {
  const char* name = "caf\xC3\xA9";
  FolderItemImpWin32* imp =
      FolderItemImpWin32::Make(MORVstring(name, kEncodingUTF8), true, false, nullptr);
  ASSERT_NE(imp, nullptr);
  EXPECT_EQ(Utf8(imp->AbsolutePath()), ExecutableFolder() + "\\" + name);
  delete imp;
}

TEST(ProjectFolder, IsAFolderItemOfTheExecutablesFolder) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "FolderItem";
  cls->size = sizeof(RuntimeObject);
  BindGlueDeclarations();

  RuntimeObject* folder = MORVGetProjectFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->classPtr, cls);
  FolderItemImp* imp = FolderItemImpOf(folder);
  ASSERT_NE(imp, nullptr);
  EXPECT_EQ(Utf8(imp->AbsolutePath()), ExecutableFolder());
  EXPECT_TRUE(imp->IsDirectory());
  RuntimeUnlockObject(folder);
}

}  // namespace
