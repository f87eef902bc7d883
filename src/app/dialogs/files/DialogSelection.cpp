/*
 * Splits the file-name buffer of a file dialog into paths and joins each into one string. Next
 * yields pointers into the buffer, which must therefore outlive the walk and the paths it gave.
 */
#include "app/dialogs/files/DialogSelection.h"

#include <cstring>

namespace {
constexpr uint16_t kBackslash = '\\';
constexpr uint16_t kSlash = '/';
}  // namespace

// A nil buffer gets capacity 0, so the first Next finds an empty piece and ends.
DialogSelection::DialogSelection(const uint16_t* buffer, uint32_t capacity, bool multiSelect)
    : buffer_(buffer), capacity_(buffer ? capacity : 0), multiSelect_(multiSelect) {}

uint32_t DialogSelection::PieceUnits(uint32_t at) const {
  uint32_t end = at;
  while (end < capacity_ && buffer_[end] != 0) ++end;
  return end - at;
}

bool DialogSelection::Finish() {
  done_ = true;
  return false;
}

bool DialogSelection::Next(DialogSelectionPath* path) {
  if (done_) return false;
  if (!started_) {
    started_ = true;
    folderUnits_ = PieceUnits(0);
    // Skips the piece and its NUL: with "C:\Docs", "a.txt" and "b.txt" the folder has 7 units, and
    // the names start at 8 and 14.
    next_ = folderUnits_ + 1;
    if (folderUnits_ == 0) return Finish();
    // One path: the whole first piece, also when a multiple selection names one file.
    if (!multiSelect_ || next_ >= capacity_ || PieceUnits(next_) == 0) {
      done_ = true;
      *path = {buffer_, folderUnits_, nullptr, 0};
      return true;
    }
  }
  if (next_ >= capacity_) return Finish();
  uint32_t nameUnits = PieceUnits(next_);
  if (nameUnits == 0) return Finish();
  *path = {buffer_, folderUnits_, buffer_ + next_, nameUnits};
  next_ += nameUnits + 1;
  return true;
}

uint32_t JoinDialogSelectionPath(const DialogSelectionPath& path, uint16_t* out, uint32_t capacity) {
  if (!out) return 0;
  uint32_t folderUnits = path.folderUnits;
  // A root such as "C:\" already ends with a separator and gets no second one.
  bool separator = path.name && folderUnits > 0 && path.folder[folderUnits - 1] != kBackslash &&
                   path.folder[folderUnits - 1] != kSlash;
  // Summed in 64 bits so that large lengths cannot wrap and pass the check.
  uint64_t total = uint64_t(folderUnits) + (separator ? 1 : 0) + (path.name ? path.nameUnits : 0);
  if (total + 1 > capacity) return 0;
  if (folderUnits) memcpy(out, path.folder, folderUnits * sizeof(uint16_t));
  uint32_t at = folderUnits;
  if (separator) out[at++] = kBackslash;
  if (path.name) {
    memcpy(out + at, path.name, path.nameUnits * sizeof(uint16_t));
    at += path.nameUnits;
  }
  out[at] = 0;
  return at;
}
