#pragma once
// Compiled code opens and saves the pictures and icons of folder items through this header.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "values/arrays/RuntimeArray.h"

QV_EXPORT RuntimeObject* FolderItemOpenImage(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemOpenVectorImage(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemOpenJPEG(RuntimeObject* item);
QV_EXPORT ArrayObject* FolderItemOpenAsIcons(RuntimeObject* item);
QV_EXPORT bool FolderItemSaveAsPicture(RuntimeObject* item, RuntimeObject* picture, int32_t format,
                                       int32_t quality);
QV_EXPORT bool FolderItemSaveAsJPEG(RuntimeObject* item, RuntimeObject* picture);
