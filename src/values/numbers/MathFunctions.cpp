#include "values/numbers/MathFunctions.h"

#include <cmath>
#include <cstring>

#include "values/numbers/RndGenerator.h"
#include "values/numbers/RuntimeNumericFoundation.h"

namespace {

// The quiet NaN with every payload bit set, returned for arguments outside
// the arc functions' domain without asking the C library.
double DomainNaN() {
  const uint64_t bits = 0x7FFFFFFFFFFFFFFFull;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool InArcDomain(double value) { return std::isnan(value) || (value >= -1 && value <= 1); }

}  // namespace

// Every result is a true Double, whatever width the x87 unit computed it in.
double RuntimeACos(double value) {
  return InArcDomain(value) ? RoundedToDouble(std::acos(value)) : DomainNaN();
}
double RuntimeASin(double value) {
  return InArcDomain(value) ? RoundedToDouble(std::asin(value)) : DomainNaN();
}
double RuntimeATan(double value) { return RoundedToDouble(std::atan(value)); }
double RuntimeATan2(double y, double x) { return RoundedToDouble(std::atan2(y, x)); }
double RuntimeCos(double value) { return RoundedToDouble(std::cos(value)); }
double RuntimeExp(double value) { return RoundedToDouble(std::exp(value)); }
double RuntimeLog(double value) { return RoundedToDouble(std::log(value)); }
double RuntimeSin(double value) { return RoundedToDouble(std::sin(value)); }
double RuntimeSqrt(double value) { return RoundedToDouble(std::sqrt(value)); }
double RuntimeTan(double value) { return RoundedToDouble(std::tan(value)); }
double RuntimeCeil(double value) { return std::ceil(value); }
double RuntimeFloor(double value) { return std::floor(value); }
double RuntimeRound(double value) { return std::floor(RoundedToDouble(value + 0.5)); }
double RuntimeAbs(double value) { return value < 0 ? -value : value; }

int32_t RuntimeSign(double value) {
  if (value < 0) return -1;
  return value > 0 ? 1 : 0;
}

double RuntimePow(double base, double exponent) {
  return RoundedToDouble(std::pow(base, exponent));
}

double rnd() { return RndGeneratorDraw(); }

// A seed of 0 leaves the generator unseeded, so the next draw seeds from the clock.
double srnd(double seed) {
  int32_t previous = RndGeneratorState();
  bool inRange = seed > -2147483649.0 && seed < 2147483648.0;
  RndGeneratorSetState(inRange ? static_cast<int32_t>(seed) : INT32_MIN);
  return previous;
}
