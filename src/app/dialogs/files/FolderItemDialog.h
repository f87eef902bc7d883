#pragma once
// The dialog runs, the global dialog methods and picture export reach the
// OpenDialog, SaveAsDialog and SelectFolderDialog objects through this header.
#include <cstdint>

#include "app/dialogs/files/FolderItemDialogRecord.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

class SubPane;

// The program's dialog classes, resolved on first use.
ClassRef* OpenDialogClassRef();
ClassRef* SaveAsDialogClassRef();
ClassRef* SelectFolderDialogClassRef();
// A new object of the referenced class with one reference; nil after an
// internal-error report when the program has no such class.
RuntimeObject* NewObjectFromClassRef(ClassRef* ref);

// The dialog's fields; nil for nil or an object too small to hold them.
FolderItemDialogRecord* FolderItemDialogOf(RuntimeObject* dialog);

// One run of a platform dialog.
class FolderItemDialogImp {
 public:
  virtual ~FolderItemDialogImp() = default;
  // Appends what the user chose to the results; true when items were produced.
  virtual bool Run(SubPane* owner, FolderItemDialogResults* results) = 0;
};

// The run for the dialog's kind; nil for a kind that shows nothing.
FolderItemDialogImp* NewFolderItemDialogImp(RuntimeObject* dialog);
// Drops the last show's results, runs the implementation (deleted afterwards;
// nil shows nothing) and answers the first result with a new reference, or nil.
RuntimeObject* ShowFolderItemDialog(RuntimeObject* dialog, SubPane* owner, FolderItemDialogImp* imp);
// Appends a FolderItem for a native path in UTF-8, shortcuts resolved; false,
// and nothing appended, when no item can be made for it.
bool AppendDialogResult(FolderItemDialogResults* results, const MORVstring& path);

// Shows a new dialog of the class with the filter and suggested name (nil
// leaves them unset) after ending the drawing in progress; the chosen item
// with one reference, or nil.
RuntimeObject* ShowNewDialog(ClassRef* ref, StringRecord* filter, StringRecord* suggestedName);

QV_EXPORT void FolderItemDialogInitializer(RuntimeObject* dialog);
QV_EXPORT void OpenDialogInitializer(RuntimeObject* dialog);
QV_EXPORT void SaveAsDialogInitializer(RuntimeObject* dialog);
QV_EXPORT void SelectFolderDialogInitializer(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogFinalizer(RuntimeObject* dialog);

QV_EXPORT int32_t FolderItemDialogTopGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogTopSetter(RuntimeObject* dialog, int32_t unread, int32_t value);
QV_EXPORT int32_t FolderItemDialogLeftGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogLeftSetter(RuntimeObject* dialog, int32_t unread, int32_t value);
QV_EXPORT StringRecord* FolderItemDialogTitleGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogTitleSetter(RuntimeObject* dialog, int32_t unread, StringRecord* value);
QV_EXPORT StringRecord* FolderItemDialogActionButtonCaptionGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogActionButtonCaptionSetter(RuntimeObject* dialog, int32_t unread,
                                                         StringRecord* value);
QV_EXPORT StringRecord* FolderItemDialogCancelButtonCaptionGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogCancelButtonCaptionSetter(RuntimeObject* dialog, int32_t unread,
                                                         StringRecord* value);
QV_EXPORT StringRecord* FolderItemDialogSuggestedFileNameGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogSuggestedFileNameSetter(RuntimeObject* dialog, int32_t unread,
                                                       StringRecord* value);
QV_EXPORT StringRecord* FolderItemDialogPromptTextGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogPromptTextSetter(RuntimeObject* dialog, int32_t unread, StringRecord* value);
QV_EXPORT StringRecord* FolderItemDialogFilterGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogFilterSetter(RuntimeObject* dialog, int32_t unread, StringRecord* value);
QV_EXPORT RuntimeObject* FolderItemDialogInitialDirectoryGetter(RuntimeObject* dialog);
QV_EXPORT void FolderItemDialogInitialDirectorySetter(RuntimeObject* dialog, int32_t unread,
                                                      RuntimeObject* folder);
QV_EXPORT uint8_t OpenDialogMultiSelectGet(RuntimeObject* dialog);
QV_EXPORT void OpenDialogMultiSelectSet(RuntimeObject* dialog, int32_t unread, uint8_t value);

QV_EXPORT RuntimeObject* FolderItemDialogResultGetter(RuntimeObject* dialog);
QV_EXPORT int32_t OpenDialogCount(RuntimeObject* dialog);
QV_EXPORT RuntimeObject* OpenDialogItem(RuntimeObject* dialog, int32_t index);
QV_EXPORT RuntimeObject* FolderItemDialogShowModal(RuntimeObject* dialog);
QV_EXPORT RuntimeObject* FolderItemDialogShowWithin(RuntimeObject* dialog, RuntimeObject* window);

QV_EXPORT RuntimeObject* RuntimeGetOpenFolderItem(StringRecord* filter);
QV_EXPORT RuntimeObject* RuntimeGetSaveFolderItem(StringRecord* filter, StringRecord* defaultName);
