#pragma once
// Other subsystems make folder-item implementations through this header.
#include <cstdint>

#include "files/items/FolderItemImp.h"

// Each returns a new implementation owned by the caller, or nil.

// A native path; relative ones (no drive colon, no leading "\\") are taken
// from the application's base folder. *invalid as the constructor sets it.
FolderItemImp* FolderItemImpFromPath(const MORVstring& path, bool* invalid = nullptr);
// A shell path: made absolute, never a volume.
FolderItemImp* FolderItemImpFromShellPath(const MORVstring& path);
// A "file:///" URL.
FolderItemImp* FolderItemImpFromURL(const MORVstring& url);
// Saved-info data, read without a base item.
FolderItemImp* FolderItemImpFromSaveInfo(const MORVstring& data);
// Special-folder codes 1000 to 1048 (1000 the Recycle Bin, 1001 the
// temporary folder); nil for the codes that name nothing here.
FolderItemImp* NewSpecialFolderImp(int32_t code);

// The data begins with the saved-info magic 00 F1 D1 73.
bool IsSavedInfo(const MORVstring& data);
// The native path of a "file:///" URL with "/" turned into the separator;
// "" for anything else, or when decoding would give a NUL.
MORVstring URLToNativePath(const MORVstring& url, uint8_t separator);
