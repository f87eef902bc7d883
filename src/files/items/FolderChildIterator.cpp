#include "files/items/FolderChildIterator.h"

#include <new>

FolderChildIterator* FolderChildIterator::Make(FolderItemImp* folder, int32_t flags) {
  FolderItemImp* copy = folder->Clone();
  FolderChildIterator* iterator = new (std::nothrow) FolderChildIterator(copy, flags);
  if (!iterator) {
    delete copy;
    return nullptr;
  }
  iterator->Snapshot();
  return iterator;
}

FolderChildIterator::~FolderChildIterator() {
  delete current_;
  delete folder_;
}

// Names as the folder lists them: a shortcut is visited under its own name
// and resolved by the look-up, never listed under its target's name.
void FolderChildIterator::Snapshot() {
  if (!folder_) return;
  SimpleVector<FolderItemImp*> children;
  folder_->AllItems(&children, 0);
  names_.SetCapacity(children.Count());
  for (uint32_t i = 0; i < children.Count(); ++i) {
    if (children[i]) names_.Append(children[i]->Name());
    delete children[i];
  }
}

bool FolderChildIterator::MoveNext() {
  delete current_;
  current_ = nullptr;
  int32_t count = int32_t(names_.Count());
  if (index_ < count) ++index_;
  for (; index_ < count; ++index_) {
    current_ = folder_->Child(names_[uint32_t(index_)], flags_);
    if (current_ && current_->Exists()) return true;
    delete current_;
    current_ = nullptr;
  }
  return false;
}
