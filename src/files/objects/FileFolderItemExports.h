#pragma once
// The pelm.File.FolderItem and pelm.File.FolderItemIterator classes as
// compiled code calls them: setters and file operations answer the
// implementation's result; Strings and objects returned are new references.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

QV_EXPORT void QVFileFolderItemPathCtor(RuntimeObject* item, StringRecord* path, int32_t mode);
QV_EXPORT void QVFileFolderItemCopyCtor(RuntimeObject* item, RuntimeObject* source);
QV_EXPORT void QVFileFolderItemFinalize(RuntimeObject* item);
QV_EXPORT int32_t QVFileFolderItemGetLastError(RuntimeObject* item);
QV_EXPORT StringRecord* QVFileFolderItemGetName(RuntimeObject* item);
QV_EXPORT StringRecord* QVFileFolderItemGetDisplayName(RuntimeObject* item);
// Kind 1 the shell path, 2 the URL, any other the native path.
QV_EXPORT StringRecord* QVFileFolderItemGetPath(RuntimeObject* item, int32_t kind);
QV_EXPORT bool QVFileFolderItemGetExists(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemGetExtensionVisible(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemSetExtensionVisible(RuntimeObject* item, uint8_t visible);
QV_EXPORT bool QVFileFolderItemIsAlias(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemIsDirectory(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemIsReadable(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemIsWriteable(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemGetLocked(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemSetLocked(RuntimeObject* item, uint8_t locked);
QV_EXPORT bool QVFileFolderItemGetVisible(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemSetVisible(RuntimeObject* item, uint8_t visible);
QV_EXPORT int64_t QVFileFolderItemGetSize(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemSetSize(RuntimeObject* item, int64_t size);
// A shortcut's target as a new item; anything else is the item itself.
QV_EXPORT RuntimeObject* QVFileFolderItemGetOriginal(RuntimeObject* item);
QV_EXPORT RuntimeObject* QVFileFolderItemGetParent(RuntimeObject* item);
QV_EXPORT RuntimeObject* QVFileFolderItemChild(RuntimeObject* item, StringRecord* name,
                                               uint8_t resolve);
QV_EXPORT ArrayObject* QVFileFolderItemItems(RuntimeObject* item, uint8_t resolve);
QV_EXPORT RuntimeObject* QVFileFolderItemGetIterator(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemCreateFolder(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemDelete(RuntimeObject* item);
QV_EXPORT bool QVFileFolderItemCopy(RuntimeObject* item, RuntimeObject* destination);
QV_EXPORT bool QVFileFolderItemMove(RuntimeObject* item, RuntimeObject* destination);
QV_EXPORT bool QVFileFolderItemRename(RuntimeObject* item, StringRecord* name);
QV_EXPORT void QVFileFolderItemLaunch(RuntimeObject* item, StringRecord* parameters,
                                      uint8_t activate);
QV_EXPORT RuntimeObject* QVOpenTextFileFromFolderItem(RuntimeObject* item);
QV_EXPORT RuntimeObject* QVCreateTextFileFromFolderItem(RuntimeObject* item);
QV_EXPORT RuntimeObject* QVOpenBinaryFileFromFolderItem(RuntimeObject* item, uint8_t readWrite);
QV_EXPORT RuntimeObject* QVCreateBinaryFileFromFolderItem(RuntimeObject* item,
                                                          StringRecord* fileType);
QV_EXPORT bool QVFileFolderItemIteratorMoveNext(RuntimeObject* iterator);
// A new item over a copy of the child the iterator stands on; nil before
// the first step and after the last.
QV_EXPORT RuntimeObject* QVFileFolderItemIteratorValue(RuntimeObject* iterator);
