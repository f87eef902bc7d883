#pragma once
#include <cstdint>

#include "pelm/core/ErrorOr.h"
#include "pelm/dates/PelmDateImpICU.h"
#include "strings/text/TextValue.h"

// Date text of one locale.
class DateFormatter {
 public:
  virtual ~DateFormatter() = default;
  // Styles: 0 Short, 1 Medium, 2 Long, 3 Full, 4 None; any other is Medium.
  virtual Text FormatWithStyles(PelmDateImpICU& date, int32_t dateStyle, int32_t timeStyle) = 0;
  virtual ErrorOr<Text> FormatWithPattern(PelmDateImpICU& date, const Text& pattern) = 0;
  // A date in the current zone read leniently from the text.
  virtual ErrorOr<DateImpPtr> Parse(const Text& text) = 0;
};
