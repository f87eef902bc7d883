#pragma once
// Virtual-volume folder items reach the catalog of folders and files through this header.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "files/backends/StreamMechanism.h"
#include "files/volumes/VFSCore.h"

class VirtualFileMechanism;

// One item of a volume's catalog, by value; it may outlive the item it names.
struct VolumeItemRef {
  static constexpr uint32_t kNameBytes = 223;

  uint32_t id = 0;    // the item's file number; 0 = none
  uint32_t type = 0;  // four-character code; 0 = none
  uint32_t nameLength = 0;
  uint8_t name[kNameBytes] = {};  // UTF-8
};

struct VolumeItemInfo {
  VolumeItemRef ref;
  double created = 0;   // seconds of the classic Date
  double modified = 0;
  double length = 0;    // content bytes of a file
};

// The catalog layer of a virtual volume: every folder and file is one
// numbered file whose first 256 bytes are its record, and a folder's content
// is the list of its children's numbers. Names pass as UTF-8 bytes, cut to
// 223. Plain C++ over the block container; the item layer sets the clock.
// Records read back are checked: a child listed by a folder must be a file of
// the volume other than the folder and its ancestors; one whose record names
// another parent is left out and one listed twice is listed once.
class VHFS {
 public:
  static constexpr uint32_t kRootId = 2;
  static constexpr uint32_t kFolderType = 0x666f6c64;   // "fold"
  static constexpr uint32_t kNewFileType = 0x3f3f3f3f;  // "????"

  // The volume takes the back-end over; null when the volume cannot be made.
  static VHFS* Create(StreamMechanism* mechanism);
  // Always a volume unless memory ran out; IsValid() tells whether it opened.
  static VHFS* Open(StreamMechanism* mechanism);
  ~VHFS();
  VHFS(const VHFS&) = delete;
  VHFS& operator=(const VHFS&) = delete;

  bool IsValid() const { return valid_; }
  VFSCore* Store() const { return store_; }
  uint32_t LastError() const { return store_ ? store_->LastError() : 0; }
  // "now" as the classic Date counts it; the item layer sets the source.
  static void SetClock(double (*now)());

  VolumeItemRef Root() const;
  // Reads the type and name of ref->id into it; false when it names no item.
  bool FillRef(VolumeItemRef* ref);
  bool GetInfo(const VolumeItemRef& ref, VolumeItemInfo* info);
  bool SetInfo(const VolumeItemInfo& info);
  // The root's parent is the empty reference.
  VolumeItemRef Parent(const VolumeItemRef& ref);
  bool ListChildren(const VolumeItemRef& folder, SimpleVector<VolumeItemRef>* children);
  // The children as ListChildren gives them, kept until the volume's next
  // write, so that a walk by index reads the folder once; null when they
  // cannot be read. Valid until the next call.
  const SimpleVector<VolumeItemRef>* Children(const VolumeItemRef& folder);

  VolumeItemRef CreateItem(const VolumeItemRef& folder, const uint8_t* name, uint32_t length,
                           uint32_t type);
  VolumeItemRef CreateFolder(const VolumeItemRef& folder, const uint8_t* name, uint32_t length);
  // False for the root, a folder with children, and a file open on a stream.
  bool DeleteItem(const VolumeItemRef& ref);
  // Never into the item itself or below it.
  bool MoveItem(const VolumeItemRef& ref, const VolumeItemRef& folder);
  bool Rename(VolumeItemRef* ref, const uint8_t* name, uint32_t length);
  bool SetType(VolumeItemRef* ref, uint32_t type);
  // A stream on a file's content for the caller to delete; null for a folder.
  VirtualFileMechanism* OpenStream(const VolumeItemRef& ref);

 private:
  struct Record;
  explicit VHFS(VFSCore* store) : store_(store) {}
  bool ReadRecord(uint32_t id, Record* record);
  bool WriteAt(uint32_t id, uint32_t offset, const void* bytes, uint32_t count);
  bool ReadFolder(uint32_t id, uint32_t* count);
  bool ReadIds(uint32_t folder, uint32_t count, SimpleVector<uint32_t>* ids);
  bool IsAncestorOrSelf(uint32_t ancestor, uint32_t id);
  bool AddChild(uint32_t id, uint32_t folder);
  bool RemoveChild(uint32_t id, uint32_t folder);
  VolumeItemRef NewItem(const VolumeItemRef& folder, const uint8_t* name, uint32_t length,
                        uint32_t type);

  // The last two folders listed: an item's parent, read to find the item,
  // and the item itself.
  struct Listed {
    uint32_t id = 0;
    uint32_t writes = 0;
    SimpleVector<VolumeItemRef> children;
  };
  static constexpr int kListedFolders = 2;

  VFSCore* store_;
  bool valid_ = false;
  Listed listed_[kListedFolders];
  int nextListed_ = 0;
};
