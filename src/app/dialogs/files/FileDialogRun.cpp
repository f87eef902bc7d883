// The open and save dialogs of comdlg32: their record, the hook and the
// selection they leave.
#include "app/dialogs/files/FolderItemDialogImpWin32.h"
#include "app/windows/WindowList.h"
#include "core/win32/ApplicationInstance.h"
#include "files/filetypes/FileTypes.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr DWORD kOpenFlags = 0x88182C;  // sizing, explorer, paths and files must exist, hook
constexpr DWORD kMultiSelectFlag = 0x200;
constexpr DWORD kSaveFlags = 0x88082E;  // the same with an overwrite prompt, not file-must-exist
constexpr UINT kKeepSizeAndOrder = SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER;

FolderItemDialogImpWin32* ImpOf(const OPENFILENAMEW* record) {
  return record ? reinterpret_cast<FolderItemDialogImpWin32*>(record->lCustData) : nullptr;
}

bool IsEmpty(StringRecord* text) { return MORVstring(text).IsEmpty(); }

void SetControlText(HWND dialog, int control, StringRecord* text) {
  std::wstring units = WideOf(MORVstring(text));
  SendMessageW(dialog, CDM_SETCONTROLTEXT, control, reinterpret_cast<LPARAM>(units.c_str()));
}

void MoveToPendingPosition(HWND dialog) {
  FileDialogPosition& position = PendingFileDialogPosition();
  if (!position.pending || (position.top == -1 && position.left == -1)) return;
  position.pending = false;
  SetWindowPos(dialog, nullptr, position.left, position.top, 0, 0, kKeepSizeAndOrder);
}

// Only the dialog's own notifications carry the record; those of its controls
// are shorter.
void Notified(HWND dialog, const NMHDR* header) {
  if (!header || (header->code != CDN_INITDONE && header->code != CDN_TYPECHANGE)) return;
  const OFNOTIFYW* note = reinterpret_cast<const OFNOTIFYW*>(header);
  FolderItemDialogImpWin32* imp = ImpOf(note->lpOFN);
  if (!imp) return;
  if (header->code == CDN_INITDONE) imp->FileDialogInitDone(dialog);
  else imp->FileDialogTypeChanged(dialog, note->lpOFN->nFilterIndex);
}

}  // namespace

FileDialogPosition& PendingFileDialogPosition() {
  static FileDialogPosition position;
  return position;
}

UINT_PTR CALLBACK FileDialogHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      if (FolderItemDialogImpWin32* imp = ImpOf(reinterpret_cast<OPENFILENAMEW*>(lParam)))
        imp->FileDialogOpened();
      break;
    case WM_WINDOWPOSCHANGING:
      MoveToPendingPosition(GetParent(child));
      break;
    case WM_NOTIFY:
      Notified(GetParent(child), reinterpret_cast<const NMHDR*>(lParam));
      break;
  }
  return 0;
}

const OPENFILENAMEW& FolderItemDialogImpWin32::PrepareFileDialog() {
  title_.clear();
  filterUnits_.clear();
  defaultExtension_.clear();
  pickedType_ = nullptr;
  types_.SetCapacity(0);
  if (record_->filter) FileTypeListFromNames(&types_, MORVstring(record_->filter));
  MORVstring extension;
  filter_ = BuildFileDialogFilter(MORVstring(record_->filter), &extension);
  open_ = OPENFILENAMEW{};
  open_.lStructSize = sizeof(OPENFILENAMEW);
  open_.hwndOwner = DialogOwnerWindow();
  open_.hInstance = ApplicationInstance();
  if (!filter_.IsEmpty()) {
    filterUnits_ = WideOf(filter_);
    filterUnits_.push_back(0);
    open_.lpstrFilter = filterUnits_.c_str();
  }
  CopySuggestedName();
  open_.lpstrFile = fileBuffer_;
  open_.nMaxFile = kDialogFileBufferUnits;
  if (record_->initialDirectory) open_.lpstrInitialDir = InitialDirectory();
  if (record_->title) {
    title_ = WideOf(MORVstring(record_->title));
    open_.lpstrTitle = title_.c_str();
  }
  open_.Flags = record_->kind == kSaveFileDialog ? kSaveFlags
                : record_->multiSelect           ? kOpenFlags | kMultiSelectFlag
                                                 : kOpenFlags;
  if (!extension.IsEmpty()) {
    defaultExtension_ = WideOf(extension);
    open_.lpstrDefExt = defaultExtension_.c_str();
  }
  open_.lCustData = reinterpret_cast<LPARAM>(this);
  open_.lpfnHook = FileDialogHook;
  return open_;
}

// Line breaks go; a name of 260 units or more keeps its first 259, never half
// of a surrogate pair.
void FolderItemDialogImpWin32::CopySuggestedName() {
  std::wstring name;
  for (wchar_t unit : WideOf(MORVstring(record_->suggestedFileName)))
    if (unit != L'\r' && unit != L'\n') name.push_back(unit);
  if (name.size() >= kDialogShortPathUnits) {
    name.resize(kDialogShortPathUnits - 1);
    if (name.back() >= 0xD800 && name.back() < 0xDC00) name.pop_back();
  }
  wmemset(fileBuffer_, 0, kDialogFileBufferUnits);
  wmemcpy(fileBuffer_, name.data(), name.size());
}

void FolderItemDialogImpWin32::FileDialogOpened() {
  FileDialogPosition& position = PendingFileDialogPosition();
  position.pending = true;
  position.top = record_->top;
  position.left = record_->left;
}

void FolderItemDialogImpWin32::FileDialogInitDone(HWND dialog) {
  if (!IsEmpty(record_->actionButtonCaption)) SetControlText(dialog, IDOK, record_->actionButtonCaption);
  if (!IsEmpty(record_->cancelButtonCaption)) SetControlText(dialog, IDCANCEL, record_->cancelButtonCaption);
}

void FolderItemDialogImpWin32::FileDialogTypeChanged(HWND dialog, DWORD filterIndex) {
  if (filterIndex >= 1 && filterIndex <= types_.Count()) pickedType_ = types_[filterIndex - 1];
  if (record_->kind != kSaveFileDialog) return;
  wchar_t name[kDialogShortPathUnits] = {};
  LRESULT units = SendMessageW(dialog, CDM_GETSPEC, kDialogShortPathUnits, reinterpret_cast<LPARAM>(name));
  if (units <= 0 || !NameForPickedType(name, kDialogShortPathUnits)) return;
  int box = GetDlgItem(dialog, kFileNameEditId) ? kFileNameEditId : kFileNameBoxId;
  SendMessageW(dialog, CDM_SETCONTROLTEXT, box, reinterpret_cast<LPARAM>(name));
}

bool FolderItemDialogImpWin32::NameForPickedType(wchar_t* name, uint32_t capacity) {
  if (!pickedType_ || capacity == 0) return false;
  name[capacity - 1] = 0;
  std::wstring extension = WideOf(FileTypePrimaryExtension(*pickedType_));
  uint32_t length = static_cast<uint32_t>(wcslen(name));
  auto* units = reinterpret_cast<char16_t*>(name);
  auto* ext = reinterpret_cast<const char16_t*>(extension.c_str());
  uint32_t extLength = static_cast<uint32_t>(extension.size());
  if (!ApplyFileExtension(units, &length, capacity - 1, ext, extLength, ext, extLength)) return false;
  name[length] = 0;
  return true;
}

bool FolderItemDialogImpWin32::RunFileDialog(FolderItemDialogResults* results) {
  PrepareFileDialog();
  BOOL chosen = record_->kind == kSaveFileDialog ? GetSaveFileNameW(&open_) : GetOpenFileNameW(&open_);
  PendingFileDialogPosition().pending = false;
  types_.SetCapacity(0);
  if (!chosen) return false;
  AppendSelection(results);
  return true;
}

void FolderItemDialogImpWin32::AppendSelection(FolderItemDialogResults* results) {
  bool multiple = record_->kind == kOpenFileDialog && record_->multiSelect;
  DialogSelection selection(reinterpret_cast<const uint16_t*>(fileBuffer_), kDialogFileBufferUnits, multiple);
  DialogSelectionPath piece;
  uint16_t path[kDialogPathMaxUnits];
  while (selection.Next(&piece)) {
    uint32_t units = JoinDialogSelectionPath(piece, path, kDialogPathMaxUnits);
    if (units) AppendDialogResult(results, Utf8FromWide(reinterpret_cast<const wchar_t*>(path), units));
  }
}
