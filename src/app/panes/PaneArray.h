#pragma once
#include <cstdint>

#include "core/containers/IntArray.h"

class SubPane;

// An ordered list of panes over the program's IntArray (its growth step
// doubles up to 4096): children, z-order lists and toolbar lists.
class PaneArray {
 public:
  PaneArray() { IntArrayInit(&array_); }
  ~PaneArray() { IntArrayFree(&array_); }
  PaneArray(const PaneArray&) = delete;
  PaneArray& operator=(const PaneArray&) = delete;

  int32_t Count() const { return array_.count; }
  SubPane* At(int32_t index) const { return FromWord(IntArrayGet(&array_, index)); }
  SubPane* Last() const { return Count() ? At(Count() - 1) : nullptr; }
  void Append(SubPane* pane) { Insert(Count(), pane); }
  void Insert(int32_t index, SubPane* pane) { IntArrayInsert(&array_, index, ToWord(pane)); }
  void RemoveAt(int32_t index) { IntArrayRemove(&array_, index); }
  // -1 when absent.
  int32_t IndexOf(const SubPane* pane) const {
    for (int32_t i = 0; i < Count(); ++i)
      if (array_.data[i] == ToWord(pane)) return i;
    return -1;
  }
  bool Contains(const SubPane* pane) const { return IndexOf(pane) >= 0; }
  // The first occurrence; false when absent.
  bool Remove(const SubPane* pane) {
    int32_t index = IndexOf(pane);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

 private:
  static_assert(sizeof(void*) == sizeof(int32_t));
  static int32_t ToWord(const SubPane* pane) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(pane)); }
  static SubPane* FromWord(int32_t word) { return reinterpret_cast<SubPane*>(static_cast<intptr_t>(word)); }
  IntArray array_;
};
