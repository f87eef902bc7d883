/*
 * Carries out file and folder operations on items inside a virtual volume. An item stores a folder
 * reference and a name, and nearly every operation starts with Resolve, which looks the name up
 * afresh, so items can outlast changes to the catalog. Calls to the volume are wrapped in Noted,
 * which records damage the call may have uncovered. Items and streams each hold their own
 * reference to the volume object, so either can be deleted first.
 */
#include "files/volumes/FolderItemImpVirtual.h"

#include <new>

#include "core/exceptions/Assert.h"
#include "files/volumes/VirtualFileMechanism.h"
#include "files/volumes/VirtualVolume.h"
#include "strings/classic/StringDerivations.h"

namespace {

MORVstring NameOf(const VolumeItemRef& ref) {
  return MORVstring::FromBytes(ref.name, ref.nameLength, kEncodingUTF8);
}

// The stream keeps the volume object alive until it is closed.
void ReleaseVolumeObject(void* volumeObject) {
  RuntimeUnlockObject(static_cast<RuntimeObject*>(volumeObject));
}

}  // namespace

FolderItemImpVirtual::FolderItemImpVirtual(RuntimeObject* volumeObject, const MORVstring& name,
                                           const VolumeItemRef& ref, bool self, uint32_t climbs)
    : volumeObject_(volumeObject), name_(name), ref_(ref), self_(self), climbs_(climbs) {
  // Paired with the unlock in the destructor; each clone, child and parent is built here and so
  // takes its own reference.
  RuntimeLockObject(volumeObject_);
}

FolderItemImpVirtual::~FolderItemImpVirtual() { RuntimeUnlockObject(volumeObject_); }

uint32_t FolderItemImpVirtual::ClimbsIn(VHFS* volume) {
  return volume ? volume->Store()->NextFileNumber() : 0;
}

FolderItemImpVirtual* FolderItemImpVirtual::ForRoot(RuntimeObject* volumeObject) {
  VHFS* volume = VirtualVolumeOf(volumeObject);
  if (!volume) return nullptr;
  VolumeItemRef root = volume->Root();
  if (!QV_CHECK_TEXT(root.id == VHFS::kRootId, "0")) return nullptr;
  // The self flag makes Resolve return this reference directly, as the root has no folder to be
  // looked up in.
  return new (std::nothrow)
      FolderItemImpVirtual(volumeObject, NameOf(root), root, true, ClimbsIn(volume));
}

FolderItemImp* FolderItemImpVirtual::Clone() {
  return new (std::nothrow) FolderItemImpVirtual(volumeObject_, name_, ref_, self_, climbs_);
}

// Stores the folder's reference, not the child's, and does not check that the child exists, which
// lets CreateAsFolder and CreateAsFile start from such an item.
FolderItemImpVirtual* FolderItemImpVirtual::ChildOf(const VolumeItemRef& folder,
                                                    const MORVstring& name) {
  return new (std::nothrow) FolderItemImpVirtual(volumeObject_, StringToUtf8(name), folder, false,
                                                 ClimbsIn(Volume()));
}

// A damaged volume is still returned, with only the error set, so callers go on and the volume's
// own calls decide what fails.
VHFS* FolderItemImpVirtual::Volume() {
  VHFS* volume = VirtualVolumeOf(volumeObject_);
  if (volume && volume->Store()->IsDamaged()) mLastError = int32_t(VFSCore::kCorruptError);
  return volume;
}

bool FolderItemImpVirtual::Noted(bool result) {
  // Called only for its effect on mLastError. The argument was evaluated before this runs, so
  // damage found by that very call is seen.
  Volume();
  return result;
}

VolumeItemRef FolderItemImpVirtual::Resolve() {
  VHFS* volume = Volume();
  if (!volume) return VolumeItemRef();
  if (self_) return ref_;
  const SimpleVector<VolumeItemRef>* children = ref_.type == VHFS::kFolderType ? volume->Children(ref_) : nullptr;
  Noted(children != nullptr);
  // Case is ignored and the first match wins: an item named "readme" finds a child "ReadMe".
  for (uint32_t i = 0; children && i < children->Count(); ++i)
    if (NameOf((*children)[i]).EqualsNoCase(name_)) return (*children)[i];
  return VolumeItemRef();
}

bool FolderItemImpVirtual::Rename(const MORVstring& newName) {
  VolumeItemRef item = Resolve();
  if (item.type == 0) return false;
  MORVstring utf8 = StringToUtf8(newName);
  if (!Noted(Volume()->Rename(&item, utf8.DataPtr(), utf8.ByteLength()))) return false;
  // The name comes back from the reference passed to the volume, so the next Resolve searches for
  // the name that reference holds.
  name_ = NameOf(item);
  // For a child, ref_ is the containing folder's and must not be replaced by the item's own.
  if (self_) ref_ = item;
  return true;
}

MORVstring FolderItemImpVirtual::AbsolutePath() {
  MORVstring path = name_;
  FolderItemImp* parent = Parent();
  while (parent) {
    path = StringConcat(StringConcat(parent->Name(), MORVstring("/", kEncodingUTF8)), path);
    // Each parent is a new object owned by this loop, and the next one must be fetched before it
    // is deleted. For "c" in "b" below a root R, path grows from "c" to "b/c" to "R/b/c".
    FolderItemImp* next = parent->Parent();
    delete parent;
    parent = next;
  }
  return path;
}

uint32_t FolderItemImpVirtual::MacType() {
  VolumeItemRef item = Resolve();
  return item.type ? item.type : kUnknownCode;
}

bool FolderItemImpVirtual::SetMacType(uint32_t code) {
  VolumeItemRef item = Resolve();
  // A folder is recognised by its type code, so a folder's code may not be changed.
  if (item.type == 0 || item.type == VHFS::kFolderType) return false;
  return Noted(Volume()->SetType(&item, code));
}

// The info is meaningful only when this returns true; the getters answer 0 otherwise.
bool FolderItemImpVirtual::ReadInfo(VolumeItemInfo* info) {
  VolumeItemRef item = Resolve();
  return item.type != 0 && Noted(Volume()->GetInfo(item, info));
}

double FolderItemImpVirtual::CreationDate() {
  VolumeItemInfo info;
  return ReadInfo(&info) ? info.created : 0.0;
}

double FolderItemImpVirtual::ModificationDate() {
  VolumeItemInfo info;
  return ReadInfo(&info) ? info.modified : 0.0;
}

template <typename Change>
bool FolderItemImpVirtual::ChangeFileInfo(Change change) {
  // The whole record is read, one field changed and the record written back, so the other fields
  // keep their values.
  VolumeItemInfo info;
  if (!ReadInfo(&info) || info.ref.type == VHFS::kFolderType) return false;
  change(&info);
  return Noted(Volume()->SetInfo(info));
}

bool FolderItemImpVirtual::SetCreationDate(double seconds) {
  return ChangeFileInfo([seconds](VolumeItemInfo* info) { info->created = seconds; });
}

bool FolderItemImpVirtual::SetModificationDate(double seconds) {
  return ChangeFileInfo([seconds](VolumeItemInfo* info) { info->modified = seconds; });
}

bool FolderItemImpVirtual::SetLength(int64_t length) {
  if (length < 0 || length > int64_t(VFSCore::kMaxVolumeBytes)) return false;
  return ChangeFileInfo([length](VolumeItemInfo* info) { info->length = double(length); });
}

int32_t FolderItemImpVirtual::DirID() {
  if (Resolve().type == 0) return 0;
  // Gives the containing folder's id, not the item's own, except for the root, which answers with
  // its own.
  return self_ ? int32_t(VHFS::kRootId) : int32_t(ref_.id);
}

int64_t FolderItemImpVirtual::Length() {
  VolumeItemInfo info;
  return ReadInfo(&info) ? int64_t(info.length) : 0;
}

StreamMechanism* FolderItemImpVirtual::StreamOn(const VolumeItemRef& ref) {
  VirtualFileMechanism* stream = Volume()->OpenStream(ref);
  if (!Noted(stream != nullptr)) return nullptr;
  // This reference belongs to the stream and is given back by ReleaseVolumeObject. It is taken
  // only after the stream has opened, so a failed opening leaves no extra count.
  RuntimeLockObject(volumeObject_);
  stream->SetOwner(volumeObject_, ReleaseVolumeObject);
  stream->SetSwapBytes();
  stream->swapDoubles = 1;
  return stream;
}

StreamMechanism* FolderItemImpVirtual::OpenForRead(int32_t) {
  VolumeItemRef item = Resolve();
  if (item.type == 0 || item.type == VHFS::kFolderType) return nullptr;
  return StreamOn(item);
}

FolderItemImp* FolderItemImpVirtual::Parent() {
  if (self_ || ref_.type == 0 || climbs_ == 0 || !Volume()) return nullptr;
  // The parent must again be expressed as a name within a folder, so the folder above ref_ is
  // needed. For "c" in "b" in "a", ref_ is b's and the result is the name "b" with a's reference.
  // When nothing lies above, ref_ is the root and the result carries the self flag. Each step up
  // lowers climbs_ by one, and at 0 the walk ends.
  VolumeItemRef grandparent = Volume()->Parent(ref_);
  bool isRoot = grandparent.type == 0;
  return new (std::nothrow) FolderItemImpVirtual(volumeObject_, NameOf(ref_),
                                                 isRoot ? ref_ : grandparent, isRoot, climbs_ - 1);
}

FolderItemImp* FolderItemImpVirtual::Child(const MORVstring& name, int32_t) {
  VolumeItemRef folder = Resolve();
  return folder.type == VHFS::kFolderType ? ChildOf(folder, name) : nullptr;
}

// The volume keeps the folder's listing until its next write.
const SimpleVector<VolumeItemRef>* FolderItemImpVirtual::ListedChildren(const VolumeItemRef& folder) {
  VHFS* volume = folder.type == VHFS::kFolderType ? Volume() : nullptr;
  const SimpleVector<VolumeItemRef>* children = volume ? volume->Children(folder) : nullptr;
  if (volume) Noted(children != nullptr);
  return children;
}

int32_t FolderItemImpVirtual::Count() {
  const SimpleVector<VolumeItemRef>* children = ListedChildren(Resolve());
  return children ? int32_t(children->Count()) : 0;
}

FolderItemImp* FolderItemImpVirtual::Item(int32_t index, int32_t) {
  VolumeItemRef folder = Resolve();
  // Indexes start at 0; a negative one is turned away before the conversion to unsigned below.
  const SimpleVector<VolumeItemRef>* children = index < 0 ? nullptr : ListedChildren(folder);
  if (!children || uint32_t(index) >= children->Count()) return nullptr;
  // The result remembers the name, not the index, so it still means the same child after the
  // listing changes.
  return ChildOf(folder, NameOf((*children)[uint32_t(index)]));
}

bool FolderItemImpVirtual::CreateAsFolder() {
  // The root and names already taken are refused, so creating never replaces an item.
  if (self_ || Exists() || !Volume()) return false;
  return Noted(Volume()->CreateFolder(ref_, name_.DataPtr(), name_.ByteLength()).type != 0);
}

StreamMechanism* FolderItemImpVirtual::CreateAsFile(const MORVstring&) {
  if (self_ || Exists() || !Volume()) return nullptr;
  VolumeItemRef item =
      Volume()->CreateItem(ref_, name_.DataPtr(), name_.ByteLength(), VHFS::kNewFileType);
  return Noted(item.type != 0) ? StreamOn(item) : nullptr;
}

bool FolderItemImpVirtual::Delete() {
  VolumeItemRef item = Resolve();
  return item.type != 0 && Noted(Volume()->DeleteItem(item));
}

bool FolderItemImpVirtual::MoveTo(FolderItemImp* destination) {
  if (!Volume() || !destination) return false;
  if (destination == this) return true;
  auto* inside = destination->IsInVirtualVolume()
                     ? static_cast<FolderItemImpVirtual*>(destination)
                     : nullptr;
  // Between different volumes, or out to a disk, the bytes are copied, and the original is deleted
  // only if the copy succeeded.
  if (!inside || inside->volumeObject_ != volumeObject_) return StreamCopyTo(destination) && Delete();
  return MoveWithin(inside);
}

// Onto a folder: into it. Onto a name: into the name's folder under that
// name, and only then is an old item of that name deleted, so a refused
// move loses nothing.
bool FolderItemImpVirtual::MoveWithin(FolderItemImpVirtual* destination) {
  VHFS* volume = Volume();
  VolumeItemRef item = Resolve();
  // Resolved before anything moves: afterwards two items may bear the name, and only this
  // reference still tells the old one apart.
  VolumeItemRef target = destination->Resolve();
  if (item.type == 0) return false;
  if (target.type == VHFS::kFolderType) return Noted(volume->MoveItem(item, target));
  // The destination names the item itself, perhaps in other case; going on would end by deleting
  // the item just moved.
  if (target.id == item.id) return true;
  // An old item that cannot go (a file open on a stream) is kept, and so is this one.
  if (target.type != 0 && volume->Store()->IsFileOpen(target.id)) return false;
  const MORVstring& name = destination->name_;
  if (!Noted(volume->MoveItem(item, destination->ref_)) ||
      !Noted(volume->Rename(&item, name.DataPtr(), name.ByteLength())))
    return false;
  // With "a" moved onto a file "b", "a" now bears the name "b" and the old "b" is removed by its
  // reference. If nothing had that name, the move is already complete.
  return target.type == 0 || Noted(volume->DeleteItem(target));
}
