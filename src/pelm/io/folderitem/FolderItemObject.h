#pragma once
// The layer's streams take FolderItem arguments through this header.
#include <cstdint>
#include <memory>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/io/folderitem/PelmFolderItemImp.h"
#include "strings/text/TextBuffer.h"

// The native data of a pelm.IO.FolderItem object.
struct PelmFolderItemData {
  PelmFolderItemImp* imp;  // owned; nil until constructed
};
static_assert(sizeof(PelmFolderItemData) == 4);

extern const PelmClass kPelmFolderItemClass;
extern const GlueOperations kPelmFolderItemOperations;

// A new FolderItem object holding the implementation (one reference), or nil
// for none.
RuntimeObject* NewFolderItemObjectFor(std::unique_ptr<PelmFolderItemImp> imp);

// The implementation behind a FolderItem argument; null after raising
// NilObjectException "FolderItem cannot be Nil" for nil, or a report.
PelmFolderItemImp* FolderItemArgument(RuntimeObject* file);

QV_EXPORT void FolderItem_Constructor(RuntimeObject* self, TextBuffer* path);
QV_EXPORT int32_t FolderItem_Count(RuntimeObject* self);
QV_EXPORT RuntimeObject* FolderItem_CreationDate(RuntimeObject* self);
QV_EXPORT RuntimeObject* FolderItem_ModificationDate(RuntimeObject* self);
QV_EXPORT void FolderItem_SetCreationDate(RuntimeObject* self, RuntimeObject* date);
QV_EXPORT void FolderItem_SetModificationDate(RuntimeObject* self, RuntimeObject* date);
QV_EXPORT TextBuffer* FolderItem_DisplayName(RuntimeObject* self);
QV_EXPORT TextBuffer* FolderItem_Name(RuntimeObject* self);
QV_EXPORT bool FolderItem_Exists(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsAlias(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsFolder(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsExtensionVisible(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsReadable(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsWriteable(RuntimeObject* self);
QV_EXPORT bool FolderItem_IsVisible(RuntimeObject* self);
QV_EXPORT int64_t FolderItem_Length(RuntimeObject* self);
QV_EXPORT void FolderItem_SetName(RuntimeObject* self, TextBuffer* name);
QV_EXPORT RuntimeObject* FolderItem_Parent(RuntimeObject* self);
QV_EXPORT TextBuffer* FolderItem_Path(RuntimeObject* self);
QV_EXPORT TextBuffer* FolderItem_URLPath(RuntimeObject* self);
QV_EXPORT RuntimeObject* FolderItem_Child(RuntimeObject* self, TextBuffer* name, uint8_t resolveAlias);
QV_EXPORT void FolderItem_CopyTo(RuntimeObject* self, RuntimeObject* destination);
QV_EXPORT void FolderItem_MoveTo(RuntimeObject* self, RuntimeObject* destination);
QV_EXPORT void FolderItem_CreateAsFolder(RuntimeObject* self);
QV_EXPORT void FolderItem_Delete(RuntimeObject* self);
