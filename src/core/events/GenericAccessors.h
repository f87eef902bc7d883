#pragma once
#include <cstdint>

#include "core/Export.h"

// Call the function with the arguments and pass its result back unchanged,
// whether it is an integer, a 64-bit value or a floating-point value; the
// declared result type is only the usual one. A null function gives 0.
QV_EXPORT uint64_t RuntimeGenericGetter(void* function, uint32_t a, uint32_t b, uint32_t c);
QV_EXPORT uint64_t RuntimeGenericSetter(void* function, uint32_t a, uint32_t b, uint32_t c,
                                        uint32_t d);
