#pragma once
#include <cstdint>

#include "core/Export.h"

struct ArrayObject;

// The language's built-in mathematical functions.
QV_EXPORT double RuntimeACos(double value);
QV_EXPORT double RuntimeASin(double value);
QV_EXPORT double RuntimeATan(double value);
QV_EXPORT double RuntimeATan2(double y, double x);
QV_EXPORT double RuntimeCos(double value);
QV_EXPORT double RuntimeExp(double value);
QV_EXPORT double RuntimeLog(double value);
QV_EXPORT double RuntimeSin(double value);
QV_EXPORT double RuntimeSqrt(double value);
QV_EXPORT double RuntimeTan(double value);
QV_EXPORT double RuntimeCeil(double value);
QV_EXPORT double RuntimeFloor(double value);
QV_EXPORT double RuntimeRound(double value);
QV_EXPORT double RuntimeAbs(double value);
QV_EXPORT int32_t RuntimeSign(double value);
QV_EXPORT double RuntimePow(double base, double exponent);
// The largest or smallest of two values and the elements of a ParamArray (or nil).
QV_EXPORT double RuntimeMax(double value1, double value2, ArrayObject* moreValues);
QV_EXPORT double RuntimeMin(double value1, double value2, ArrayObject* moreValues);

// Rnd and its seeding, on the process-wide generator shared with shuffling.
QV_EXPORT double rnd();
QV_EXPORT double srnd(double seed);
