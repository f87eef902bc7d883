#pragma once
// Lock files and other scratch files in the system's temporary folder are made through this header.
#include "files/backends/StreamMechanism.h"
#include "files/items/FolderItemImp.h"

// Each returns a new implementation or back-end owned by the caller, or nil.

// The system's temporary folder.
FolderItemImp* TemporaryFolderImp();
// The named entry of a folder, existing or not.
FolderItemImp* NewChildFolderItemImp(FolderItemImp* folder, const MORVstring& name);
// A new, empty file with a unique "qvt" name in the temporary folder,
// deleted at the latest when the application ends.
FolderItemImp* NewTemporaryFileImp();
// The item's file for reading and writing without sharing, made when it is
// missing: nil while another process has it open.
StreamMechanism* OpenExclusiveCreating(FolderItemImp* item);
