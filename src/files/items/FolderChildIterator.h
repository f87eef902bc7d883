#pragma once
// The folder iterators of both FolderItem classes walk a folder through this header.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "files/items/FolderItemImp.h"

// The children of a folder by the names it listed when the iterator was
// made: a child deleted since is skipped, one added since is not visited.
class FolderChildIterator {
 public:
  // Over a copy of the folder; the flags go to each Child look-up. Null when
  // no memory can be had.
  static FolderChildIterator* Make(FolderItemImp* folder, int32_t flags);
  FolderChildIterator(const FolderChildIterator&) = delete;
  FolderChildIterator& operator=(const FolderChildIterator&) = delete;
  virtual ~FolderChildIterator();

  // Steps to the next listed child that still exists; false once past the last.
  bool MoveNext();
  // The child stood on, owned by the iterator; null before the first step
  // and after the last.
  FolderItemImp* Current() const { return current_; }

 private:
  FolderChildIterator(FolderItemImp* folder, int32_t flags) : folder_(folder), flags_(flags) {}
  void Snapshot();

  FolderItemImp* folder_;  // owned; null when the folder cannot be copied
  FolderItemImp* current_ = nullptr;
  int32_t index_ = -1;
  SimpleVector<MORVstring> names_;
  int32_t flags_;
};
