#pragma once
// The fields that compiled code lays out after the object header of an
// OpenDialog, SaveAsDialog or SelectFolderDialog.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The FolderItems of the last show, each with one reference.
using FolderItemDialogResults = SimpleVector<RuntimeObject*>;

enum FolderItemDialogKind : int32_t {
  kBareFolderItemDialog = -1,  // shows nothing
  kOpenFileDialog = 0,
  kSaveFileDialog = 1,
  kSelectFolderDialog = 2,
};

struct FolderItemDialogRecord {
  int32_t kind;  // FolderItemDialogKind
  int32_t top;   // -1: the system places the dialog
  int32_t left;
  StringRecord* title;  // each String field holds one reference
  StringRecord* actionButtonCaption;
  StringRecord* cancelButtonCaption;
  StringRecord* suggestedFileName;
  StringRecord* promptText;
  StringRecord* filter;
  RuntimeObject* initialDirectory;  // a FolderItem, referenced
  FolderItemDialogResults* results;  // owned
  uint8_t multiSelect;
};
static_assert(offsetof(FolderItemDialogRecord, kind) == 0);
static_assert(offsetof(FolderItemDialogRecord, top) == 4);
static_assert(offsetof(FolderItemDialogRecord, left) == 8);
static_assert(offsetof(FolderItemDialogRecord, title) == 12);
static_assert(offsetof(FolderItemDialogRecord, actionButtonCaption) == 16);
static_assert(offsetof(FolderItemDialogRecord, cancelButtonCaption) == 20);
static_assert(offsetof(FolderItemDialogRecord, suggestedFileName) == 24);
static_assert(offsetof(FolderItemDialogRecord, promptText) == 28);
static_assert(offsetof(FolderItemDialogRecord, filter) == 32);
static_assert(offsetof(FolderItemDialogRecord, initialDirectory) == 36);
static_assert(offsetof(FolderItemDialogRecord, results) == 40);
static_assert(offsetof(FolderItemDialogRecord, multiSelect) == 44);
static_assert(sizeof(FolderItemDialogRecord) == 48);

