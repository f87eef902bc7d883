#include "files/volumes/VirtualVolume.h"

#include "core/loader/StartupRegistration.h"
#include "core/objects/ObjectGlue.h"
#include "files/filetypes/FileTypes.h"
#include "files/objects/FolderItem.h"
#include "files/volumes/FolderItemImpVirtual.h"
#include "values/date/ClassicDate.h"

namespace {

constexpr int32_t kRead = 1, kReadWrite = 3;

void ClearVolume(RuntimeObject* object) { OwnNativeData<VirtualVolumeData>(object)->volume = nullptr; }

// Saves the block map and closes the volume file.
void DeleteVolume(RuntimeObject* object) {
  VirtualVolumeData* data = OwnNativeData<VirtualVolumeData>(object);
  delete data->volume;
  data->volume = nullptr;
}

const GlueOperations kVirtualVolumeOperations = {ClearVolume, DeleteVolume};
GlueDecl gVirtualVolumeDecl{&kVirtualVolumeOperations,
                            nullptr,
                            sizeof(VirtualVolumeData),
                            4,
                            "VirtualVolume",
                            nullptr,
                            0,
                            nullptr,
                            nullptr};

// Dates inside volumes are the classic Date's local seconds.
double ClassicDateNow() {
  DateImp* date = NewDateImp();
  if (!date) return 0.0;
  date->EnsureValue();
  double seconds = date->TotalSeconds();
  delete date;
  return seconds;
}

void LinkVirtualVolumeDescriptor() {
  LinkGlueDecl(&gVirtualVolumeDecl);
  VHFS::SetClock(ClassicDateNow);
}
StartupRegistration gVirtualVolumeDescriptor QV_STARTUP(FileDescriptors){LinkVirtualVolumeDescriptor};

// A new VirtualVolume holding a volume that opened; the volume (and with it
// the back-end) is destroyed otherwise.
RuntimeObject* NewVirtualVolume(VHFS* volume) {
  RuntimeObject* object = nullptr;
  if (volume && volume->IsValid()) GlueNewObject(&gVirtualVolumeDecl, &object);
  VirtualVolumeData* data = object ? GlueDataOf<VirtualVolumeData>(&gVirtualVolumeDecl, object) : nullptr;
  if (!data) {
    delete volume;
    RuntimeUnlockObject(object);
    return nullptr;
  }
  data->volume = volume;
  return object;
}

StreamMechanism* Swapped(StreamMechanism* mechanism) {
  if (!mechanism) return nullptr;
  mechanism->SetSwapBytes();
  mechanism->swapDoubles = 1;
  return mechanism;
}

}  // namespace

VHFS* VirtualVolumeOf(RuntimeObject* volumeObject) {
  if (!volumeObject || !gVirtualVolumeDecl.mClassPtr) return nullptr;
  VirtualVolumeData* data = GlueDataOf<VirtualVolumeData>(&gVirtualVolumeDecl, volumeObject);
  return data ? data->volume : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemCreateVirtualVolume(RuntimeObject* item) {
  FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
  if (!imp || imp->Locked()) return nullptr;
  StreamMechanism* mechanism = Swapped(imp->CreateAsFile(BestFileTypeName(imp->AbsolutePath())));
  return mechanism ? NewVirtualVolume(VHFS::Create(mechanism)) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItemOpenAsVirtualVolume(RuntimeObject* item) {
  FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
  if (!imp) return nullptr;
  StreamMechanism* mechanism = imp->OpenForRead(kReadWrite);
  if (!mechanism) mechanism = imp->OpenForRead(kRead);
  mechanism = Swapped(mechanism);
  return mechanism ? NewVirtualVolume(VHFS::Open(mechanism)) : nullptr;
}

QV_EXPORT RuntimeObject* VirtVolRootGetter(RuntimeObject* volume) {
  return NewFolderItemHolding(FolderItemImpVirtual::ForRoot(volume));
}

QV_EXPORT void VirtVolFlush(RuntimeObject* volume) {
  VHFS* vhfs = VirtualVolumeOf(volume);
  if (!vhfs || !vhfs->Store()->IsValid()) return;
  vhfs->Store()->SaveBlockMap();
  vhfs->Store()->FlushMechanism();
}

QV_EXPORT void VirtVolDestructor(RuntimeObject* volume) {
  if (VirtualVolumeOf(volume)) DeleteVolume(volume);
}

QV_EXPORT RuntimeObject* folderVirtVolGetter(RuntimeObject* item) {
  FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
  if (!imp || !imp->IsInVirtualVolume()) return nullptr;
  RuntimeObject* volume = static_cast<FolderItemImpVirtual*>(imp)->VolumeObject();
  RuntimeLockObject(volume);
  return volume;
}
