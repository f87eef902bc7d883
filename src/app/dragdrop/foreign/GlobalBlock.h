#pragma once
// The clipboard and the drag data objects move bytes in global memory blocks through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "strings/classic/StringRecord.h"

// A global block locked until it goes; its bytes and the size the system gives.
class LockedBlock {
 public:
  explicit LockedBlock(HANDLE block)
      : block_(block), bytes_(block ? static_cast<const uint8_t*>(GlobalLock(block)) : nullptr),
        size_(bytes_ ? GlobalSize(block) : 0) {}
  ~LockedBlock() {
    if (bytes_) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  const uint8_t* Bytes() const { return bytes_; }
  size_t Size() const { return size_; }

 private:
  HANDLE block_;
  const uint8_t* bytes_;
  size_t size_;
};

// A new movable shared block holding the bytes and then `zeros` zero bytes
// (never empty); null when no memory can be had.
HGLOBAL NewGlobalBlock(const void* bytes, size_t size, size_t zeros);

// The block's text: UTF-16 as UTF-8, or narrow bytes in the encoding, each up
// to its terminator or the block's end.
MORVstring WideBlockText(const LockedBlock& block);
MORVstring NarrowBlockText(const LockedBlock& block, TextEncodingCode encoding);
// The text converted for a block; text of undetermined encoding is taken to be in the system's.
MORVstring TextInEncoding(MORVstring text, TextEncodingCode encoding);
