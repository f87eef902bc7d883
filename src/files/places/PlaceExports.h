#pragma once
// The global methods that give well-known places as FolderItems, and the
// SpecialFolder object. Every call makes new objects, each with one
// reference for the caller.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

QV_EXPORT int32_t getVolumeCount();
// 0-based in the order C: to Z:, then A: and B:; nil past the last drive.
QV_EXPORT RuntimeObject* getVolume(int32_t index);
// A new empty "qvt" file in the temporary folder, deleted at shutdown.
QV_EXPORT RuntimeObject* getTemporaryFolderItem();
QV_EXPORT RuntimeObject* systemGetSpecialFoldersClass();
QV_EXPORT RuntimeObject* GetSpecialFolder(RuntimeObject* specialFolder, int32_t code);
QV_EXPORT RuntimeObject* GetSpecialFolderFromCode(RuntimeObject* specialFolder);

// Bodies of the entry-point table's folder methods (not exported).
QV_EXPORT RuntimeObject* GlobalDesktopFolder();
QV_EXPORT RuntimeObject* GlobalDocumentsFolder();
QV_EXPORT RuntimeObject* GlobalFontsFolder();
QV_EXPORT RuntimeObject* GlobalStartupItemsFolder();
QV_EXPORT RuntimeObject* GlobalProgramsFolder();
QV_EXPORT RuntimeObject* GlobalControlPanelsFolder();
// The application-data folder, else the Windows folder.
QV_EXPORT RuntimeObject* GlobalPreferencesFolder();
QV_EXPORT RuntimeObject* GlobalSystemFolder();
QV_EXPORT RuntimeObject* GlobalTemporaryFolder();
QV_EXPORT RuntimeObject* GlobalTrashFolder();
