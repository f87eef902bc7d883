#pragma once
#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// Fixed-length string fields inside structures (byte buffers).

// The field without its trailing zero bytes, encoding undetermined.
QV_EXPORT StringRecord* RuntimeGetStructureString(const uint8_t* buffer, int32_t offset,
                                                  int32_t size);
// The bytes unconverted (or as UTF-16 for the W form), cut at size, the rest
// of the field zero-filled.
QV_EXPORT void RuntimeSetStructureString(uint8_t* buffer, int32_t offset, int32_t size,
                                         StringRecord* s);
QV_EXPORT void RuntimeSetStructureWString(uint8_t* buffer, int32_t offset, int32_t size,
                                          StringRecord* s);
// The bytes as they are, zero bytes included.
QV_EXPORT StringRecord* RuntimeGetStructureContents(const uint8_t* pointer, int32_t size);
