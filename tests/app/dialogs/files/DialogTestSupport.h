#pragma once
#include "app/dialogs/files/FolderItemDialog.h"
#include "files/objects/FolderItemTestSupport.h"

// The program's dialog classes as compiled code declares them: the base with
// the fields and its initializer and finalizer, each subclass with its own
// initializer.
inline void MakeDialogClasses() {
  static bool made = [] {
    TestFolderItemClasses();
    RuntimeClass* base = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    base->name = "FolderItemDialog";
    base->size = sizeof(RuntimeObject) + sizeof(FolderItemDialogRecord);
    base->initializer = FolderItemDialogInitializer;
    base->finalizer = FolderItemDialogFinalizer;
    const struct {
      const char* name;
      ObjectHook initializer;
    } kinds[] = {{"OpenDialog", OpenDialogInitializer},
                 {"SaveAsDialog", SaveAsDialogInitializer},
                 {"SelectFolderDialog", SelectFolderDialogInitializer}};
    for (const auto& kind : kinds) {
      RuntimeClass* cls = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
      cls->name = kind.name;
      cls->size = base->size;
      cls->initializer = kind.initializer;
    }
    return true;
  }();
  (void)made;
}

// A folder of the test's own at the system drive's root, for a folder
// browser to start in. The browser finds its start folder in its tree by
// comparing each folder on the path, with its write and access times, to what
// it listed a moment before; under the shared temporary folder, which every
// test process writes, the times now and then differ, the browser selects no
// folder and its tree takes its first visible one.
inline std::wstring SystemDriveRoot() {
  wchar_t root[MAX_PATH] = {};
  ExpandEnvironmentStringsW(L"%SystemDrive%\\", root, MAX_PATH);
  return root;
}

class DialogTest : public FolderItemTest {
 protected:
  void SetUp() override {
    FolderItemTest::SetUp();
    MakeDialogClasses();
  }
  static ObjectRef NewDialog(const char* className) {
    return ObjectRef(RuntimeNewObject(BuiltinClassNamed(className)));
  }
  static FolderItemDialogRecord* Fields(const ObjectRef& dialog) {
    return FolderItemDialogOf(dialog.get());
  }
};
