#pragma once
// Folder items open movie files through this header.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

class FolderItemImp;

// A Movie holding a clone of the file's item; nil when the file does not
// exist, and after raising UnsupportedOperationException inside a virtual
// volume.
RuntimeObject* OpenMovieFile(FolderItemImp* file);

QV_EXPORT RuntimeObject* FolderItemOpenMovie(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemOpenResourceMovie(RuntimeObject* item);
