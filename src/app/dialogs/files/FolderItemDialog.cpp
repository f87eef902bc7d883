#include "app/dialogs/files/FolderItemDialog.h"

#include <cstddef>
#include <new>

#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "files/objects/FolderItem.h"

namespace {

constexpr uint32_t kObjectSize = sizeof(RuntimeObject) + sizeof(FolderItemDialogRecord);

uint8_t* DialogFields(RuntimeObject* dialog) {
  return reinterpret_cast<uint8_t*>(FolderItemDialogOf(dialog));
}

#define QV_DIALOG_FIELD(field) static_cast<uint32_t>(offsetof(FolderItemDialogRecord, field))

void SetKind(RuntimeObject* dialog, int32_t kind) {
  if (FolderItemDialogRecord* record = FolderItemDialogOf(dialog)) record->kind = kind;
}

void ReleaseResults(FolderItemDialogResults* results) {
  if (!results) return;
  for (uint32_t i = 0; i < results->Count(); ++i) RuntimeUnlockObject((*results)[i]);
  results->SetCapacity(0);
}

RuntimeObject* ResultAt(FolderItemDialogRecord* record, uint32_t index) {
  FolderItemDialogResults* results = record ? record->results : nullptr;
  if (!results || index >= results->Count()) return nullptr;
  RuntimeObject* item = (*results)[index];
  RuntimeLockObject(item);
  return item;
}

}  // namespace

ClassRef* OpenDialogClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "OpenDialog");
}
ClassRef* SaveAsDialogClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "SaveAsDialog");
}
ClassRef* SelectFolderDialogClassRef() {
  static ClassRef ref;
  return NamedClassRef(&ref, "SelectFolderDialog");
}

RuntimeObject* NewObjectFromClassRef(ClassRef* ref) {
  RuntimeClass* cls = ref ? ResolveClassRef(ref) : nullptr;
  return QV_CHECK_TEXT(cls, "defn") ? RuntimeNewObject(cls) : nullptr;
}

FolderItemDialogRecord* FolderItemDialogOf(RuntimeObject* dialog) {
  if (!dialog || !dialog->classPtr || dialog->classPtr->size < kObjectSize) return nullptr;
  return reinterpret_cast<FolderItemDialogRecord*>(dialog + 1);
}

RuntimeObject* ShowFolderItemDialog(RuntimeObject* dialog, SubPane* owner, FolderItemDialogImp* imp) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record) {
    delete imp;
    if (!dialog) RaiseNilObjectException();
    return nullptr;
  }
  // The run may let the program release the dialog from an event.
  RuntimeLockObject(dialog);
  ReleaseResults(record->results);
  if (imp && record->results) imp->Run(owner, record->results);
  delete imp;
  RuntimeObject* first = ResultAt(record, 0);
  RuntimeUnlockObject(dialog);
  return first;
}

bool AppendDialogResult(FolderItemDialogResults* results, const MORVstring& path) {
  RuntimeObject* item = results ? NewFolderItemForPath(path, 0, true) : nullptr;
  if (!item) return false;
  if (results->Append(item)) return true;
  RuntimeUnlockObject(item);
  return false;
}

QV_EXPORT void FolderItemDialogInitializer(RuntimeObject* dialog) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record || record->kind != 0) return;
  record->kind = kBareFolderItemDialog;
  record->top = -1;
  record->left = -1;
  record->results = new (std::nothrow) FolderItemDialogResults;
  record->multiSelect = 0;
}

QV_EXPORT void OpenDialogInitializer(RuntimeObject* dialog) { SetKind(dialog, kOpenFileDialog); }
QV_EXPORT void SaveAsDialogInitializer(RuntimeObject* dialog) { SetKind(dialog, kSaveFileDialog); }
QV_EXPORT void SelectFolderDialogInitializer(RuntimeObject* dialog) {
  SetKind(dialog, kSelectFolderDialog);
}

QV_EXPORT void FolderItemDialogFinalizer(RuntimeObject* dialog) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record) return;
  RuntimeUnlockObject(record->initialDirectory);
  record->initialDirectory = nullptr;
  for (StringRecord** text : {&record->title, &record->actionButtonCaption, &record->cancelButtonCaption,
                              &record->suggestedFileName, &record->promptText, &record->filter}) {
    StringRelease(*text);
    *text = nullptr;
  }
  ReleaseResults(record->results);
  delete record->results;
  record->results = nullptr;
}

QV_EXPORT int32_t FolderItemDialogTopGetter(RuntimeObject* dialog) {
  return IntegerGetter<DialogFields, QV_DIALOG_FIELD(top)>(dialog);
}
QV_EXPORT void FolderItemDialogTopSetter(RuntimeObject* dialog, int32_t unread, int32_t value) {
  IntegerSetter<DialogFields, QV_DIALOG_FIELD(top)>(dialog, unread, value);
}
QV_EXPORT int32_t FolderItemDialogLeftGetter(RuntimeObject* dialog) {
  return IntegerGetter<DialogFields, QV_DIALOG_FIELD(left)>(dialog);
}
QV_EXPORT void FolderItemDialogLeftSetter(RuntimeObject* dialog, int32_t unread, int32_t value) {
  IntegerSetter<DialogFields, QV_DIALOG_FIELD(left)>(dialog, unread, value);
}

#define QV_DIALOG_STRING(Name, field)                                                          \
  QV_EXPORT StringRecord* FolderItemDialog##Name##Getter(RuntimeObject* dialog) {              \
    return StringGetter<DialogFields, QV_DIALOG_FIELD(field)>(dialog);                         \
  }                                                                                            \
  QV_EXPORT void FolderItemDialog##Name##Setter(RuntimeObject* dialog, int32_t unread,         \
                                                StringRecord* value) {                         \
    StringSetter<DialogFields, QV_DIALOG_FIELD(field)>(dialog, unread, value);                 \
  }
QV_DIALOG_STRING(Title, title)
QV_DIALOG_STRING(ActionButtonCaption, actionButtonCaption)
QV_DIALOG_STRING(CancelButtonCaption, cancelButtonCaption)
QV_DIALOG_STRING(SuggestedFileName, suggestedFileName)
QV_DIALOG_STRING(PromptText, promptText)
QV_DIALOG_STRING(Filter, filter)

QV_EXPORT RuntimeObject* FolderItemDialogInitialDirectoryGetter(RuntimeObject* dialog) {
  return ObjectGetter<DialogFields, QV_DIALOG_FIELD(initialDirectory)>(dialog);
}
QV_EXPORT void FolderItemDialogInitialDirectorySetter(RuntimeObject* dialog, int32_t unread,
                                                      RuntimeObject* folder) {
  ObjectSetter<DialogFields, QV_DIALOG_FIELD(initialDirectory)>(dialog, unread, folder);
}

QV_EXPORT uint8_t OpenDialogMultiSelectGet(RuntimeObject* dialog) {
  return BooleanGetter<DialogFields, QV_DIALOG_FIELD(multiSelect)>(dialog);
}
QV_EXPORT void OpenDialogMultiSelectSet(RuntimeObject* dialog, int32_t unread, uint8_t value) {
  BooleanSetter<DialogFields, QV_DIALOG_FIELD(multiSelect)>(dialog, unread, value);
}

QV_EXPORT RuntimeObject* FolderItemDialogResultGetter(RuntimeObject* dialog) {
  return ResultAt(FolderItemDialogOf(dialog), 0);
}

QV_EXPORT int32_t OpenDialogCount(RuntimeObject* dialog) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  return record && record->results ? static_cast<int32_t>(record->results->Count()) : 0;
}

QV_EXPORT RuntimeObject* OpenDialogItem(RuntimeObject* dialog, int32_t index) {
  FolderItemDialogRecord* record = FolderItemDialogOf(dialog);
  if (!record) {
    RaiseNilObjectException();
    return nullptr;
  }
  if (index < 0 || index >= OpenDialogCount(dialog)) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return ResultAt(record, static_cast<uint32_t>(index));
}

QV_EXPORT RuntimeObject* FolderItemDialogShowModal(RuntimeObject* dialog) {
  return ShowFolderItemDialog(dialog, nullptr, NewFolderItemDialogImp(dialog));
}

QV_EXPORT RuntimeObject* FolderItemDialogShowWithin(RuntimeObject* dialog, RuntimeObject* window) {
  SubPane* owner = window ? OpenPaneOf(window) : nullptr;
  return ShowFolderItemDialog(dialog, owner, NewFolderItemDialogImp(dialog));
}
