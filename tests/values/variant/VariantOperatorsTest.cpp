/*
 * Checks the arithmetic, logical, unary and comparison operators on variants, and the rule that
 * picks a common type for two operands. Each table row holds makers for the operands, and the test
 * builds the boxes, calls the operator and reduces the result to a short text or a sign. Raised is
 * read last, because an operator can return a box and raise an exception in the same call.
 * Separate tests cover what such a text can't show, such as the sign of a zero.
 */
#include <cmath>
#include <functional>

#include "support/CaseName.h"
#include "support/VariantTestSupport.h"
#include "values/variant/VariantOperators.h"

namespace {

using Maker = std::function<RuntimeObject*()>;
using Binary = Variant (*)(Variant, Variant);

// These helpers capture the value and build the box when the test calls them, so the static tables
// hold no runtime objects.
Maker I32(int32_t v) { return [v] { return Int32ToVariant(v); }; }
Maker I64(int64_t v) { return [v] { return Int64ToVariant(v); }; }
Maker U32(uint32_t v) { return [v] { return UInt32ToVariant(v); }; }
Maker Sgl(float v) { return [v] { return SingleToVariant(v); }; }
Maker Dbl(double v) { return [v] { return DoubleToVariant(v); }; }
Maker Cur(int64_t v) { return [v] { return CurrencyToVariant(v); }; }
Maker Bool(bool v) { return [v] { return BooleanToVariant(v); }; }
Maker Col(uint32_t v) { return [v] { return ColorToVariant(v); }; }
Maker Ptr(uint32_t v) { return [v] { return PtrToVariant(v); }; }
// Captures the pointer, not the characters, so the text must outlive the maker, as the string
// literals in the tables do.
Maker Str(const char* v) { return [v] { return StringVariant(v).release(); }; }
Maker Nil() { return [] { return static_cast<RuntimeObject*>(nullptr); }; }
Maker Plain() { return [] { return RuntimeNewObject(PlainClass()); }; }

// The result as "type:text", so one column checks the box type and its value.
std::string Describe(Variant v) {
  // Nil has no box to describe. An Int32 box holding 8 would give "2:8".
  if (!v) return "nil";
  return std::to_string(VarType(v)) + ":" + TextOf(VariantToString(v));
}

struct OperatorCase {
  const char* name;
  Binary op;
  Maker a, b;
  const char* result;
  const char* raised;
};

// The type code before the colon matters as much as the value: Int32 with Single widens to Double
// (5), while two Singles stay Single (4). Currency 7.5 divided by 2 as integers gives 3 in an
// Int64. A pointer reads its partner as UInt32, so Int32 1 is refused and counts as 0, leaving
// 0x10 and an exception. Integer division by zero gives 0, and the smallest Int32 divided by -1
// gives itself. The Right forms swap their operands: 3 and 2 compute 2 to the power 3, which is 8.
const OperatorCase kCases[] = {
    {"Int32PlusDouble", VariantAdd, I32(2), Dbl(0.5), "5:2.5", ""},
    {"Int32PlusSingleIsDouble", VariantAdd, I32(2), Sgl(0.5f), "5:2.5", ""},
    {"SinglePlusSingle", VariantAdd, Sgl(1.5f), Sgl(1.0f), "4:2.5", ""},
    {"Int32Wraps", VariantAdd, I32(INT32_MAX), I32(1), "2:-2147483648", ""},
    {"UInt32AndInt64", VariantAdd, U32(0xFFFFFFFF), I64(1), "3:4294967296", ""},
    {"StringsConcatenate", VariantAdd, Str("1"), I32(2), "8:12", ""},
    {"BooleansRefused", VariantAdd, Bool(true), Bool(false), "nil", "TypeMismatchException"},
    {"TruePlusOne", VariantAdd, Bool(true), I32(1), "2:2", ""},
    {"NilOperand", VariantAdd, Nil(), I32(1), "nil", "NilObjectException"},
    {"ObjectsRefused", VariantAdd, Plain(), Plain(), "nil", "TypeMismatchException"},
    {"CurrencySum", VariantAdd, Cur(15000), I32(1), "6:2.5", ""},
    {"PtrSum", VariantAdd, Ptr(0x10), U32(1), "26:00000011", ""},
    {"PtrReadsInt32AsUnsigned", VariantAdd, Ptr(0x10), I32(1), "26:00000010", "TypeMismatchException"},
    {"StringsSubtractAsDoubles", VariantSubtract, Str("10"), Str("2.5"), "5:7.5", ""},
    {"ObjectsSubtractAsDoubles", VariantSubtract, Plain(), Plain(), "5:0.0",
     "TypeMismatchException"},
    {"CurrencyProduct", VariantMultiply, Cur(15000), Cur(20000), "6:3", ""},
    {"Int64Product", VariantMultiply, I64(1LL << 40), I32(4), "3:4398046511104", ""},
    {"DivideByZero", VariantDivide, I32(1), I32(0), "5:inf", ""},
    {"CurrencyQuotient", VariantDivide, Cur(10000), Cur(30000), "6:0.3333", ""},
    {"CurrencyIntegerQuotient", VariantIntegerDivide, Cur(75000), Cur(20000), "3:3", ""},
    {"Int32IntegerQuotient", VariantIntegerDivide, I32(-7), I32(2), "2:-3", ""},
    {"IntegerDivideByZero", VariantIntegerDivide, I32(7), I32(0), "2:0", ""},
    {"SmallestByMinusOne", VariantIntegerDivide, I32(INT32_MIN), I32(-1), "2:-2147483648", ""},
    {"Int64IntegerDivideByZero", VariantIntegerDivide, I64(7), I64(0), "3:0", ""},
    {"ModuloSignOfDividend", VariantModulo, I32(-7), I32(3), "2:-1", ""},
    {"ModuloOfNil", VariantModulo, Nil(), I32(5), "2:0", ""},
    {"ModuloByZero", VariantModulo, I32(5), I32(0), "2:0", ""},
    {"Int64Modulo", VariantModulo, I64(1LL << 40), I32(7), "3:2", ""},
    {"ModuloOfObject", VariantModulo, Plain(), I32(5), "2:0", "TypeMismatchException"},
    {"Int32Power", VariantPower, I32(2), I32(10), "2:1024", ""},
    {"Int32PowerOutOfRange", VariantPower, I32(2), I32(40), "2:-2147483648", ""},
    {"DoublePower", VariantPower, Dbl(2), I32(-1), "5:5.0e-1", ""},
    {"StringPowerRefused", VariantPower, Str("2"), I32(2), "nil", "TypeMismatchException"},
    {"Int32And", VariantAnd, I32(6), I32(3), "2:2", ""},
    {"Int64Or", VariantOr, I64(4), I32(1), "3:5", ""},
    {"BooleanXOr", VariantXOr, Bool(true), Bool(true), "11:False", ""},
    {"NilAndTrue", VariantAnd, Nil(), Bool(true), "11:False", ""},
    {"NilOrTrue", VariantOr, Nil(), Bool(true), "11:True", ""},
    {"StringAndBoolean", VariantAnd, Str("true"), Bool(true), "11:True", ""},
    {"AddRightSwaps", VariantAddRight, Str("a"), Str("b"), "8:ba", ""},
    {"PowerRightSwaps", VariantPowerRight, I32(3), I32(2), "2:8", ""},
};

class Operators : public VariantTest, public testing::WithParamInterface<OperatorCase> {};

TEST_P(Operators, ComputeInTheCommonType) {
  VariantRef a(GetParam().a()), b(GetParam().b());
  VariantRef result(GetParam().op(a.get(), b.get()));
  // Describe converts the result to text before Raised is asked, so an empty expectation covers
  // that conversion too.
  EXPECT_EQ(Describe(result.get()), GetParam().result);
  EXPECT_EQ(Raised(), GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(All, Operators, testing::ValuesIn(kCases),
                         CaseName());

struct UnaryCase {
  const char* name;
  Variant (*op)(Variant);
  Maker value;
  const char* result;
  const char* raised;
};

// Not works on the bits of integers, so 5 becomes -6, but on the truth value of nil and strings.
// Negating the smallest Int32 wraps round to itself. An object gives a zero Double together with
// the exception, while a pointer gives no box at all.
const UnaryCase kUnaryCases[] = {
    {"NotInt32", VariantNot, I32(5), "2:-6", ""},
    {"NotInt64", VariantNot, I64(0), "3:-1", ""},
    {"NotNil", VariantNot, Nil(), "11:True", ""},
    {"NotString", VariantNot, Str("true"), "11:False", ""},
    {"NegateNil", VariantNegate, Nil(), "5:0.0", ""},
    {"NegateSmallestInt32", VariantNegate, I32(INT32_MIN), "2:-2147483648", ""},
    {"NegateCurrency", VariantNegate, Cur(15000), "6:-1.5", ""},
    {"NegateString", VariantNegate, Str("2.5"), "5:-2.5", ""},
    {"NegatePtr", VariantNegate, Ptr(1), "nil", "TypeMismatchException"},
    {"NegateObject", VariantNegate, Plain(), "5:0.0", "TypeMismatchException"},
};

class UnaryOperators : public VariantTest, public testing::WithParamInterface<UnaryCase> {};

TEST_P(UnaryOperators, FollowTheOperandType) {
  VariantRef value(GetParam().value());
  VariantRef result(GetParam().op(value.get()));
  EXPECT_EQ(Describe(result.get()), GetParam().result);
  EXPECT_EQ(Raised(), GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(All, UnaryOperators, testing::ValuesIn(kUnaryCases),
                         CaseName());

struct CompareCase {
  const char* name;
  Maker a, b;
  // 1 when a comes after b, -1 when it comes before, and 0 when they count as equal.
  int32_t sign;
};

// The first three rows fail if the order is taken from a narrowed difference: 0x100000000 has a
// zero low half, INT32_MAX minus -1 overflows, and 1.0 minus 0.0001 truncates to 0. A string makes
// the comparison textual, so "10" comes before 9. Nil sorts after values, and true before false.
const CompareCase kCompareCases[] = {
    {"Int64AboveZero", I64(0x100000000LL), I32(0), 1},
    {"Int32MaxAboveMinusOne", I32(INT32_MAX), I32(-1), 1},
    {"CurrencyAboveTenThousandth", Cur(10000), Cur(1), 1},
    {"NilAfterValues", Nil(), I32(1), 1},
    {"TwoNils", Nil(), Nil(), 0},
    {"TrueBeforeFalse", Bool(true), Bool(false), -1},
    {"StringsIgnoreCase", Str("abc"), Str("ABC"), 0},
    {"StringAgainstNumberAsText", Str("10"), I32(9), -1},
    {"SingleAgainstDouble", Sgl(0.5f), Dbl(0.75), -1},
    {"NaNEqualsAnything", Dbl(std::nan("")), Dbl(1), 0},
    {"ColorsAsIntegers", Col(2), Col(1), 1},
};

class Comparisons : public VariantTest, public testing::WithParamInterface<CompareCase> {};

TEST_P(Comparisons, OrderInTheCommonType) {
  VariantRef a(GetParam().a()), b(GetParam().b());
  int32_t result = VariantCompare(a.get(), b.get());
  // Reduces the result to its sign, so the size of a nonzero answer doesn't matter.
  EXPECT_EQ((result > 0) - (result < 0), GetParam().sign);
  // VariantEqual must agree with a comparison result of zero, even for NaN.
  EXPECT_EQ(VariantEqual(a.get(), b.get()), GetParam().sign == 0);
  EXPECT_EQ(Raised(), "");
}

INSTANTIATE_TEST_SUITE_P(All, Comparisons, testing::ValuesIn(kCompareCases),
                         CaseName());

TEST_F(VariantTest, NilNegatesToNegativeZero) {
  VariantRef result(VariantNegate(nullptr));
  // The text of this result is "0.0", which hides the sign, so the sign bit is read directly.
  EXPECT_TRUE(std::signbit(VariantToDouble(result.get())));
}

TEST_F(VariantTest, StructuresDoNotCompare) {
  VariantRef a(PluginStructureToVariant("ab", 2)), b(PluginStructureToVariant("ab", 2));
  // The bytes are equal, yet this 0 means a refusal, which the exception alone reveals.
  EXPECT_EQ(VariantCompare(a.get(), b.get()), 0);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

TEST_F(VariantTest, CommonTypesDoNotDependOnOperandOrder) {
  // Each code is paired with each other and with itself, 18 by 18, or 324 ordered pairs.
  const int32_t codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 18, 19, 20, 21, 22, 23, 26, 36};
  for (int32_t a : codes)
    for (int32_t b : codes) EXPECT_EQ(VariantCommonType(a, b), VariantCommonType(b, a)) << a << "," << b;
  EXPECT_EQ(VariantCommonType(kVarDate, kVarInt32), kVarInt64);
  EXPECT_EQ(VariantCommonType(kVarPtr, kVarCString), kVarPtr);
  // -1 means that the two types have no common type, as for an array code next to a plain Int32
  // below.
  EXPECT_EQ(VariantCommonType(kVarCurrency, kVarDate), -1);
  EXPECT_EQ(VariantCommonType(0x1002, kVarInt32), -1);
}

}  // namespace
