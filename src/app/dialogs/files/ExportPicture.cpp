// Saving a picture as a BMP file the user picks in a save dialog.
#include "app/dialogs/files/FolderItemDialog.h"
#include "core/Export.h"
#include "core/exceptions/Raise.h"
#include "files/objects/FolderItem.h"
#include "graphics/media/MediaIO.h"

namespace {

// The length is passed along because the filter contains NULs, at which a plain C string would
// end.
void SetText(RuntimeObject* dialog, void (*setter)(RuntimeObject*, int32_t, StringRecord*), const char* bytes,
             uint32_t length) {
  MORVstring text = MORVstring::FromBytes(bytes, length, kEncodingUTF8);
  setter(dialog, 0, text.Record());
}

}  // namespace

// A nil picture raises an exception, while a cancelled dialog just answers false.
QV_EXPORT bool exportPicture(RuntimeObject* picture) {
  if (!picture) {
    RaiseNilObjectException();
    return false;
  }
  RuntimeObject* dialog = NewObjectFromClassRef(SaveAsDialogClassRef());
  if (!dialog) return false;
  static const char kTitle[] = "Export Image As:";
  static const char kSuggested[] = "Untitled Image.bmp";
  static const char kFilter[] = "Bitmap (*.bmp)\0*.bmp\0";  // its own NUL ends the pairs
  SetText(dialog, FolderItemDialogTitleSetter, kTitle, sizeof kTitle - 1);
  SetText(dialog, FolderItemDialogSuggestedFileNameSetter, kSuggested, sizeof kSuggested - 1);
  // The full sizeof, unlike the two texts above, keeps the literal's closing NUL, so the filter
  // ends with the two NULs that mark the end of the list.
  SetText(dialog, FolderItemDialogFilterSetter, kFilter, sizeof kFilter);
  RuntimeObject* chosen = FolderItemDialogShowModal(dialog);
  FolderItemImp* file = chosen ? FolderItemImpOf(chosen) : nullptr;
  // The file comes from the chosen item, so the picture is saved before that item is unlocked.
  bool saved = file && TheMediaIO().SaveAsPicture(file, picture, 0, -1);
  RuntimeUnlockObject(chosen);
  RuntimeUnlockObject(dialog);
  return saved;
}
