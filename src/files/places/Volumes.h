#pragma once
// Plain C++: the order in which the drives of a logical-drive mask are
// numbered, C: to Z: first, then A: and B:.
#include <cstdint>

int32_t VolumeCountOf(uint32_t driveMask);
// The letter of the drive at the 0-based index, or 0 when there is none.
char VolumeLetterAt(uint32_t driveMask, int32_t index);
