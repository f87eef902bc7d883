/*
 * Opens, walks, deletes and describes registry keys on behalf of runtime objects, each of which
 * owns one RegKey through a pointer in its fields. The constructors fully open a key before it
 * replaces the held one, and navigation wraps each newly opened key in another item. Reads go
 * through RegistryItemKey, which stands in a closed key when the pointer is null.
 */
#include "files/registry/RegistryItem.h"

#include <new>

#include "core/exceptions/Raise.h"
#include "files/registry/RegistryItemKey.h"
#include "files/system/SystemRecords.h"

namespace {

// Returns the pointer by reference so that callers can replace or clear it in place. The item must
// not be null; callers test that first.
RegKey*& KeySlot(RuntimeObject* item) { return SystemFieldsOf<RegistryItemFields>(item)->mRegItem; }

// Takes over the key into a new item of the item's own class, so subclasses
// make their own kind; the constructor is not run.
RuntimeObject* NewItemLike(RuntimeObject* item, RegKey* key) {
  // Parent gives null for a root key, so asking for the parent of HKEY_CURRENT_USER raises the
  // same error as a failed open.
  if (!key) {
    RaiseRegistryAccessError();
    return nullptr;
  }
  RuntimeObject* made = RuntimeNewObject(item->classPtr);
  if (!made) {
    // Nothing owns the key until it is stored in the new item, so it would leak here otherwise.
    delete key;
    return nullptr;
  }
  KeySlot(made) = key;
  return made;
}

}  // namespace

const RegKey& RegistryItemKey(RuntimeObject* item) {
  // One closed key is shared by all items without a key of their own; it is const and holds no
  // handle, so sharing it carries no state between them.
  static const RegKey closed;
  RegKey* key = item ? KeySlot(item) : nullptr;
  return key ? *key : closed;
}

void RaiseRegistryAccessError() { RaiseExceptionNamed("RegistryAccessErrorException", 0, nullptr); }

QV_EXPORT void RegistryItemPathCtor(RuntimeObject* item, StringRecord* path, bool create) {
  if (!item) {
    RaiseNilObjectException();
    return;
  }
  RegKey* key = new (std::nothrow) RegKey;
  if (!key || !key->Open(MORVstring(path), create)) {
    delete key;
    RaiseRegistryAccessError();
    return;
  }
  // Reached only after a successful open: a failed one leaves the item's former key in place.
  delete KeySlot(item);
  KeySlot(item) = key;
}

QV_EXPORT void RegistryItemCopyCtor(RuntimeObject* item, RuntimeObject* source) {
  if (!item || !source) {
    RaiseNilObjectException();
    return;
  }
  // The copy has its own handle, so destroying either item leaves the other's key open.
  RegKey* key = RegKey::Copy(RegistryItemKey(source));
  if (!key) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return;
  }
  delete KeySlot(item);
  KeySlot(item) = key;
}

QV_EXPORT void RegistryItemDestructor(RuntimeObject* item) {
  if (!item) return;
  delete KeySlot(item);
  // Clearing the pointer keeps a repeated call from deleting the key twice.
  KeySlot(item) = nullptr;
}

QV_EXPORT RuntimeObject* RegistryParentGetter(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return NewItemLike(item, RegistryItemKey(item).Parent());
}

QV_EXPORT RuntimeObject* RegistryItemAddFolder(RuntimeObject* item, StringRecord* name) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return NewItemLike(item, RegistryItemKey(item).CreateSubkey(MORVstring(name)));
}

QV_EXPORT RuntimeObject* RegistryItemChild(RuntimeObject* item, StringRecord* name) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return NewItemLike(item, RegistryItemKey(item).OpenSubkey(MORVstring(name)));
}

QV_EXPORT RuntimeObject* RegistryItemItem(RuntimeObject* item, int32_t index) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  const RegKey& key = RegistryItemKey(item);
  // With three sub-keys, 0 to 2 pass, while 3 and -1 raise.
  if (index < 0 || static_cast<uint32_t>(index) >= key.SubkeyCount()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return NewItemLike(item, key.OpenSubkey(key.SubkeyName(index)));
}

QV_EXPORT void RegistryItemDelete(RuntimeObject* item, StringRecord* name) {
  if (!item) {
    RaiseNilObjectException();
    return;
  }
  const RegKey& key = RegistryItemKey(item);
  MORVstring wanted(name);
  // A value takes precedence over a sub-key of the same name; the tree is tried only when no value
  // was deleted.
  if (!key.DeleteValue(wanted)) key.DeleteTree(wanted);
}

QV_EXPORT int32_t RegistryItemKeyCountGetter(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return 0;
  }
  return static_cast<int32_t>(RegistryItemKey(item).ValueCount());
}

QV_EXPORT int32_t RegistryItemFolderCountGetter(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return 0;
  }
  return static_cast<int32_t>(RegistryItemKey(item).SubkeyCount());
}

QV_EXPORT StringRecord* RegistryItemPathGetter(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  // The path remains a member of the key, so the caller needs a reference of its own.
  return RegistryItemKey(item).FullPath().RetainGet();
}

QV_EXPORT StringRecord* RegistryItemNameGetter(RuntimeObject* item, int32_t index) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return RegistryItemKey(item).ValueName(index).Detach();
}
