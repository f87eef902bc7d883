#include "values/arrays/ArrayElementOps.h"
#include "values/numbers/MathFunctions.h"

// Max and Min over two values and a ParamArray. Only a comparison can replace
// the running value, so a NaN element never wins, but a NaN second value does.
namespace {

template <typename Better>
double Extreme(double value1, double value2, ArrayObject* moreValues, Better better) {
  double m = better(value1, value2) ? value1 : value2;
  if (!moreValues) return m;
  auto get = ArraySlotAs<double(ArrayObject*, int32_t)>(moreValues->ops->get);
  int32_t upper = RuntimeUBound(moreValues);
  for (int32_t i = 0; i <= upper; ++i) {
    double x = get(moreValues, i);
    if (better(x, m)) m = x;
  }
  return m;
}

bool Greater(double a, double b) { return a > b; }
bool Less(double a, double b) { return a < b; }

}  // namespace

double RuntimeMax(double value1, double value2, ArrayObject* moreValues) {
  return Extreme(value1, value2, moreValues, Greater);
}

double RuntimeMin(double value1, double value2, ArrayObject* moreValues) {
  return Extreme(value1, value2, moreValues, Less);
}
