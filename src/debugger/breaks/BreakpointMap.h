#pragma once
#include <cstdint>

// One bit for every four bytes of the program's code: the bit of offset o is
// bit (o >> 2) & 7 of byte o >> 5.
class BreakpointMap {
 public:
  BreakpointMap() = default;
  ~BreakpointMap();
  BreakpointMap(const BreakpointMap&) = delete;
  BreakpointMap& operator=(const BreakpointMap&) = delete;

  // A cleared map for code of `length` bytes; false when it cannot be had.
  bool Reset(uint32_t length);
  bool Ready() const { return bits_ != nullptr; }
  // False (nothing changed) for an offset outside the code.
  bool Set(uint32_t offset, bool on);
  bool Test(uint32_t offset) const {
    return offset < length_ && (bits_[offset >> 5] >> ((offset >> 2) & 7) & 1);
  }

 private:
  uint8_t* bits_ = nullptr;
  uint32_t length_ = 0;
};
