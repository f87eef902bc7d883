#include "files/objects/FolderItem.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/ObjectGlue.h"
#include "files/items/FolderItemFactories.h"
#include "files/items/FolderItemImpWin32.h"
#include "strings/classic/StringDerivations.h"

namespace {

void ConstructFolderItem(RuntimeObject* object) {
  OwnNativeData<FolderItemData>(object)->imp = nullptr;
}

void DestructFolderItem(RuntimeObject* object) {
  FolderItemData* data = OwnNativeData<FolderItemData>(object);
  delete data->imp;
  data->imp = nullptr;
}

const GlueOperations kFolderItemOperations = {ConstructFolderItem, DestructFolderItem};
GlueDecl gFolderItemDecl{&kFolderItemOperations,
                         nullptr,
                         sizeof(FolderItemData),
                         4,
                         "FolderItem",
                         nullptr,
                         0,
                         nullptr,
                         nullptr};

void LinkFolderItemDescriptor() { LinkGlueDecl(&gFolderItemDecl); }
StartupRegistration gFolderItemDescriptor QV_STARTUP(FileDescriptors){LinkFolderItemDescriptor};

bool IsAbsoluteShellPath(const MORVstring& utf8) {
  const uint8_t* p = utf8.DataPtr();
  uint32_t n = utf8.ByteLength();
  return n >= 2 && (p[1] == ':' || (p[0] == '\\' && p[1] == '\\'));
}

// A shortcut gives way to its target; an implementation that cannot resolve
// stays.
FolderItemImp* Resolved(FolderItemImp* imp, bool resolve) {
  FolderItemImp* target = imp && resolve ? imp->ResolveAlias(kResolveAliases) : nullptr;
  if (!target || target == imp) return imp;
  delete imp;
  return target;
}

// Nil for a path that names no place a file could be.
FolderItemImp* NativePathImp(const MORVstring& path, bool resolve) {
  bool invalid = false;
  FolderItemImp* imp = FolderItemImpFromPath(path, &invalid);
  if (!invalid) return Resolved(imp, resolve);
  delete imp;
  return nullptr;
}

FolderItemImp* ShellPathImp(const MORVstring& path, bool* rejected) {
  MORVstring utf8 = StringToUtf8(path);
  if (!IsAbsoluteShellPath(utf8)) {
    if (rejected) *rejected = true;
    RaiseExceptionNamed("UnsupportedFormatException", 0,
                        "Passing non-absolute shell paths is not currently supported");
    return nullptr;
  }
  return PathTextIsValid(utf8) ? FolderItemImpFromShellPath(utf8) : nullptr;
}

FolderItemImp* UnresolvedImp(const MORVstring& path, int32_t mode, bool* rejected) {
  switch (mode) {
    case 1:
      return ShellPathImp(path, rejected);
    case 2:
      return PathTextIsValid(path) ? FolderItemImpFromURL(path) : nullptr;
    case 3:
      return PathTextIsValid(path) ? FolderItemImpFromPath(path) : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

ClassRef* FolderItemClassRef() {
  static ClassRef ref{MORVstring("FolderItem", kEncodingASCII)};
  return &ref;
}

// Saved info is recognised in the text as given: it is binary data that no
// conversion may touch.
FolderItemImp* FolderItemImpForPath(const MORVstring& path, int32_t mode, bool resolve,
                                    bool* rejected) {
  if ((mode == 0 || mode == 3) && IsSavedInfo(path))
    return Resolved(FolderItemImpFromSaveInfo(path), resolve);
  if (mode == 0) return PathTextIsValid(path) ? NativePathImp(path, resolve) : nullptr;
  return Resolved(UnresolvedImp(path, mode, rejected), resolve);
}

RuntimeObject* NewFolderItemForPath(const MORVstring& path, int32_t mode, bool resolve,
                                    bool* rejected) {
  return NewFolderItemHolding(FolderItemImpForPath(path, mode, resolve, rejected));
}

bool SetFolderItemPath(RuntimeObject* item, const MORVstring& path, bool resolve) {
  FolderItemImp** slot = QV_CHECK_TEXT(item, "entry") ? FolderItemImpSlot(item) : nullptr;
  if (!slot) return false;
  delete *slot;
  *slot = NativePathImp(path, resolve);
  return *slot != nullptr;
}

bool PathTextIsValid(const MORVstring& path) {
  MORVstring utf8 = StringToUtf8(path);
  const uint8_t* bytes = utf8.DataPtr();
  for (uint32_t i = 0; i < utf8.ByteLength(); ++i)
    if (bytes[i] == 0) return false;
  return true;
}

RuntimeObject* NewFolderItemHolding(FolderItemImp* imp, RuntimeClass* cls) {
  if (!imp) return nullptr;
  RuntimeObject* item = cls ? RuntimeNewObject(cls) : ClassRefNewObject(FolderItemClassRef());
  FolderItemImp** slot = item ? FolderItemImpSlot(item) : nullptr;
  if (!slot) {
    delete imp;
    RuntimeUnlockObject(item);
    return nullptr;
  }
  delete *slot;
  *slot = imp;
  return item;
}

RuntimeObject* FolderItemForWin32Path(const MORVstring& path) {
  return NewFolderItemHolding(FolderItemImpWin32::Make(path, false, false, nullptr));
}

FolderItemImp** FolderItemImpSlot(RuntimeObject* folderItem) {
  FolderItemData* data = GlueDataOf<FolderItemData>(&gFolderItemDecl, folderItem);
  return data ? &data->imp : nullptr;
}

FolderItemImp* FolderItemImpOf(RuntimeObject* folderItem) {
  FolderItemImp** slot = FolderItemImpSlot(folderItem);
  return slot ? *slot : nullptr;
}

void ReplaceFolderItemImp(RuntimeObject* folderItem, FolderItemImp* imp) {
  FolderItemImp** slot = FolderItemImpSlot(folderItem);
  if (!slot) {
    delete imp;
    return;
  }
  if (*slot != imp) delete *slot;
  *slot = imp;
}
