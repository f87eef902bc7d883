#pragma once
#include <cstdint>

// Copies count bytes of this process's memory; false (the copy incomplete)
// where any of them cannot be read.
bool ReadOwnMemory(uint32_t address, uint8_t* out, uint32_t count);
