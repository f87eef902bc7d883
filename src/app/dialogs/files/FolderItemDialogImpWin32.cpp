#include "app/dialogs/files/FolderItemDialogImpWin32.h"

#include <new>

#include "app/dialogs/files/FolderBrowser.h"
#include "app/panes/SubPane.h"
#include "app/windows/WindowList.h"
#include "files/objects/FolderItem.h"
#include "files/paths/WidePath.h"
#include "strings/encodings/WideText.h"

FolderItemDialogImp* NewFolderItemDialogImp(RuntimeObject* dialog) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record || record->kind == kBareFolderItemDialog) return nullptr;
  return new (std::nothrow) FolderItemDialogImpWin32(dialog);
}

FolderItemDialogImpWin32::FolderItemDialogImpWin32(RuntimeObject* dialog)
    : record_(FolderItemDialogOf(dialog)) {}

bool FolderItemDialogImpWin32::Run(SubPane* owner, FolderItemDialogResults* results) {
  switch (record_ ? record_->kind : kBareFolderItemDialog) {
    case kOpenFileDialog:
    case kSaveFileDialog:
      return RunFileDialog(results);
    case kSelectFolderDialog:
      return RunFolderBrowser(owner, results);
    default:
      return false;
  }
}

bool FolderItemDialogImpWin32::RunFolderBrowser(SubPane* owner, FolderItemDialogResults* results) {
  FolderBrowserOptions options;
  options.owner = owner ? owner->GetNativeHandle() : DialogOwnerWindow();
  options.prompt = MORVstring(record_->promptText);
  options.title = MORVstring(record_->title);
  options.okText = MORVstring(record_->actionButtonCaption);
  options.startFolder = Utf8FromWide(InitialDirectory());
  options.top = record_->top;
  options.left = record_->left;
  FolderBrowserRun run(options);
  MORVstring path = run.Show();
  return !path.IsEmpty() && AppendDialogResult(results, path);
}

const wchar_t* FolderItemDialogImpWin32::InitialDirectory() {
  initialDirectory_[0] = 0;
  RuntimeObject* folder = record_ ? record_->initialDirectory : nullptr;
  FolderItemImp* imp = folder ? FolderItemImpOf(folder) : nullptr;
  if (!imp) return initialDirectory_;
  WidePath path(imp->AbsolutePath());
  uint32_t units = path.size() < kDialogShortPathUnits ? path.size() : kDialogShortPathUnits - 1;
  wmemcpy(initialDirectory_, path.get(), units);
  initialDirectory_[units] = 0;
  return initialDirectory_;
}
