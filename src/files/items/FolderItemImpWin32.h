#pragma once
#include "files/items/FolderItemImp.h"

// A file, folder, drive or share with a native Windows path, held as UTF-8
// without a trailing backslash (a drive root as "C:", a share as
// "\\server\share"). Every question asks the file system again.
class FolderItemImpWin32 : public FolderItemImp {
 public:
  // With makeAbsolute a relative path (the empty one included) is taken from
  // the application's base folder. *invalid (when given, initialised false by
  // the caller) is set when the path cannot name an item: its folder is
  // missing or its syntax is wrong.
  FolderItemImpWin32(const MORVstring& path, bool makeAbsolute, bool isVolume, bool* invalid);
  // Null when no memory can be had.
  static FolderItemImpWin32* Make(const MORVstring& path, bool makeAbsolute, bool isVolume,
                                  bool* invalid);

  FolderItemImp* Clone() override;
  bool Exists() override;
  bool IsAlias() override;
  bool IsDirectory() override;
  MORVstring Name() override;
  bool Rename(const MORVstring& newName) override;
  MORVstring AbsolutePath() override;
  bool ExtensionVisible() override;
  bool Visible() override;
  bool SetVisible(bool visible) override;
  bool Locked() override;
  bool SetLocked(bool locked) override;
  MORVstring GetSaveInfo(FolderItemImp* base, int32_t mode) override;
  MORVstring ShellPath() override;
  MORVstring URLPath() override;
  double CreationDate() override;
  bool SetCreationDate(double seconds) override;
  double ModificationDate() override;
  bool SetModificationDate(double seconds) override;
  int32_t Tag() override { return mTag; }
  bool SetTag(int32_t tag) override;
  bool IsReadable() override;
  bool IsWriteable() override;
  int64_t Length() override;
  StreamMechanism* OpenForRead(int32_t mode) override;
  StreamMechanism* OpenExclusive(int32_t mode) override;
  FolderItemImp* Parent() override;
  FolderItemImp* Child(const MORVstring& name, int32_t flags) override;
  void AllItems(SimpleVector<FolderItemImp*>* items, int32_t flags) override;
  int32_t Count() override;
  FolderItemImp* Item(int32_t index, int32_t flags) override;
  FolderItemImp* ResolveAlias(int32_t flags) override;
  bool CreateAsFolder() override;
  StreamMechanism* CreateAsFile(const MORVstring& fileType) override;
  bool Delete() override;
  bool CopyTo(FolderItemImp* destination) override;
  bool MoveTo(FolderItemImp* destination) override;
  bool Launch(const MORVstring& parameters, bool activate) override;
  bool MoveToTrash() override;
  // Replaces the path as given, without normalising it.
  virtual void SetPath(const MORVstring& path);

  const MORVstring& StoredPath() const { return mPath; }
  bool IsVolume() const { return mIsVolume; }
  bool IsRecycleBinEntry() const { return recycleBinEntry; }
  // An entry of the Recycle Bin: no children, nothing created in it.
  void MarkRecycleBinEntry() { recycleBinEntry = true; }

 protected:
  // An item with no path yet, for the saved-info reader.
  FolderItemImpWin32() = default;
  friend FolderItemImpWin32* FolderItemImpWin32FromSaveInfo(FolderItemImp* base,
                                                            const MORVstring& data);

  int32_t mTag = 0;
  MORVstring mPath;
  bool mIsVolume = false;
  bool recycleBinEntry = false;

 private:
  // A new implementation of a path inside this one; names that come from
  // the folder's own listing are already in their long form.
  FolderItemImp* ChildAt(const MORVstring& name, int32_t flags, bool listed);
  bool FileTimes(bool creation, double* seconds);
  bool StoreFileTime(bool creation, double seconds);
  bool CheckFileAccess(uint32_t desiredAccess);
  MORVstring ResolveShortcut(bool noResolve);
  // The mapped code of GetLastError, stored in mLastError; false.
  bool Failed();
};

// The saved-info reader (nil for data without the magic, or when no path
// can be chosen).
FolderItemImpWin32* FolderItemImpWin32FromSaveInfo(FolderItemImp* base, const MORVstring& data);

// Count and Item keep the last folders' listings, each holding its folder
// open to read its times: dropped before this process deletes, moves or
// renames an item.
void ForgetFolderListings();

// Tests set the clock that the kept listings compare a folder's times with
// (100 ns units since 1601), and may fix the times read, as on a file system
// whose clock did not move; nil gives both back.
struct FolderListingClock {
  uint64_t (*now)();
  bool (*folderTimes)(uint64_t* written, uint64_t* changed);  // nil: the folder's own
};
void SetFolderListingClock(const FolderListingClock* clock);
