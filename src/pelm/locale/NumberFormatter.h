#pragma once
#include <cstdint>

#include "pelm/core/ErrorOr.h"
#include "strings/text/TextValue.h"

// Number text of one locale. Pattern and text arguments are taken over.
class NumberFormatter {
 public:
  virtual ~NumberFormatter() = default;
  // Unsigned values only up to the Int64 maximum; callers screen larger ones.
  virtual ErrorOr<Text> FormatUInt64WithPattern(uint64_t value, Text pattern) = 0;
  virtual Text FormatUInt64(uint64_t value) = 0;
  virtual ErrorOr<Text> FormatInt64WithPattern(int64_t value, Text pattern) = 0;
  virtual Text FormatInt64(int64_t value) = 0;
  // Currency is a count of ten-thousandths.
  virtual Text FormatCurrency(int64_t value) = 0;
  virtual ErrorOr<Text> FormatDoubleWithPattern(double value, Text pattern) = 0;
  virtual Text FormatDouble(double value) = 0;
  virtual ErrorOr<int64_t> ParseInt64(Text text) = 0;
  virtual ErrorOr<int64_t> ParseCurrency(Text text) = 0;
  virtual ErrorOr<double> ParseDouble(Text text) = 0;
};
