#pragma once
// The platform run of one show of a dialog object; its parts are tested
// through this header.
#include "app/dialogs/files/DialogSelection.h"
#include "app/dialogs/files/FolderItemDialog.h"
#include "files/filetypes/FileTypeRegistry.h"

#include <windows.h>
#include <commdlg.h>

#include <string>

// Units of the start-folder and of the file-name box buffers.
constexpr uint32_t kDialogShortPathUnits = 260;
// The file dialog's file-name box; the type-change rename writes to the
// older name field when the dialog has one.
constexpr int kFileNameBoxId = 0x47c;
constexpr int kFileNameEditId = 0x480;

class FolderItemDialogImpWin32 : public FolderItemDialogImp {
 public:
  explicit FolderItemDialogImpWin32(RuntimeObject* dialog);

  bool Run(SubPane* owner, FolderItemDialogResults* results) override;

  // The start folder's absolute path, cut to 259 units; empty without one.
  const wchar_t* InitialDirectory();

  // Fills the file dialogs' record from the object's properties.
  const OPENFILENAMEW& PrepareFileDialog();
  // The hook's handlers; `dialog` is the file dialog itself.
  void FileDialogOpened();
  void FileDialogInitDone(HWND dialog);
  void FileDialogTypeChanged(HWND dialog, DWORD filterIndex);
  // The name with the picked type's extension; false when it stays as it is.
  bool NameForPickedType(wchar_t* name, uint32_t capacity);
  const FileTypeRecord* PickedType() const { return pickedType_; }

 private:
  bool RunFileDialog(FolderItemDialogResults* results);
  // The folder browser, owned by the owner pane's window when there is one.
  bool RunFolderBrowser(SubPane* owner, FolderItemDialogResults* results);
  void AppendSelection(FolderItemDialogResults* results);
  void CopySuggestedName();

  // The dialog's fields; the show keeps the dialog alive through the run.
  FolderItemDialogRecord* record_;
  OPENFILENAMEW open_ = {};
  MORVstring filter_;
  wchar_t fileBuffer_[kDialogFileBufferUnits] = {};
  std::wstring title_;
  std::wstring filterUnits_;
  std::wstring defaultExtension_;
  wchar_t initialDirectory_[kDialogShortPathUnits] = {};
  const FileTypeRecord* pickedType_ = nullptr;
  SimpleVector<const FileTypeRecord*> types_;
};

// The file dialogs' hook procedure (a trampoline to the handlers above).
UINT_PTR CALLBACK FileDialogHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Where the hook moves the dialog at its first move: set when it opens.
struct FileDialogPosition {
  bool pending = false;
  int32_t top = -1;
  int32_t left = -1;
};
FileDialogPosition& PendingFileDialogPosition();
