#pragma once
// FolderItem objects reach the folders and files inside a virtual volume
// through this header.
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"
#include "files/volumes/VHFS.h"

// One item of a volume: the child of that name of a folder (or, with the
// self flag, the folder itself), looked up again at every operation, so it
// may name something not made yet. Parents are given out at most as many
// times, up the chain, as the volume has files, so no walk up a damaged
// volume's tree loops. Each holds a reference to the
// VirtualVolume object, and so does every stream it opens. An operation on
// a damaged volume leaves VFSCore::kCorruptError in mLastError.
class FolderItemImpVirtual : public FolderItemImp {
 public:
  // The volume object's root; null when it holds no volume.
  static FolderItemImpVirtual* ForRoot(RuntimeObject* volumeObject);
  ~FolderItemImpVirtual() override;

  FolderItemImp* Clone() override;
  bool Exists() override { return Resolve().type != 0; }
  bool IsAlias() override { return false; }
  bool IsDirectory() override { return Resolve().type == VHFS::kFolderType; }
  bool IsInVirtualVolume() override { return true; }
  MORVstring Name() override { return name_; }
  bool Rename(const MORVstring& newName) override;
  // "/" for the root, else "/" then the names below it joined by "/".
  MORVstring AbsolutePath() override;
  bool ExtensionVisible() override { return true; }
  bool Visible() override { return true; }
  bool SetVisible(bool) override { return false; }
  bool Locked() override { return false; }
  bool IsReadable() override { return true; }
  uint32_t MacType() override;
  bool SetMacType(uint32_t code) override;
  double CreationDate() override;
  bool SetCreationDate(double seconds) override;
  double ModificationDate() override;
  bool SetModificationDate(double seconds) override;
  int32_t DirID() override;
  int64_t Length() override;
  bool SetLength(int64_t length) override;
  // The mode is not used: the stream reads and writes.
  StreamMechanism* OpenForRead(int32_t mode) override;
  FolderItemImp* Parent() override;
  FolderItemImp* Child(const MORVstring& name, int32_t flags) override;
  int32_t Count() override;
  FolderItemImp* Item(int32_t index, int32_t flags) override;
  bool CreateAsFolder() override;
  // The file type is not used: new files have the type "????".
  StreamMechanism* CreateAsFile(const MORVstring& fileType) override;
  bool Delete() override;
  bool MoveTo(FolderItemImp* destination) override;
  bool MoveToTrash() override { return false; }

  RuntimeObject* VolumeObject() const { return volumeObject_; }

 private:
  FolderItemImpVirtual(RuntimeObject* volumeObject, const MORVstring& name,
                       const VolumeItemRef& ref, bool self, uint32_t climbs);
  // The number of files the volume ever had.
  static uint32_t ClimbsIn(VHFS* volume);
  // A new item for the named child of the folder.
  FolderItemImpVirtual* ChildOf(const VolumeItemRef& folder, const MORVstring& name);
  // The volume, or null (then a damaged one leaves its error).
  VHFS* Volume();
  // The item's own reference; the empty one when it does not exist.
  VolumeItemRef Resolve();
  // The folder's children as its volume keeps them; null for no folder.
  const SimpleVector<VolumeItemRef>* ListedChildren(const VolumeItemRef& folder);
  bool ReadInfo(VolumeItemInfo* info);
  // Changes the info of an existing file (never a folder).
  template <typename Change>
  bool ChangeFileInfo(Change change);
  StreamMechanism* StreamOn(const VolumeItemRef& ref);
  bool MoveWithin(FolderItemImpVirtual* destination);
  // After a catalog call: the volume's error when it is damaged now.
  bool Noted(bool result);

  RuntimeObject* volumeObject_;  // counted
  MORVstring name_;              // UTF-8
  VolumeItemRef ref_;            // the folder's, or the item's own with self_
  bool self_;
  uint32_t climbs_;  // parents still allowed above this item
};
