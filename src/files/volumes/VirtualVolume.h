#pragma once
// Folder items inside a volume reach the VirtualVolume object through this
// header; compiled code through its exports.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "files/volumes/VHFS.h"

// The native data of a VirtualVolume object: its volume, owned.
struct VirtualVolumeData {
  VHFS* volume;
};

// The object's volume, or null (also for nil and objects of other classes).
VHFS* VirtualVolumeOf(RuntimeObject* volumeObject);

QV_EXPORT RuntimeObject* FolderItemCreateVirtualVolume(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemOpenAsVirtualVolume(RuntimeObject* item);
QV_EXPORT RuntimeObject* VirtVolRootGetter(RuntimeObject* volume);
QV_EXPORT void VirtVolFlush(RuntimeObject* volume);
QV_EXPORT void VirtVolDestructor(RuntimeObject* volume);
QV_EXPORT RuntimeObject* folderVirtVolGetter(RuntimeObject* item);
