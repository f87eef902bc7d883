/*
 * Checks shifts confined to the low bits of a 64-bit value, and the And, Or, Xor and complement
 * operations. A table drives both shift directions through one test body, which also requires that
 * no exception was raised. The parameter-array forms are checked separately, including an absent
 * and an empty array.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "values/NumbersTestSupport.h"
#include "core/exceptions/Raise.h"
#include "values/numbers/Bitwise.h"

namespace {

struct ShiftCase {
  const char* name;
  uint64_t (*operation)(uint64_t, int32_t, int32_t);
  uint64_t value;
  int32_t shift;
  // Width of the low field that is shifted; bits above it keep their value. A width of 0 or less
  // makes the whole result 0.
  int32_t numBits;
  uint64_t expected;
};

class FieldShift : public testing::TestWithParam<ShiftCase> {};

TEST_P(FieldShift, MovesOnlyTheLowField) {
  const ShiftCase& c = GetParam();
  ClearLastRaisedException();
  EXPECT_EQ(c.operation(c.value, c.shift, c.numBits), c.expected)
      << std::hex << c.value << " by " << std::dec << c.shift << " in " << c.numBits << " bits";
  EXPECT_EQ(LastRaisedException().count, 0u);
}

// 0x1234 shifted right by 4 in 8 bits splits into 0x12, which stays, and 0x34, which becomes 0x03,
// giving 0x1203. A negative shift clears the field but not the bits above it: 0x1FF becomes 0x100.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldShift,
    testing::Values(
        ShiftCase{"LeftDropsBitsPastTheField", RuntimeBitwiseShiftLeft, 0xFF, 4, 8, 0xF0},
        ShiftCase{"LeftWithinTwelveBits", RuntimeBitwiseShiftLeft, 0xFF, 4, 12, 0xFF0},
        ShiftCase{"LeftInSixtyFourBits", RuntimeBitwiseShiftLeft, 0xFF, 4, 64, 0xFF0},
        ShiftCase{"LeftKeepsTheHighBits", RuntimeBitwiseShiftLeft, 0xAB01, 7, 8, 0xAB80},
        ShiftCase{"LeftToTheTopBit", RuntimeBitwiseShiftLeft, 0x1, 63, 64, 1ull << 63},
        ShiftCase{"LeftByTheFieldWidthClears", RuntimeBitwiseShiftLeft, 0xFF, 8, 8, 0},
        ShiftCase{"LeftInZeroBits", RuntimeBitwiseShiftLeft, 0xFF, 0, 0, 0},
        ShiftCase{"LeftInNegativeBits", RuntimeBitwiseShiftLeft, 0xFF, 1, -3, 0},
        ShiftCase{"LeftByNegativeShift", RuntimeBitwiseShiftLeft, 0x1FF, -1, 8, 0x100},
        ShiftCase{"RightKeepsTheHighBits", RuntimeBitwiseShiftRight, 0x1234, 4, 8, 0x1203},
        ShiftCase{"RightFromTheTopBit", RuntimeBitwiseShiftRight, 1ull << 63, 63, 64, 1},
        ShiftCase{"RightOfAllOnes", RuntimeBitwiseShiftRight, ~0ull, 60, 64, 0xF},
        ShiftCase{"RightToTheLowBit", RuntimeBitwiseShiftRight, 0x80, 7, 8, 1},
        ShiftCase{"RightByTheFieldWidthClears", RuntimeBitwiseShiftRight, 0x80, 8, 8, 0}),
    CaseName());

TEST(FieldShift, MoreThan64BitsIsUnsupported) {
  for (auto shift : {RuntimeBitwiseShiftLeft, RuntimeBitwiseShiftRight}) {
    // Cleared on each pass so that the second shift has to raise its own exception.
    ClearLastRaisedException();
    EXPECT_EQ(shift(0xFF, 1, 65), 0u);
    EXPECT_STREQ(LastRaisedException().className, "UnsupportedFormatException");
    EXPECT_STREQ(LastRaisedException().message,
                 "Specifying 65 as the number of bits is not supported");
  }
}

TEST(Bitwise, TwoOperandsAndComplement) {
  EXPECT_EQ(BitwiseAnd(0xF0F0F0F0F0F0F0F0ull, 0xFF00000000000FFFull), 0xF0000000000000F0ull);
  EXPECT_EQ(BitwiseOr(1ull << 40, 1), (1ull << 40) | 1);
  EXPECT_EQ(BitwiseXor(~0ull, 1ull << 63), ~0ull >> 1);
  EXPECT_EQ(RuntimeOnesCompliment(0), ~0ull);
}

}  // namespace

namespace {

// The array elements are folded in after the two fixed operands. Or gives 1 | 2 | 0xF0 = 0xF3 plus
// bit 60; for Xor, 0xFF ^ 0x0F = 0xF0 is cancelled by the element 0xF0, leaving bit 60 alone. A
// null or empty array adds nothing.
TEST(BitwiseParamArray, CombinesEveryElement) {
  ArrayRef more = ParamArray<uint64_t>(RuntimeArray::kUInt64, {0xF0, 1ull << 60});
  EXPECT_EQ(RuntimeBitwiseOr(1, 2, more.get()), 0xF3 | (1ull << 60));
  EXPECT_EQ(RuntimeBitwiseXor(0xFF, 0x0F, more.get()), 0x00 | (1ull << 60));
  EXPECT_EQ(RuntimeBitwiseAnd(~0ull, 0xFF, more.get()), 0u);
  ArrayRef empty = ParamArray<uint64_t>(RuntimeArray::kUInt64, {});
  EXPECT_EQ(RuntimeBitwiseAnd(0xF1, 0x1F, nullptr), BitwiseAnd(0xF1, 0x1F));
  EXPECT_EQ(RuntimeBitwiseAnd(0xF1, 0x1F, empty.get()), BitwiseAnd(0xF1, 0x1F));
}

}  // namespace
