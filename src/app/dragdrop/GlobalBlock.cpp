/*
 * Copies bytes into a new movable global block followed by zeros; the caller owns the handle, or
 * gets null on failure.
 */
#include "app/dragdrop/GlobalBlock.h"

#include <cstring>

HGLOBAL NewGlobalBlock(const void* bytes, size_t size, size_t zeros) {
  // Asks for at least one byte, because a movable block of size zero is created discarded and
  // cannot be locked.
  size_t total = size + zeros ? size + zeros : 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, total);
  void* target = block ? GlobalLock(block) : nullptr;
  if (!target) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  if (size) std::memcpy(target, bytes, size);
  GlobalUnlock(block);
  return block;
}
