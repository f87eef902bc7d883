#include "files/items/FolderItemFactories.h"
#include "files/items/FolderItemImpWin32.h"
#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"

namespace {

RuntimeObject* NewChildFolderItem(RuntimeObject* item, StringRecord* name, bool resolve) {
  FolderItemImp* imp = CheckedImp(item);
  if (!imp) return nullptr;
  return NewFolderItemHolding(imp->Child(MORVstring(name), resolve ? kResolveAliases : 0),
                              item->classPtr);
}

RuntimeObject* NewItemFolderItem(RuntimeObject* item, int32_t index, bool resolve) {
  if (index < 1) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  FolderItemImp* imp = CheckedImp(item);
  if (!imp) return nullptr;
  return NewFolderItemHolding(imp->Item(index - 1, resolve ? kResolveAliases : 0), item->classPtr);
}

// Both implementations of a copy or move; a nil destination raises.
bool Transfer(RuntimeObject* item, RuntimeObject* destination, FolderItemImp** from,
              FolderItemImp** to) {
  if (!destination) {
    RaiseNilObjectException();
    return false;
  }
  *from = CheckedImp(item);
  *to = *from ? CheckedImp(destination, "destination->mImp") : nullptr;
  return *to != nullptr;
}

}  // namespace

QV_EXPORT RuntimeObject* FolderChild(RuntimeObject* item, StringRecord* name) {
  return NewChildFolderItem(item, name, true);
}
QV_EXPORT RuntimeObject* FolderTrueChild(RuntimeObject* item, StringRecord* name) {
  return NewChildFolderItem(item, name, false);
}
QV_EXPORT RuntimeObject* FolderItemItem(RuntimeObject* item, int32_t index) {
  return NewItemFolderItem(item, index, true);
}
QV_EXPORT RuntimeObject* FolderItemTrueItem(RuntimeObject* item, int32_t index) {
  return NewItemFolderItem(item, index, false);
}

QV_EXPORT bool FolderItemDelete(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp && imp->Delete();
}

QV_EXPORT bool FolderItemCreateAsFolder(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp && imp->CreateAsFolder();
}

QV_EXPORT void FolderItemLaunch(RuntimeObject* item, uint8_t activate) {
  if (FolderItemImp* imp = CheckedImp(item)) imp->Launch(MORVstring("", kEncodingASCII), activate);
}

QV_EXPORT void FolderItemLaunchWithParameters(RuntimeObject* item, StringRecord* parameters,
                                              uint8_t activate) {
  if (FolderItemImp* imp = CheckedImp(item)) imp->Launch(MORVstring(parameters), activate);
}

QV_EXPORT void FolderItemMoveFileTo(RuntimeObject* item, RuntimeObject* destination) {
  FolderItemImp *from, *to;
  if (Transfer(item, destination, &from, &to)) from->MoveTo(to);
}

QV_EXPORT void FolderItemCopyFileTo(RuntimeObject* item, RuntimeObject* destination) {
  FolderItemImp *from, *to;
  if (Transfer(item, destination, &from, &to)) from->CopyTo(to);
}

QV_EXPORT void FolderItemImpMakeFileExecutable(RuntimeObject* item) {
  if (FolderItemImp* imp = ReportedImp(item)) imp->MakeFileExecutable();
}

QV_EXPORT RuntimeObject* folderFindFolder(RuntimeObject* item, int32_t code) {
  return NewFolderItemHolding(NewSpecialFolderImp(code), item ? item->classPtr : nullptr);
}

QV_EXPORT StringRecord* FolderItemGetSaveInfo(RuntimeObject* item, RuntimeObject* relativeTo,
                                              int32_t mode) {
  FolderItemImp* imp = CheckedImp(item, "obj->mImp");
  if (!imp) return nullptr;
  FolderItemImp* base = relativeTo ? FolderItemImpOf(relativeTo) : nullptr;
  MORVstring data = imp->GetSaveInfo(base, mode);
  return MORVstring::FromBytes(data.DataPtr(), data.ByteLength(), kEncodingUndetermined).Detach();
}

// Relative data is found from the item it is asked of; absolute data needs
// no base.
QV_EXPORT RuntimeObject* FolderItemGetRelative(RuntimeObject* item, StringRecord* data) {
  if (!QV_CHECK_TEXT(item, "obj")) return nullptr;
  FolderItemImp* imp = FolderItemImpOf(item);
  if (!imp) {
    RaiseNilObjectException();
    return nullptr;
  }
  return NewFolderItemHolding(FolderItemImpWin32FromSaveInfo(imp, MORVstring(data)));
}

QV_EXPORT int32_t FolderItemGetLastError(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? imp->mLastError : 0;
}

QV_EXPORT void FolderItemSetLastError(RuntimeObject* item, int32_t code) {
  FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
  if (!imp) {
    RaiseNilObjectException();
    return;
  }
  imp->mLastError = code;
}
