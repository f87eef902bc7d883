#pragma once
// The FolderItem class and its Permissions object as compiled code calls
// them. Property setters take (item, unread word, value); Strings returned
// are new references; objects returned carry one reference for the caller.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

// Properties.
QV_EXPORT int32_t fileCountGetter(RuntimeObject* item);
QV_EXPORT StringRecord* fileNameGetter(RuntimeObject* item);
QV_EXPORT void fileNameSetter(RuntimeObject* item, int32_t unread, StringRecord* name);
QV_EXPORT int64_t fileSizeGetter(RuntimeObject* item);
QV_EXPORT int64_t fileRFSizeGetter(RuntimeObject* item);
QV_EXPORT bool fileDirectoryGetter(RuntimeObject* item);
QV_EXPORT bool fileLockedGetter(RuntimeObject* item);
QV_EXPORT void fileLockedSetter(RuntimeObject* item, int32_t unread, uint8_t locked);
QV_EXPORT bool fileAliasGetter(RuntimeObject* item);
QV_EXPORT bool fileExistsGetter(RuntimeObject* item);
QV_EXPORT int32_t fileVRefNumGetter(RuntimeObject* item);
QV_EXPORT int32_t fileDirIDGetter(RuntimeObject* item);
QV_EXPORT bool fileVisibleGetter(RuntimeObject* item);
QV_EXPORT void fileVisibleSetter(RuntimeObject* item, int32_t unread, uint8_t visible);
QV_EXPORT bool FileExtensionVisibleGetter(RuntimeObject* item);
QV_EXPORT void FileExtensionVisibleSetter(RuntimeObject* item, int32_t unread, uint8_t visible);
QV_EXPORT StringRecord* FolderItemPathGetter(RuntimeObject* item);
QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* item);
QV_EXPORT StringRecord* FileDisplayNameGetter(RuntimeObject* item);
QV_EXPORT StringRecord* FileShellPathGetter(RuntimeObject* item);
QV_EXPORT StringRecord* FileURLGetter(RuntimeObject* item);
QV_EXPORT StringRecord* FolderItemOwnerGetter(RuntimeObject* item);
QV_EXPORT void FolderItemOwnerSetter(RuntimeObject* item, int32_t unread, StringRecord* owner);
QV_EXPORT StringRecord* FolderItemGroupGetter(RuntimeObject* item);
QV_EXPORT void FolderItemGroupSetter(RuntimeObject* item, int32_t unread, StringRecord* group);
QV_EXPORT bool FolderItemIsCurrentlyReadable(RuntimeObject* item);
QV_EXPORT bool FolderItemIsCurrentlyWriteable(RuntimeObject* item);
QV_EXPORT RuntimeObject* folderGetCreation(RuntimeObject* item);
QV_EXPORT void folderSetCreation(RuntimeObject* item, int32_t unread, RuntimeObject* date);
QV_EXPORT RuntimeObject* folderGetModified(RuntimeObject* item);
QV_EXPORT void folderSetModified(RuntimeObject* item, int32_t unread, RuntimeObject* date);
QV_EXPORT StringRecord* fileTypeGetter(RuntimeObject* item);
QV_EXPORT StringRecord* fileMacTypeGetter(RuntimeObject* item);
QV_EXPORT void fileMacTypeSetter(RuntimeObject* item, int32_t unread, StringRecord* code);
QV_EXPORT StringRecord* fileMacCreatorGetter(RuntimeObject* item);
QV_EXPORT void fileMacCreatorSetter(RuntimeObject* item, int32_t unread, StringRecord* code);
QV_EXPORT RuntimeObject* folderParentGetter(RuntimeObject* item);
QV_EXPORT int32_t FolderItemGetPermissions(RuntimeObject* item);
QV_EXPORT void FolderItemSetPermissionsInteger(RuntimeObject* item, int32_t mask);
QV_EXPORT void FolderItemSetPermissionsClass(RuntimeObject* item, RuntimeObject* permissions);

// The Permissions object: one 32-bit mask.
QV_EXPORT void PermissionsCtor(RuntimeObject* permissions, int32_t mask);
QV_EXPORT bool PermissionsGetter(RuntimeObject* permissions, int32_t bits);
QV_EXPORT void PermissionsSetter(RuntimeObject* permissions, int32_t bits, uint8_t on);

// Methods.
QV_EXPORT RuntimeObject* FolderChild(RuntimeObject* item, StringRecord* name);
QV_EXPORT RuntimeObject* FolderTrueChild(RuntimeObject* item, StringRecord* name);
QV_EXPORT RuntimeObject* FolderItemItem(RuntimeObject* item, int32_t index);
QV_EXPORT RuntimeObject* FolderItemTrueItem(RuntimeObject* item, int32_t index);
QV_EXPORT bool FolderItemDelete(RuntimeObject* item);
QV_EXPORT bool FolderItemCreateAsFolder(RuntimeObject* item);
QV_EXPORT void FolderItemLaunch(RuntimeObject* item, uint8_t activate);
QV_EXPORT void FolderItemLaunchWithParameters(RuntimeObject* item, StringRecord* parameters,
                                              uint8_t activate);
QV_EXPORT void FolderItemMoveFileTo(RuntimeObject* item, RuntimeObject* destination);
QV_EXPORT void FolderItemCopyFileTo(RuntimeObject* item, RuntimeObject* destination);
QV_EXPORT void FolderItemImpMakeFileExecutable(RuntimeObject* item);
QV_EXPORT RuntimeObject* folderFindFolder(RuntimeObject* item, int32_t code);
QV_EXPORT StringRecord* FolderItemGetSaveInfo(RuntimeObject* item, RuntimeObject* relativeTo,
                                              int32_t mode);
QV_EXPORT RuntimeObject* FolderItemGetRelative(RuntimeObject* item, StringRecord* data);
QV_EXPORT int32_t FolderItemGetLastError(RuntimeObject* item);
QV_EXPORT void FolderItemSetLastError(RuntimeObject* item, int32_t code);

// Streams, pictures, sounds, movies, cursors and styled text from files.
QV_EXPORT RuntimeObject* FolderItemOpenTextFile(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemCreateTextFile(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemAppendTextFile(RuntimeObject* item);
QV_EXPORT RuntimeObject* FolderItemOpenBinaryFile(RuntimeObject* item, uint8_t readWrite);
QV_EXPORT RuntimeObject* FolderItemCreateBinaryFile(RuntimeObject* item, StringRecord* fileType);
// The pictures, icons, cursors, sounds, movies and styled text of a folder
// item are opened where those are built: graphics/media/FolderItemPictures.h,
// app/cursors/MouseCursorObject.h, media/sound/SoundFiles.h,
// media/movies/MovieFiles.h and textedit/styledata/StyledFiles.h.

// Constructors, destructor and global methods.
QV_EXPORT void FolderItemPathCtorNoParams(RuntimeObject* item);
QV_EXPORT void FolderItemPathCtor(RuntimeObject* item, StringRecord* path, int32_t mode);
QV_EXPORT void FolderItemCopyCtor(RuntimeObject* item, RuntimeObject* source);
QV_EXPORT RuntimeObject* FolderItemCreateFromFSRef(void* reference);
QV_EXPORT void FolderItemDestructor(RuntimeObject* item);
QV_EXPORT RuntimeObject* RuntimeGetFolderItem(StringRecord* path, int32_t mode);
QV_EXPORT RuntimeObject* RuntimeGetTrueFolderItem(StringRecord* path, int32_t mode);
// The plugins' entry: a NUL-terminated path.
QV_EXPORT RuntimeObject* FolderItemFromPath(const char* path);
