/*
 * Checks the larger and smaller of two values and an optional array of more, including how NaN
 * spreads.
 */
#include <cmath>
#include <limits>

#include "values/NumbersTestSupport.h"
#include "values/numbers/MathFunctions.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MaxMin, TakeTheParamArrayIntoAccount) {
  ArrayRef more = ParamArray<double>(RuntimeArray::kDouble, {7, 3});
  ArrayRef empty = ParamArray<double>(RuntimeArray::kDouble, {});
  EXPECT_EQ(RuntimeMax(1, 2, more.get()), 7);
  EXPECT_EQ(RuntimeMax(1, 2, empty.get()), 2);
  EXPECT_EQ(RuntimeMax(1, 2, nullptr), 2);
  EXPECT_EQ(RuntimeMin(5, 5, nullptr), 5);
  EXPECT_EQ(RuntimeMin(4, 9, more.get()), 3);
}

// The results fit a first value that is kept only if it compares greater (or less): 5 against NaN
// fails that test and gives NaN, while NaN against 5 gives 5.
TEST(MaxMin, NaNWinsOnlyAsTheSecondValue) {
  ArrayRef nan = ParamArray<double>(RuntimeArray::kDouble, {kNaN, 1});
  EXPECT_EQ(RuntimeMax(0, -1, nan.get()), 1) << "a NaN element never replaces the value";
  EXPECT_TRUE(std::isnan(RuntimeMax(5, kNaN, nullptr)));
  EXPECT_EQ(RuntimeMax(kNaN, 5, nullptr), 5);
  EXPECT_TRUE(std::isnan(RuntimeMin(5, kNaN, nullptr)));
}

}  // namespace
