#pragma once
// Both FolderItem classes open streams on an implementation through this header.
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"

// Each gives a new stream object owning the back-end the implementation
// opened or created, or nil when it gave none. Locked items are never
// created or appended to.
RuntimeObject* OpenTextInputStream(FolderItemImp* imp);
RuntimeObject* CreateTextOutputStream(FolderItemImp* imp);
// Writes after the end of an existing file; a missing one is created.
RuntimeObject* AppendTextOutputStream(FolderItemImp* imp);
RuntimeObject* OpenBinaryStream(FolderItemImp* imp, bool readWrite);
RuntimeObject* CreateBinaryStream(FolderItemImp* imp, const MORVstring& fileType);
