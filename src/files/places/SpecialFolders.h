#pragma once
// The places' global methods build on these; special-folder codes are in
// FolderItemFactories.h.
#include "files/items/FolderItemImp.h"

// Each gives a new Win32 implementation, or nil when the system names none.
// The folder of a shell special-folder id (CSIDL).
FolderItemImp* ShellFolderImp(int csidl);
FolderItemImp* SystemDirectoryImp();
FolderItemImp* WindowsDirectoryImp();
FolderItemImp* TemporaryDirectoryImp();
