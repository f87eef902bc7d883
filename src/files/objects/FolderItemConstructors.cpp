#include <cstring>

#include <windows.h>

#include "files/items/FolderItemFactories.h"
#include "files/objects/FolderItemAccess.h"
#include "files/objects/FolderItemExports.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

void RaiseInvalidPath() {
  RaiseExceptionNamed("UnsupportedFormatException", 0, "The path passed into new FolderItem was invalid");
}

// Plugins pass the bytes that MORVpathFromFolderItem gave them (UTF-8) or
// that the system gave them (its code page): valid UTF-8 is read as UTF-8.
MORVstring PluginPathText(const char* path) {
  int n = int(std::strlen(path));
  bool utf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, n, nullptr, 0) > 0;
  return MORVstring::FromBytes(path, uint32_t(n), utf8 ? kEncodingUTF8 : SystemTextEncoding());
}

}  // namespace

QV_EXPORT void FolderItemPathCtorNoParams(RuntimeObject* item) {
  FolderItemImp** slot = QV_CHECK_TEXT(item, "entry") ? FolderItemImpSlot(item) : nullptr;
  if (!slot) return;
  delete *slot;
  bool invalid = false;
  *slot = FolderItemImpFromPath(MORVstring(), &invalid);
  if (invalid || !*slot) return;
  FolderItemImp* target = (*slot)->ResolveAlias(kResolveAliases);
  if (target && target != *slot) ReplaceFolderItemImp(item, target);
}

// The item keeps its implementation when the path names nothing.
QV_EXPORT void FolderItemPathCtor(RuntimeObject* item, StringRecord* path, int32_t mode) {
  if (!QV_CHECK_TEXT(item, "entry")) return;
  bool rejected = false;
  RuntimeObject* made = NewFolderItemForPath(MORVstring(path), mode, true, &rejected);
  if (!made) {
    if (!rejected) RaiseInvalidPath();
    return;
  }
  FolderItemImp** slot = FolderItemImpSlot(made);
  ReplaceFolderItemImp(item, *slot);
  *slot = nullptr;
  RuntimeUnlockObject(made);
}

QV_EXPORT void FolderItemCopyCtor(RuntimeObject* item, RuntimeObject* source) {
  FolderItemImp* imp = item && source ? FolderItemImpOf(source) : nullptr;
  if (!imp) {
    RaiseNilObjectException();
    return;
  }
  ReplaceFolderItemImp(item, imp->Clone());
}

// There are no file-system references on this platform.
QV_EXPORT RuntimeObject* FolderItemCreateFromFSRef(void* reference) {
  if (!reference) RaiseNilObjectException();
  return nullptr;
}

QV_EXPORT void FolderItemDestructor(RuntimeObject* item) {
  if (item) ReplaceFolderItemImp(item, nullptr);
}

QV_EXPORT RuntimeObject* RuntimeGetFolderItem(StringRecord* path, int32_t mode) {
  return NewFolderItemForPath(MORVstring(path), mode, true);
}

QV_EXPORT RuntimeObject* RuntimeGetTrueFolderItem(StringRecord* path, int32_t mode) {
  return NewFolderItemForPath(MORVstring(path), mode, false);
}

QV_EXPORT RuntimeObject* FolderItemFromPath(const char* path) {
  if (!path) return nullptr;
  RuntimeObject* item = ClassRefNewObject(FolderItemClassRef());
  if (item && SetFolderItemPath(item, PluginPathText(path), true)) return item;
  RuntimeUnlockObject(item);
  return nullptr;
}
