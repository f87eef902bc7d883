#pragma once
// The platform run of one show of a dialog object; its parts are tested
// through this header.
// The library's headers come first: the shell header defines "interface",
// which names a field of the class records.
#include "core/objects/RuntimeClass.h"
#include "files/dialogs/DialogSelection.h"
#include "files/dialogs/FolderItemDialog.h"
#include "files/filetypes/FileTypeRegistry.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <string>

// Units of the start-folder and of the file-name box buffers.
constexpr uint32_t kDialogShortPathUnits = 260;

class FolderItemDialogImpWin32 : public FolderItemDialogImp {
 public:
  explicit FolderItemDialogImpWin32(RuntimeObject* dialog);

  bool Run(SubPane* owner, FolderItemDialogResults* results) override;

  FolderItemDialogRecord* Record() const { return record_; }
  // The start folder's absolute path, cut to 259 units; empty without one.
  const wchar_t* InitialDirectory();

 private:
  RuntimeObject* dialog_;  // not referenced: it outlives the run
  FolderItemDialogRecord* record_;
  OPENFILENAMEW open_ = {};
  BROWSEINFOW browse_ = {};
  MORVstring filter_;
  wchar_t fileBuffer_[kDialogFileBufferUnits] = {};
  std::wstring title_;
  std::wstring filterUnits_;
  std::wstring defaultExtension_;
  std::wstring prompt_;
  wchar_t initialDirectory_[kDialogShortPathUnits] = {};
  const FileTypeRecord* pickedType_ = nullptr;
  SimpleVector<const FileTypeRecord*> types_;
};
