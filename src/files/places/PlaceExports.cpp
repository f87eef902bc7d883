#include "files/places/PlaceExports.h"

#include <windows.h>
#include <shlobj.h>

#include "core/exceptions/Raise.h"
#include "files/items/FolderItemFactories.h"
#include "files/items/TemporaryItems.h"
#include "files/objects/FolderItem.h"
#include "files/places/SpecialFolders.h"
#include "files/places/TrashFolderItemImp.h"
#include "files/places/Volumes.h"

namespace {

ClassRef* SpecialFolderClassRef() {
  static ClassRef ref{MORVstring("SpecialFolder", kEncodingASCII)};
  return &ref;
}

RuntimeObject* Holding(FolderItemImp* imp) { return NewFolderItemHolding(imp); }

}  // namespace

QV_EXPORT int32_t getVolumeCount() { return VolumeCountOf(GetLogicalDrives()); }

QV_EXPORT RuntimeObject* getVolume(int32_t index) {
  char letter = VolumeLetterAt(GetLogicalDrives(), index);
  if (!letter) return nullptr;
  const char drive[3] = {letter, ':', 0};
  return FolderItemForWin32Path(MORVstring(drive, kEncodingUTF8));
}

QV_EXPORT RuntimeObject* getTemporaryFolderItem() { return Holding(NewTemporaryFileImp()); }

QV_EXPORT RuntimeObject* systemGetSpecialFoldersClass() {
  return ClassRefNewObject(SpecialFolderClassRef());
}

QV_EXPORT RuntimeObject* GetSpecialFolder(RuntimeObject*, int32_t code) {
  return Holding(NewSpecialFolderImp(code));
}

QV_EXPORT RuntimeObject* GetSpecialFolderFromCode(RuntimeObject*) {
  RaiseExceptionNamed("PlatformNotSupportedException", 0,
                      "SpecialFolder.GetFromDomainAndCode and SpecialFolder.GetFromCode are only "
                      "supported on Mac OS X.");
  return nullptr;
}

QV_EXPORT RuntimeObject* GlobalDesktopFolder() { return Holding(ShellFolderImp(CSIDL_DESKTOPDIRECTORY)); }
QV_EXPORT RuntimeObject* GlobalDocumentsFolder() { return Holding(ShellFolderImp(CSIDL_PERSONAL)); }
QV_EXPORT RuntimeObject* GlobalFontsFolder() { return Holding(ShellFolderImp(CSIDL_FONTS)); }
QV_EXPORT RuntimeObject* GlobalStartupItemsFolder() { return Holding(ShellFolderImp(CSIDL_STARTUP)); }
QV_EXPORT RuntimeObject* GlobalProgramsFolder() { return Holding(ShellFolderImp(CSIDL_PROGRAMS)); }
QV_EXPORT RuntimeObject* GlobalControlPanelsFolder() { return Holding(ShellFolderImp(CSIDL_CONTROLS)); }

QV_EXPORT RuntimeObject* GlobalPreferencesFolder() {
  FolderItemImp* imp = ShellFolderImp(CSIDL_APPDATA);
  return Holding(imp ? imp : WindowsDirectoryImp());
}

QV_EXPORT RuntimeObject* GlobalSystemFolder() { return Holding(SystemDirectoryImp()); }
QV_EXPORT RuntimeObject* GlobalTemporaryFolder() { return Holding(TemporaryDirectoryImp()); }
QV_EXPORT RuntimeObject* GlobalTrashFolder() { return Holding(TrashFolderItemImp::Make()); }
