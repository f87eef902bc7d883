#pragma once
// Folder items load and save an edit field's styled text through this header.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"

// Replace the field's text with the file's (RTF or plain text), or write the
// text to the file; false, with nothing done, when the field has no RichEdit
// pane or the file cannot be opened.
bool LoadEditFieldStyledFile(RuntimeObject* editField, FolderItemImp* file);
bool SaveEditFieldStyledFile(RuntimeObject* editField, FolderItemImp* file, bool asRTF);

QV_EXPORT void FolderItemOpenStyledEditField(RuntimeObject* item, RuntimeObject* editField);
QV_EXPORT void FolderItemSaveStyledEditField(RuntimeObject* item, RuntimeObject* editField);
