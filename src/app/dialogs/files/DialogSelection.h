#pragma once
// The file dialogs read what the user chose through this header; plain C++ over
// the UTF-16 units the system left in the dialog's file-name buffer.
#include <cstdint>

// Units of the file-name buffer the file dialogs hand to the system.
constexpr uint32_t kDialogFileBufferUnits = 4096;
// Longest path a selection can give: a folder and a name that fill the buffer,
// joined by one separator.
constexpr uint32_t kDialogPathMaxUnits = kDialogFileBufferUnits + 1;

// One chosen path: the folder piece and, for a multiple selection, one name in it.
struct DialogSelectionPath {
  const uint16_t* folder = nullptr;
  uint32_t folderUnits = 0;
  const uint16_t* name = nullptr;  // none for a single path
  uint32_t nameUnits = 0;
};

// Walks the paths of a file-name buffer of `capacity` units. A single selection
// is the buffer up to its first NUL. A multiple selection is the folder, then the
// names up to the first empty piece; with no name it is the one path. A buffer
// without its closing NULs ends at its end; nothing is read past it.
class DialogSelection {
 public:
  DialogSelection(const uint16_t* buffer, uint32_t capacity, bool multiSelect);

  // The next path; false when there is none left.
  bool Next(DialogSelectionPath* path);

 private:
  // The piece starting at `at`: its units up to a NUL or the end.
  uint32_t PieceUnits(uint32_t at) const;
  // Ends the walk; answers false.
  bool Finish();

  const uint16_t* buffer_;
  uint32_t capacity_;
  bool multiSelect_;
  uint32_t folderUnits_ = 0;
  uint32_t next_ = 0;  // where the next name starts
  bool started_ = false;
  bool done_ = false;
};

// Writes the path (folder + "\" + name, one separator after a folder that already
// ends with one) into `out` of `capacity` units with a closing NUL. Answers the
// units written, the NUL not counted, or 0 when it does not fit.
uint32_t JoinDialogSelectionPath(const DialogSelectionPath& path, uint16_t* out, uint32_t capacity);
