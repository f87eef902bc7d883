/*
 * Combines 64-bit values bit by bit and shifts a field made of their low bits. And, Or and Xor
 * share one fold that takes the two fixed operands first, then the array elements in index order.
 * Both shifts share one routine that masks the field and puts back the bits above it.
 */
#include "values/numbers/Bitwise.h"

#include <cstdio>

#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/RuntimeArray.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

constexpr int32_t kWidth = 64;

uint64_t LogicalShiftRight(uint64_t value, int32_t count) {
  // Only the low byte of count matters, and 64 or more must be caught because C++ leaves such a
  // shift undefined: 64 gives 0, while 256 shifts by 0.
  uint32_t bits = static_cast<uint32_t>(count) & 0xFF;
  return bits >= kWidth ? 0 : value >> bits;
}

// Folds the ParamArray's elements, read through its own Get, into the first two.
template <typename Op>
uint64_t Fold(uint64_t a, uint64_t b, ArrayObject* more, Op op) {
  uint64_t result = op(a, b);
  if (!more) return result;
  auto get = ArraySlotAs<uint64_t(ArrayObject*, int32_t)>(more->ops->get);
  int32_t upper = RuntimeUBound(more);
  for (int32_t i = 0; i <= upper; ++i) result = op(result, get(more, i));
  return result;
}

// The low numBits bits are the field that moves; the bits above stay put.
template <typename Shift>
uint64_t ShiftField(uint64_t value, int32_t shift, int32_t numBits, Shift shiftOp) {
  if (numBits <= 0) return 0;
  if (numBits > kWidth) {
    char message[80];
    std::snprintf(message, sizeof message, "Specifying %ld as the number of bits is not supported",
                  static_cast<long>(numBits));
    RaiseExceptionNamed("UnsupportedFormatException", 0, message);
    return 0;
  }
  if (shift > numBits - 1) return 0;
  // A shift by 64 would be undefined, so the full width gets its empty mask directly.
  uint64_t high = numBits == kWidth ? 0 : ~0ull << numBits;
  uint64_t field = ~high;
  // The second mask drops what a left shift pushes out of the field: 0x1234 with shift 4 and
  // numBits 8 gives 0x1240.
  return (shiftOp(value & field, shift) & field) | (value & high);
}

}  // namespace

uint64_t BitwiseAnd(uint64_t a, uint64_t b) { return a & b; }
uint64_t BitwiseOr(uint64_t a, uint64_t b) { return a | b; }
uint64_t BitwiseXor(uint64_t a, uint64_t b) { return a ^ b; }

uint64_t RuntimeBitwiseAnd(uint64_t a, uint64_t b, ArrayObject* more) {
  return Fold(a, b, more, BitwiseAnd);
}
uint64_t RuntimeBitwiseOr(uint64_t a, uint64_t b, ArrayObject* more) {
  return Fold(a, b, more, BitwiseOr);
}
uint64_t RuntimeBitwiseXor(uint64_t a, uint64_t b, ArrayObject* more) {
  return Fold(a, b, more, BitwiseXor);
}

uint64_t RuntimeBitwiseShiftLeft(uint64_t value, int32_t shift, int32_t numBits) {
  return ShiftField(value, shift, numBits, RuntimeShiftLeftInt64);
}

uint64_t RuntimeBitwiseShiftRight(uint64_t value, int32_t shift, int32_t numBits) {
  return ShiftField(value, shift, numBits, LogicalShiftRight);
}

uint64_t RuntimeOnesCompliment(uint64_t value) { return ~value; }
