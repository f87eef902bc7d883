/*
 * Declares the exported And, Or, Xor, complement and field-shift functions.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"

struct ArrayObject;

// Bitwise operations on 64-bit unsigned values.
QV_EXPORT uint64_t BitwiseAnd(uint64_t a, uint64_t b);
QV_EXPORT uint64_t BitwiseOr(uint64_t a, uint64_t b);
QV_EXPORT uint64_t BitwiseXor(uint64_t a, uint64_t b);
// With a null array just the first two values are combined.
QV_EXPORT uint64_t RuntimeBitwiseAnd(uint64_t a, uint64_t b, ArrayObject* more);
QV_EXPORT uint64_t RuntimeBitwiseOr(uint64_t a, uint64_t b, ArrayObject* more);
QV_EXPORT uint64_t RuntimeBitwiseXor(uint64_t a, uint64_t b, ArrayObject* more);
// A numBits of 0 or less gives 0; above 64 it raises UnsupportedFormatException.
QV_EXPORT uint64_t RuntimeBitwiseShiftLeft(uint64_t value, int32_t shift, int32_t numBits);
QV_EXPORT uint64_t RuntimeBitwiseShiftRight(uint64_t value, int32_t shift, int32_t numBits);
QV_EXPORT uint64_t RuntimeOnesCompliment(uint64_t value);
