#pragma once
// Folder items, the file dialogs, drop handling and picture export use the
// program's file types through this header.
#include <cstdint>

#include "core/Export.h"
#include "files/filetypes/FileTypeRegistry.h"

QV_EXPORT void RuntimeRegisterFileType(StringRecord* name, StringRecord* macCreator,
                                       StringRecord* macType, StringRecord* extensions);
QV_EXPORT void RuntimeDeregisterFileType(StringRecord* name);

// The process-wide registry, made on first use and never emptied.
FileTypeRegistry& FileTypes();

// The routines of FileTypeRegistry.h over the process-wide registry, for
// texts in any encoding.
// The name of the best-matching type, or the empty String.
MORVstring BestFileTypeName(const MORVstring& nameOrPath);
bool FileTypeListMatches(const MORVstring& list, const MORVstring& name, uint32_t code);
void FileTypeListFromNames(SimpleVector<const FileTypeRecord*>* outTypeList, const MORVstring& list);
// The filter as a UTF-8 String with its NULs; nil when no memory could be had.
MORVstring BuildFileDialogFilter(const MORVstring& list, MORVstring* defaultExtension);
// The text in Mac Roman, its first four bytes after zero bytes, most
// significant first; "????" for an empty text.
uint32_t FourCharCodeFromString(const MORVstring& text);
