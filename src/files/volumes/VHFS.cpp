/*
 * Keeps a tree of folders and items over the numbered files of a VFSCore, where an item's id is
 * its file number. A file opens with a fixed record, and in a folder that record is followed by a
 * child count and the child ids. Membership is thus stored twice, in the folder's list and in the
 * item's parent field, and listing believes the parent field when the two disagree. Calls open
 * short-lived handles through ItemFile and convert numbers by the store's version. Changes go to
 * disk in an order that keeps the tree readable if they are cut short.
 */
#include "files/volumes/VHFS.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>

#include "core/exceptions/Assert.h"
#include "files/volumes/VirtualFileMechanism.h"
#include "files/volumes/VolumeBytes.h"

namespace {

// Record layout in bytes: content length as a double at 0, type at 8, parent at 12, the created
// and modified dates at 16 and 24, the name from 32 to 255. Content follows at 256; in a folder
// that is the child count, with the ids from 260 on.
constexpr uint32_t kRecordSize = 256;
constexpr uint32_t kTypeAt = 8;
constexpr uint32_t kParentAt = 12;
constexpr uint32_t kCreatedAt = 16;
constexpr uint32_t kNameAt = 32;
constexpr uint32_t kNameField = 224;
constexpr uint32_t kCountAt = kRecordSize;
constexpr uint32_t kFirstChildAt = kRecordSize + 4;
// File 1 holds the block map and the root takes the next number, so no child can have an id below
// this.
constexpr uint32_t kFirstItemId = 3;
// 2147483647 - 256 = 2147483391, so record plus content stays within a volume's limit and a length
// fits a signed 32-bit number.
constexpr uint32_t kMaxContent = VFSCore::kMaxVolumeBytes - kRecordSize;
constexpr uint32_t kIdsPerRead = 1024;
// Seconds from the classic Date's epoch (1904) to the C library's (1970).
constexpr double kEpochDifference = 2082844800.0;

double SystemNow() { return static_cast<double>(std::time(nullptr)) + kEpochDifference; }
// Shared by all volumes; it stamps new roots, items and folders.
double (*gClock)() = SystemNow;

// A null name counts as empty, which NewItem refuses and Rename stores as a blank name.
uint32_t CutName(const uint8_t* name, uint32_t length) {
  return name ? std::min(length, VolumeItemRef::kNameBytes) : 0;
}

// A handle on one item's file, closed when it goes.
class ItemFile {
 public:
  ItemFile(VFSCore* store, uint32_t id) : store_(store), handle_(store->OpenFile(id)) {}
  ~ItemFile() { store_->CloseFile(handle_); }
  ItemFile(const ItemFile&) = delete;
  ItemFile& operator=(const ItemFile&) = delete;

  bool IsOpen() const { return handle_ != VFSCore::kNoHandle; }
  // Each access seeks first, so the order of calls on one ItemFile doesn't matter. Offsets count
  // from the start of the file, record included.
  bool ReadWord(uint32_t offset, uint32_t* value) {
    return store_->Seek(handle_, offset) && store_->ReadInt32(handle_, value);
  }
  bool WriteWord(uint32_t offset, uint32_t value) {
    return store_->Seek(handle_, offset) && store_->WriteInt32(handle_, value);
  }
  bool WriteDouble(uint32_t offset, double value) {
    return store_->Seek(handle_, offset) && store_->WriteDouble(handle_, value);
  }
  bool Read(uint32_t offset, void* bytes, uint32_t count) {
    uint32_t got = count;
    return store_->Seek(handle_, offset) && store_->Read(handle_, &got, bytes);
  }
  bool Write(uint32_t offset, const void* bytes, uint32_t count) {
    return store_->Seek(handle_, offset) && store_->Write(handle_, bytes, count);
  }

 private:
  VFSCore* store_;
  int16_t handle_;
};

}  // namespace

// A record decoded to native numbers. The name has no closing zero when it fills its field, so go
// by nameLength.
struct VHFS::Record {
  uint32_t length;  // content bytes
  uint32_t type;
  uint32_t parent;
  double created;
  double modified;
  uint32_t nameLength;
  uint8_t name[kNameField];
};

void VHFS::SetClock(double (*now)()) { gClock = now ? now : SystemNow; }

VHFS* VHFS::Create(StreamMechanism* mechanism) {
  VFSCore* store = VFSCore::Create(mechanism);
  VHFS* volume = store ? new (std::nothrow) VHFS(store) : nullptr;
  // Until a volume exists the store must be deleted here; afterwards the volume's destructor does
  // it.
  if (!volume) {
    delete store;
    return nullptr;
  }
  // An invalid store yields 0, which fails the same check as a wrong number for the first file.
  uint32_t root = store->IsValid() ? store->NewFile() : 0;
  if (!QV_CHECK_TEXT(root == kRootId, "kRootDirectoryIDnum == idnum")) {
    delete volume;
    return nullptr;
  }
  bool big = store->Version() >= 3;
  // The four bytes past the record are the root's child count, zero here, and the length of 4.0
  // covers just that word. The parent stays 0, which Open requires of a root.
  uint8_t record[kRecordSize + 4] = {};
  double now = gClock();
  StoreVolumeDouble(record, 4.0, big);
  StoreVolumeWord(record + kTypeAt, kFolderType, big);
  StoreVolumeDouble(record + kCreatedAt, now, big);
  StoreVolumeDouble(record + kCreatedAt + 8, now, big);
  record[kNameAt] = '/';
  // A failed write still returns a volume, but one that is not valid.
  volume->valid_ = volume->WriteAt(kRootId, 0, record, sizeof record);
  return volume;
}

VHFS* VHFS::Open(StreamMechanism* mechanism) {
  VFSCore* store = VFSCore::Open(mechanism);
  VHFS* volume = store ? new (std::nothrow) VHFS(store) : nullptr;
  if (!volume) {
    delete store;
    return nullptr;
  }
  Record root;
  // ReadRecord lets the root through while valid_ is still false, which this check depends on.
  volume->valid_ = store->IsValid() && volume->ReadRecord(kRootId, &root) &&
                   root.type == kFolderType && root.parent == 0;
  return volume;
}

VHFS::~VHFS() { delete store_; }

// Only numbers the volume handed out name items; a record that cannot be read
// or holds an impossible length is damage.
bool VHFS::ReadRecord(uint32_t id, Record* record) {
  if (!valid_ && id != kRootId) return false;
  // This keeps out file 1, the block map, and numbers not handed out yet. Such an id, or a file
  // that won't open, is a plain failure; only a file that opens but makes no sense marks the store
  // damaged.
  if (id < kRootId || id >= store_->NextFileNumber()) return false;
  ItemFile file(store_, id);
  uint8_t raw[kRecordSize];
  if (!file.IsOpen()) return false;
  if (!file.Read(0, raw, sizeof raw)) return store_->Corrupt();
  bool big = store_->Version() >= 3;
  if (!VolumeCount(LoadVolumeDouble(raw, big), kMaxContent, &record->length))
    return store_->Corrupt();
  record->type = LoadVolumeWord(raw + kTypeAt, big);
  record->parent = LoadVolumeWord(raw + kParentAt, big);
  record->created = LoadVolumeDouble(raw + kCreatedAt, big);
  record->modified = LoadVolumeDouble(raw + kCreatedAt + 8, big);
  std::memcpy(record->name, raw + kNameAt, kNameField);
  const void* end = std::memchr(record->name, 0, kNameField);
  record->nameLength = end ? static_cast<uint32_t>(static_cast<const uint8_t*>(end) - record->name)
                           : kNameField;
  return true;
}

bool VHFS::WriteAt(uint32_t id, uint32_t offset, const void* bytes, uint32_t count) {
  ItemFile file(store_, id);
  return file.IsOpen() && file.Write(offset, bytes, count);
}

VolumeItemRef VHFS::Root() const {
  VolumeItemRef root;
  root.id = kRootId;
  root.type = kFolderType;
  root.name[0] = '/';
  root.nameLength = 1;
  return root;
}

// Only the id needs to be set on entry. A record of type 0 fills the reference but still answers
// false.
bool VHFS::FillRef(VolumeItemRef* ref) {
  if (!QV_CHECK_TEXT(ref, "ioRef")) return false;
  Record record;
  if (!ReadRecord(ref->id, &record)) return false;
  ref->type = record.type;
  ref->nameLength = std::min(record.nameLength, VolumeItemRef::kNameBytes);
  std::memcpy(ref->name, record.name, ref->nameLength);
  return record.type != 0;
}

bool VHFS::GetInfo(const VolumeItemRef& ref, VolumeItemInfo* info) {
  Record record;
  if (!ReadRecord(ref.id, &record)) return false;
  // The reference is copied as the caller gave it; its name and type are not refreshed from the
  // record.
  info->ref = ref;
  info->length = record.length;
  info->created = record.created;
  info->modified = record.modified;
  return true;
}

bool VHFS::SetInfo(const VolumeItemInfo& info) {
  if (info.ref.type == 0 || info.ref.id < kRootId) return false;
  bool big = store_->Version() >= 3;
  uint8_t length[8], dates[16];
  StoreVolumeDouble(length, info.length, big);
  StoreVolumeDouble(dates, info.created, big);
  StoreVolumeDouble(dates + 8, info.modified, big);
  ItemFile file(store_, info.ref.id);
  // Two writes, because the type and parent at bytes 8 to 15 lie between the length and the dates
  // and must stay untouched.
  return file.IsOpen() && file.Write(0, length, sizeof length) &&
         file.Write(kCreatedAt, dates, sizeof dates);
}

VolumeItemRef VHFS::Parent(const VolumeItemRef& ref) {
  Record record;
  VolumeItemRef parent;
  if (ref.id == kRootId || !ReadRecord(ref.id, &record)) return parent;
  parent.id = record.parent;
  if (!FillRef(&parent)) return VolumeItemRef();
  return parent;
}

// The folder's child count, which must fit the content length.
bool VHFS::ReadFolder(uint32_t id, uint32_t* count) {
  Record record;
  if (!ReadRecord(id, &record) || record.type != kFolderType) return false;
  ItemFile file(store_, id);
  if (!file.IsOpen() || !file.ReadWord(kCountAt, count)) return store_->Corrupt();
  // The length includes the count word: three children make 16 bytes, 16 / 4 = 4, and a count of 3
  // passes while 5 fails. Dividing avoids the overflow that 4 * count could meet with a damaged
  // count.
  if (*count > record.length / 4) {
    AssertFailed(__FILE__, __LINE__, "0", "", "");
    return store_->Corrupt();
  }
  return true;
}

// Appends to ids in stored order. The count should come from ReadFolder, which has checked it
// against the content length.
bool VHFS::ReadIds(uint32_t folder, uint32_t count, SimpleVector<uint32_t>* ids) {
  ItemFile file(store_, folder);
  bool big = store_->Version() >= 3;
  uint8_t raw[4 * kIdsPerRead];
  for (uint32_t done = 0; done < count;) {
    // 2500 ids are read as 1024, 1024 and 452, which bounds the stack buffer at 4096 bytes.
    uint32_t n = std::min(count - done, kIdsPerRead);
    if (!file.Read(kFirstChildAt + 4 * done, raw, 4 * n)) return store_->Corrupt();
    for (uint32_t i = 0; i < n; ++i)
      if (!ids->Append(LoadVolumeWord(raw + 4 * i, big))) return false;
    done += n;
  }
  return true;
}

// Whether `ancestor` is `id` or one of the folders above it; a walk that
// does not reach the root within the number of files is damage (and answers
// true, so nothing is moved under it).
bool VHFS::IsAncestorOrSelf(uint32_t ancestor, uint32_t id) {
  // A path without a loop can't have more steps than there are files, so the limit ends a walk
  // through parents that form a circle.
  for (uint32_t steps = 0; steps < store_->NextFileNumber(); ++steps) {
    if (id == ancestor) return true;
    if (id == kRootId) return false;
    Record record;
    if (!ReadRecord(id, &record) || record.type != kFolderType) break;
    id = record.parent;
  }
  store_->Corrupt();
  return true;
}

// The output is emptied first and may be partly filled when this fails.
bool VHFS::ListChildren(const VolumeItemRef& folder, SimpleVector<VolumeItemRef>* children) {
  while (children->Count() > 0) children->PopBack();
  uint32_t count = 0;
  SimpleVector<uint32_t> ids;
  if (folder.type != kFolderType || !ReadFolder(folder.id, &count) ||
      !ReadIds(folder.id, count, &ids))
    return false;
  if (count == 0) return true;
  // The sorted copy serves checks and lookups, while ids keeps the stored order for the result.
  // Taking &sorted[0] needs at least one element, hence the early return for an empty folder.
  SimpleVector<uint32_t> sorted(ids);
  uint32_t* begin = &sorted[0];
  uint32_t* end = begin + sorted.Count();
  std::sort(begin, end);
  // A child that is the folder itself or lies above it would make the tree circular.
  for (uint32_t i = 0; i < sorted.Count(); ++i)
    if (sorted[i] < kFirstItemId || sorted[i] >= store_->NextFileNumber() ||
        IsAncestorOrSelf(sorted[i], folder.id))
      return store_->Corrupt();
  // One flag per sorted position. For ids 7, 5, 7 the sorted copy is 5, 7, 7; lower_bound gives
  // position 1 for both sevens, so the second finds its flag set and is skipped.
  SimpleVector<uint8_t> listed;
  for (uint32_t i = 0; i < sorted.Count(); ++i)
    if (!listed.Append(0)) return false;
  for (uint32_t i = 0; i < ids.Count(); ++i) {
    uint32_t id = ids[i];
    uint32_t at = static_cast<uint32_t>(std::lower_bound(begin, end, id) - begin);
    if (listed[at]) continue;  // a second entry of the same child
    listed[at] = 1;
    Record record;
    if (!ReadRecord(id, &record)) return store_->Corrupt();
    if (record.parent != folder.id || record.type == 0) continue;  // moved out, or no item
    VolumeItemRef child;
    child.id = id;
    child.type = record.type;
    child.nameLength = std::min(record.nameLength, VolumeItemRef::kNameBytes);
    std::memcpy(child.name, record.name, child.nameLength);
    if (!children->Append(child)) return false;
  }
  return true;
}

// The result points into a small cache whose slots are reused in turn, so a later call can
// overwrite it. Any write to the volume, even to an unrelated item, makes the cached lists stale.
const SimpleVector<VolumeItemRef>* VHFS::Children(const VolumeItemRef& folder) {
  if (folder.type != kFolderType || store_->IsDamaged()) return nullptr;
  for (Listed& listed : listed_)
    if (listed.id == folder.id && listed.writes == store_->Writes()) return &listed.children;
  Listed& listed = listed_[nextListed_];
  nextListed_ = (nextListed_ + 1) % kListedFolders;
  // Cleared before refilling, so a listing that fails halfway can't be matched by a later call.
  listed.id = 0;
  if (!ListChildren(folder, &listed.children)) return nullptr;
  listed.id = folder.id;
  listed.writes = store_->Writes();
  return &listed.children;
}

// The id and the content length go in before the count that covers them.
bool VHFS::AddChild(uint32_t id, uint32_t folder) {
  uint32_t count = 0;
  if (!ReadFolder(folder, &count)) return false;
  ItemFile file(store_, folder);
  // With two children, the id goes to 260 + 8 = 268, the length becomes 4 * 3 + 4 = 16 and the
  // count 3. If cut before the last write, the count is still 2 and the new slot is not read.
  return file.IsOpen() && file.WriteWord(kFirstChildAt + 4 * count, id) &&
         file.WriteDouble(0, 4.0 * (count + 1) + 4) && file.WriteWord(kCountAt, count + 1);
}

// The last id takes the removed one's slot, then the count drops.
bool VHFS::RemoveChild(uint32_t id, uint32_t folder) {
  uint32_t count = 0;
  if (!ReadFolder(folder, &count) || count == 0) return false;
  ItemFile file(store_, folder);
  uint32_t last = 0;
  if (!file.IsOpen() || !file.ReadWord(kFirstChildAt + 4 * (count - 1), &last)) return false;
  // When the removed id is itself the last, lowering the count is enough.
  if (last != id) {
    SimpleVector<uint32_t> ids;
    if (!ReadIds(folder, count, &ids)) return false;
    // Removing 5 from 5, 8, 9 gives 9, 8, 9 and then a count of 2. A cut in between leaves 9
    // listed twice, which ListChildren reduces to one. An id that isn't found fails before
    // anything is written.
    uint32_t slot = 0;
    while (slot < count && ids[slot] != id) ++slot;
    if (slot == count || !file.WriteWord(kFirstChildAt + 4 * slot, last)) return false;
  }
  return file.WriteWord(kCountAt, count - 1);
}

// The whole record is written before the folder lists the new item, so a cut
// leaves at most a file no folder holds.
VolumeItemRef VHFS::NewItem(const VolumeItemRef& folder, const uint8_t* name, uint32_t length,
                            uint32_t type) {
  length = CutName(name, length);
  Record parent;
  // The stored type is checked as well as the reference's, which may be out of date.
  if (type == 0 || length == 0 || folder.type != kFolderType || !valid_ ||
      !ReadRecord(folder.id, &parent) || parent.type != kFolderType)
    return VolumeItemRef();
  uint32_t id = store_->NewFile();
  if (id == 0) return VolumeItemRef();
  bool big = store_->Version() >= 3;
  bool isFolder = type == kFolderType;
  uint8_t record[kRecordSize + 4] = {};
  double now = gClock();
  StoreVolumeDouble(record, isFolder ? 4.0 : 0.0, big);
  StoreVolumeWord(record + kTypeAt, type, big);
  StoreVolumeWord(record + kParentAt, folder.id, big);
  StoreVolumeDouble(record + kCreatedAt, now, big);
  StoreVolumeDouble(record + kCreatedAt + 8, now, big);
  std::memcpy(record + kNameAt, name, length);
  // A folder is written with four more bytes than an item, its zero child count, so that
  // ReadFolder can read it at once.
  if (!WriteAt(id, 0, record, isFolder ? kRecordSize + 4 : kRecordSize) || !AddChild(id, folder.id))
    return VolumeItemRef();
  VolumeItemRef made;
  made.id = id;
  made.type = type;
  made.nameLength = length;
  std::memcpy(made.name, name, length);
  return made;
}

VolumeItemRef VHFS::CreateItem(const VolumeItemRef& folder, const uint8_t* name, uint32_t length,
                               uint32_t type) {
  return type == kFolderType ? VolumeItemRef() : NewItem(folder, name, length, type);
}

VolumeItemRef VHFS::CreateFolder(const VolumeItemRef& folder, const uint8_t* name,
                                 uint32_t length) {
  return NewItem(folder, name, length, kFolderType);
}

// Out of its folder first, then its blocks freed: a cut leaves at most blocks
// no item holds.
bool VHFS::DeleteItem(const VolumeItemRef& ref) {
  Record record, parent;
  // An open file is refused here because DeleteFile would refuse it too, but only after
  // RemoveChild had taken the item off its folder's list.
  if (ref.id == kRootId || ref.type == 0 || !ReadRecord(ref.id, &record) ||
      !ReadRecord(record.parent, &parent) || parent.type != kFolderType ||
      store_->IsFileOpen(ref.id))
    return false;
  if (record.type == kFolderType) {
    SimpleVector<VolumeItemRef> children;
    // The stored type decides that this is a folder, so the copy is given that type for
    // ListChildren. Entries whose record names another parent aren't listed and don't block the
    // deletion.
    VolumeItemRef folder = ref;
    folder.type = kFolderType;
    if (!ListChildren(folder, &children) || children.Count() > 0) return false;
  }
  return RemoveChild(ref.id, record.parent) && store_->DeleteFile(ref.id);
}

// Into the new folder, then the record's parent, then out of the old folder:
// at every cut the item is listed where its record says.
bool VHFS::MoveItem(const VolumeItemRef& ref, const VolumeItemRef& folder) {
  Record record;
  if (ref.type == 0 || folder.type != kFolderType || ref.id == kRootId ||
      !ReadRecord(ref.id, &record))
    return false;
  // Without this, the folder would get a second entry for the item.
  if (record.parent == folder.id) return true;
  // Moving A into its own subfolder B must fail: the walk up from B meets A, and the move would
  // cut both off from the root.
  if (IsAncestorOrSelf(ref.id, folder.id) || !AddChild(ref.id, folder.id)) return false;
  uint8_t parent[4];
  StoreVolumeWord(parent, folder.id, store_->Version() >= 3);
  // record was read before the write, so record.parent still names the old folder.
  return WriteAt(ref.id, kParentAt, parent, sizeof parent) && RemoveChild(ref.id, record.parent);
}

bool VHFS::Rename(VolumeItemRef* ref, const uint8_t* name, uint32_t length) {
  if (!ref || ref->type == 0) return false;
  length = CutName(name, length);
  // The whole zero-filled field is written; otherwise renaming "report" to "new" would leave
  // "newort".
  uint8_t field[kNameField] = {};
  if (length) std::memcpy(field, name, length);
  if (!WriteAt(ref->id, kNameAt, field, sizeof field)) return false;
  ref->nameLength = length;
  std::memcpy(ref->name, field, length);
  return true;
}

bool VHFS::SetType(VolumeItemRef* ref, uint32_t type) {
  // Items can't become folders or the reverse, since folder content must begin with a child count.
  if (!ref || ref->type == 0 || ref->type == kFolderType || type == 0 || type == kFolderType)
    return false;
  uint8_t raw[4];
  StoreVolumeWord(raw, type, store_->Version() >= 3);
  if (!WriteAt(ref->id, kTypeAt, raw, sizeof raw)) return false;
  ref->type = type;
  return true;
}

VirtualFileMechanism* VHFS::OpenStream(const VolumeItemRef& ref) {
  Record record;
  if (ref.type == 0 || ref.type == kFolderType || !ReadRecord(ref.id, &record) ||
      record.type == kFolderType)
    return nullptr;
  int16_t handle = store_->OpenFile(ref.id);
  if (handle == VFSCore::kNoHandle) return nullptr;
  // The cast can't overflow, because ReadRecord rejects lengths above kMaxContent.
  auto* stream = new (std::nothrow) VirtualFileMechanism(store_, handle, static_cast<int32_t>(record.length));
  // A handle left open would make DeleteItem refuse this item from then on.
  if (!stream) store_->CloseFile(handle);
  return stream;
}
