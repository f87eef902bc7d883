#include "files/places/Volumes.h"

namespace {

constexpr int kDrives = 26;
constexpr int kFirstFixedDrive = 2;  // C:

// Bit numbers in the numbering order.
int DriveBit(int position) {
  int bit = position + kFirstFixedDrive;
  return bit < kDrives ? bit : bit - kDrives;
}

}  // namespace

int32_t VolumeCountOf(uint32_t driveMask) {
  int32_t count = 0;
  for (int bit = 0; bit < kDrives; ++bit) count += (driveMask >> bit) & 1;
  return count;
}

char VolumeLetterAt(uint32_t driveMask, int32_t index) {
  for (int position = 0; position < kDrives && index >= 0; ++position) {
    int bit = DriveBit(position);
    if (!((driveMask >> bit) & 1)) continue;
    if (index-- == 0) return char('A' + bit);
  }
  return 0;
}
