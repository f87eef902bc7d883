#include "files/objects/FileFolderItemExports.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "files/items/FolderItemFactories.h"
#include "files/objects/FileFolderItem.h"
#include "files/objects/FolderItem.h"
#include "files/objects/ItemStreams.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

using Imp = FolderItemImp;

FolderItemImp* ImpOf(RuntimeObject* item) {
  FolderItemImp** slot = FileFolderItemSlot(item);
  return slot ? *slot : nullptr;
}

// For the exports that need an implementation: its absence is reported.
FolderItemImp* RequiredImp(RuntimeObject* item) {
  FolderItemImp** slot = FileFolderItemSlot(item);
  if (slot && !*slot) AssertFailed(__FILE__, __LINE__, "entry.mImp", "", "");
  return slot ? *slot : nullptr;
}

template <typename R, R (Imp::*Op)(), R Neutral = R{}>
R Read(RuntimeObject* item) {
  FolderItemImp* imp = ImpOf(item);
  return imp ? (imp->*Op)() : Neutral;
}

template <MORVstring (Imp::*Op)()>
StringRecord* Text(RuntimeObject* item) {
  FolderItemImp* imp = ImpOf(item);
  return imp ? (imp->*Op)().Detach() : nullptr;
}

template <bool (Imp::*Op)(bool), bool Neutral = false>
bool Write(RuntimeObject* item, uint8_t value) {
  FolderItemImp* imp = ImpOf(item);
  return imp ? (imp->*Op)(value != 0) : Neutral;
}

ArrayObject* WrappedChildren(FolderItemImp* folder, bool resolve) {
  SimpleVector<FolderItemImp*> children;
  folder->AllItems(&children, resolve ? kResolveAliases : 0);
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, int32_t(children.Count()) - 1);
  for (uint32_t i = 0; i < children.Count(); ++i) {
    RuntimeObject* child = WrapFileFolderItem(children[i]);
    if (array) RuntimeDirectWriteObjectArray(array, int32_t(i), reinterpret_cast<uint32_t>(child));
    RuntimeUnlockObject(child);
  }
  return array;
}

// The implementations of both items of a copy or move; a nil destination is
// reported.
bool Transfer(RuntimeObject* item, RuntimeObject* destination, FolderItemImp** from,
              FolderItemImp** to) {
  *from = ImpOf(item);
  FolderItemImp** slot = *from ? FileFolderItemSlot(destination) : nullptr;
  *to = slot ? *slot : nullptr;
  return slot != nullptr;
}

}  // namespace

// Only native paths and saved info; a shortcut always stands for its target.
QV_EXPORT void QVFileFolderItemPathCtor(RuntimeObject* item, StringRecord* path, int32_t mode) {
  FolderItemImp** slot = FileFolderItemSlot(item);
  if (!slot) return;
  FolderItemImp* imp = mode == 3 ? FolderItemImpForPath(MORVstring(path), 3, true) : nullptr;
  if (!imp) {
    RaiseExceptionNamed("UnsupportedFormatException", 0,
                        "The path passed into new FolderItem was invalid");
    return;
  }
  delete *slot;
  *slot = imp;
}

QV_EXPORT void QVFileFolderItemCopyCtor(RuntimeObject* item, RuntimeObject* source) {
  FolderItemImp* imp = item && source ? ImpOf(source) : nullptr;
  FolderItemImp** slot = imp ? FileFolderItemSlot(item) : nullptr;
  if (!slot) {
    RaiseNilObjectException();
    return;
  }
  FolderItemImp* copy = imp->Clone();
  delete *slot;
  *slot = copy;
}

QV_EXPORT void QVFileFolderItemFinalize(RuntimeObject* item) {
  FolderItemImp** slot = item ? FileFolderItemSlot(item) : nullptr;
  if (!slot) return;
  delete *slot;
  *slot = nullptr;
}

QV_EXPORT int32_t QVFileFolderItemGetLastError(RuntimeObject* item) {
  FolderItemImp* imp = ImpOf(item);
  return imp ? imp->mLastError : 0;
}

QV_EXPORT StringRecord* QVFileFolderItemGetName(RuntimeObject* item) { return Text<&Imp::Name>(item); }
QV_EXPORT StringRecord* QVFileFolderItemGetDisplayName(RuntimeObject* item) {
  return Text<&Imp::DisplayName>(item);
}

QV_EXPORT StringRecord* QVFileFolderItemGetPath(RuntimeObject* item, int32_t kind) {
  switch (kind) {
    case 1:
      return Text<&Imp::ShellPath>(item);
    case 2:
      return Text<&Imp::URLPath>(item);
    default:
      return Text<&Imp::Path>(item);
  }
}

QV_EXPORT bool QVFileFolderItemGetExists(RuntimeObject* item) { return Read<bool, &Imp::Exists>(item); }
QV_EXPORT bool QVFileFolderItemGetExtensionVisible(RuntimeObject* item) {
  return Read<bool, &Imp::ExtensionVisible, true>(item);
}
QV_EXPORT bool QVFileFolderItemSetExtensionVisible(RuntimeObject* item, uint8_t visible) {
  return Write<&Imp::SetExtensionVisible, true>(item, visible);
}
QV_EXPORT bool QVFileFolderItemIsAlias(RuntimeObject* item) { return Read<bool, &Imp::IsAlias>(item); }
QV_EXPORT bool QVFileFolderItemIsDirectory(RuntimeObject* item) {
  return Read<bool, &Imp::IsDirectory>(item);
}
QV_EXPORT bool QVFileFolderItemIsReadable(RuntimeObject* item) {
  return Read<bool, &Imp::IsReadable>(item);
}
QV_EXPORT bool QVFileFolderItemIsWriteable(RuntimeObject* item) {
  return Read<bool, &Imp::IsWriteable>(item);
}
QV_EXPORT bool QVFileFolderItemGetLocked(RuntimeObject* item) { return Read<bool, &Imp::Locked>(item); }
QV_EXPORT bool QVFileFolderItemSetLocked(RuntimeObject* item, uint8_t locked) {
  return Write<&Imp::SetLocked>(item, locked);
}
QV_EXPORT bool QVFileFolderItemGetVisible(RuntimeObject* item) { return Read<bool, &Imp::Visible>(item); }
QV_EXPORT bool QVFileFolderItemSetVisible(RuntimeObject* item, uint8_t visible) {
  return Write<&Imp::SetVisible>(item, visible);
}
QV_EXPORT int64_t QVFileFolderItemGetSize(RuntimeObject* item) {
  return Read<int64_t, &Imp::Length>(item);
}
QV_EXPORT bool QVFileFolderItemSetSize(RuntimeObject* item, int64_t size) {
  FolderItemImp* imp = ImpOf(item);
  return imp && imp->SetLength(size);
}

// Implementations answer a new copy of a plain file too, so only a shortcut
// is resolved.
QV_EXPORT RuntimeObject* QVFileFolderItemGetOriginal(RuntimeObject* item) {
  FolderItemImp* imp = ImpOf(item);
  if (!imp) return nullptr;
  FolderItemImp* target = imp->IsAlias() ? imp->ResolveAlias(1) : nullptr;
  if (target && target != imp) return WrapFileFolderItem(target);
  RuntimeLockObject(item);
  return item;
}

QV_EXPORT RuntimeObject* QVFileFolderItemGetParent(RuntimeObject* item) {
  FolderItemImp* imp = ImpOf(item);
  return imp ? WrapFileFolderItem(imp->Parent()) : nullptr;
}

QV_EXPORT RuntimeObject* QVFileFolderItemChild(RuntimeObject* item, StringRecord* name,
                                               uint8_t resolve) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? WrapFileFolderItem(imp->Child(MORVstring(name), resolve ? kResolveAliases : 0))
             : nullptr;
}

QV_EXPORT ArrayObject* QVFileFolderItemItems(RuntimeObject* item, uint8_t resolve) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? WrappedChildren(imp, resolve != 0) : nullptr;
}

QV_EXPORT RuntimeObject* QVFileFolderItemGetIterator(RuntimeObject* item) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? NewFileFolderIterator(imp) : nullptr;
}

QV_EXPORT bool QVFileFolderItemCreateFolder(RuntimeObject* item) {
  return Read<bool, &Imp::CreateAsFolder>(item);
}
QV_EXPORT bool QVFileFolderItemDelete(RuntimeObject* item) { return Read<bool, &Imp::Delete>(item); }

QV_EXPORT bool QVFileFolderItemCopy(RuntimeObject* item, RuntimeObject* destination) {
  FolderItemImp *from, *to;
  return Transfer(item, destination, &from, &to) && from->CopyTo(to);
}

QV_EXPORT bool QVFileFolderItemMove(RuntimeObject* item, RuntimeObject* destination) {
  FolderItemImp *from, *to;
  return Transfer(item, destination, &from, &to) && from->MoveTo(to);
}

QV_EXPORT bool QVFileFolderItemRename(RuntimeObject* item, StringRecord* name) {
  FolderItemImp* imp = ImpOf(item);
  return imp && imp->Rename(MORVstring(name));
}

QV_EXPORT void QVFileFolderItemLaunch(RuntimeObject* item, StringRecord* parameters,
                                      uint8_t activate) {
  if (FolderItemImp* imp = ImpOf(item)) imp->Launch(MORVstring(parameters), activate != 0);
}

QV_EXPORT RuntimeObject* QVOpenTextFileFromFolderItem(RuntimeObject* item) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? OpenTextInputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* QVCreateTextFileFromFolderItem(RuntimeObject* item) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? CreateTextOutputStream(imp) : nullptr;
}

QV_EXPORT RuntimeObject* QVOpenBinaryFileFromFolderItem(RuntimeObject* item, uint8_t readWrite) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? OpenBinaryStream(imp, readWrite != 0) : nullptr;
}

QV_EXPORT RuntimeObject* QVCreateBinaryFileFromFolderItem(RuntimeObject* item,
                                                          StringRecord* fileType) {
  FolderItemImp* imp = RequiredImp(item);
  return imp ? CreateBinaryStream(imp, MORVstring(fileType)) : nullptr;
}

QV_EXPORT bool QVFileFolderItemIteratorMoveNext(RuntimeObject* iterator) {
  FolderChildIterator* walk = FileFolderIteratorOf(iterator);
  return walk && walk->MoveNext();
}

QV_EXPORT RuntimeObject* QVFileFolderItemIteratorValue(RuntimeObject* iterator) {
  FolderChildIterator* walk = FileFolderIteratorOf(iterator);
  FolderItemImp* current = walk ? walk->Current() : nullptr;
  return current ? WrapFileFolderItem(current->Clone()) : nullptr;
}
