#pragma once
// The rest of the library reaches files, folders and volumes through this header and FolderItemFactories.h.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"

class FolderChildIterator;

// Last-error codes every implementation keeps (other values are the Win32
// error code itself).
enum FolderItemError : int32_t {
  kFolderItemNoError = 0,
  kFolderItemNoDestination = 100,
  kFolderItemNotFound = 101,
  kFolderItemAccessDenied = 102,
  kFolderItemOutOfSpace = 103,
  kFolderItemInUse = 104,
  kFolderItemInvalidName = 105,
};

// Flags of Child, Item and NewIterator: resolve shortcuts to their targets.
constexpr int32_t kResolveAliases = 0x40;

// One file, folder, volume or special place on some file system. The slot
// order is shared with plugins and other subsystems. Every operation that
// returns an implementation or a back-end hands it to the caller; String
// arguments are borrowed; times are the classic Date's seconds. The base
// gives every operation a default, several of them complete algorithms over
// the others.
class FolderItemImp {
 public:
  FolderItemImp() = default;
  FolderItemImp(const FolderItemImp&) = delete;
  FolderItemImp& operator=(const FolderItemImp&) = delete;

  virtual ~FolderItemImp() = default;
  virtual FolderItemImp* Clone() = 0;
  virtual bool Exists() { return false; }
  virtual bool IsAlias() { return false; }
  virtual bool IsDirectory() { return false; }
  virtual bool IsInVirtualVolume() { return false; }
  virtual bool IsTrash() { return false; }
  virtual MORVstring Name() { return MORVstring(); }
  virtual bool Rename(const MORVstring& newName) { return false; }
  virtual MORVstring Path() { return AbsolutePath(); }
  virtual MORVstring AbsolutePath() { return Name(); }
  virtual MORVstring DisplayName() { return Name(); }
  virtual bool SetName(const MORVstring& name) { return Rename(name); }
  virtual bool ExtensionVisible() { return true; }
  virtual bool SetExtensionVisible(bool visible) { return false; }
  virtual int32_t Permissions() { return 0; }
  virtual bool SetPermissions(int32_t mask) { return false; }
  virtual bool SetOwner(const MORVstring& owner) { return false; }
  virtual MORVstring Owner() { return MORVstring(); }
  virtual bool SetGroup(const MORVstring& group) { return false; }
  virtual MORVstring Group() { return MORVstring(); }
  virtual bool Visible() { return true; }
  virtual bool SetVisible(bool visible) { return false; }
  virtual bool Locked() { return false; }
  virtual bool SetLocked(bool locked) { return false; }
  // Saved-info data for finding the item again (relative to base when given).
  virtual MORVstring GetSaveInfo(FolderItemImp* base, int32_t mode) { return MORVstring(); }
  virtual MORVstring ShellPath() { return AbsolutePath(); }
  virtual MORVstring URLPath() { return DefaultURLPath(); }
  virtual uint32_t MacType() { return kUnknownCode; }
  virtual bool SetMacType(uint32_t code) { return false; }
  virtual uint32_t MacCreator() { return kUnknownCode; }
  virtual bool SetMacCreator(uint32_t code) { return false; }
  virtual double CreationDate() { return 0.0; }
  virtual bool SetCreationDate(double seconds) { return false; }
  virtual double ModificationDate() { return CreationDate(); }
  virtual bool SetModificationDate(double seconds) { return false; }
  virtual int32_t VRefNum() { return 0; }
  virtual int32_t DirID() { return 0; }
  virtual int32_t Tag() { return -1; }
  virtual bool SetTag(int32_t tag) { return false; }
  virtual bool IsReadable() { return true; }
  virtual bool IsWriteable() { return IsWriteableProbe(); }
  virtual int64_t Length() { return 0; }
  virtual bool SetLength(int64_t length) { return false; }
  virtual int64_t ResourceForkLength() { return 0; }
  // Mode 1 reads, 3 reads and writes.
  virtual StreamMechanism* OpenForRead(int32_t mode) { return nullptr; }
  virtual StreamMechanism* OpenExclusive(int32_t mode) { return nullptr; }
  virtual FolderItemImp* Parent() { return nullptr; }
  // A named entry of this folder, existing or not.
  virtual FolderItemImp* Child(const MORVstring& name, int32_t flags) { return nullptr; }
  // Every entry of this folder, appended to items.
  virtual void AllItems(SimpleVector<FolderItemImp*>* items, int32_t flags) { DefaultAllItems(items, flags); }
  virtual FolderChildIterator* NewIterator(int32_t flags);
  virtual int32_t Count() { return 0; }
  // 0-based.
  virtual FolderItemImp* Item(int32_t index, int32_t flags) { return nullptr; }
  // The shortcut's target; the default answers this very object.
  virtual FolderItemImp* ResolveAlias(int32_t flags) { return this; }
  virtual void Reserved() {}
  virtual void MakeFileExecutable() {}
  virtual bool CreateAsFolder() { return false; }
  // Creates or truncates the file (the interface's CreateFile, a name that
  // windows.h takes as a macro).
  virtual StreamMechanism* CreateAsFile(const MORVstring& fileType) { return nullptr; }
  virtual bool Delete() { return false; }
  virtual bool DeleteAll() { return DefaultDeleteAll(); }
  virtual bool CopyTo(FolderItemImp* destination) { return StreamCopyTo(destination); }
  virtual bool MoveTo(FolderItemImp* destination);
  virtual bool Launch(const MORVstring& parameters, bool activate) { return false; }
  virtual bool MoveToTrash() { return false; }

  static constexpr uint32_t kUnknownCode = 0x3F3F3F3F;  // "????"

  int32_t mLastError = 0;

 protected:
  void DefaultAllItems(SimpleVector<FolderItemImp*>* items, int32_t flags);
  bool DefaultDeleteAll();
  // Copies the bytes through back-ends, into the destination folder under
  // this item's name when the destination is a folder.
  bool StreamCopyTo(FolderItemImp* destination);
  MORVstring DefaultURLPath();
  // Whether the file can be written, found by writing: an existing file gets
  // its first byte written back, a folder a test file made and deleted.
  bool IsWriteableProbe();
};

// Deletes an implementation that a resolving call may have answered with
// the very object it was asked (see ResolveAlias).
inline void DeleteUnlessSame(FolderItemImp* imp, FolderItemImp* other) {
  if (imp != other) delete imp;
}
