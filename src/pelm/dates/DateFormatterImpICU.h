#pragma once
#include <string>

#include "pelm/dates/DateFormatter.h"

// Date text through ICU date formats of one ICU locale name. The name
// "en_POSIX_US" marks the raw locale, which uses fixed patterns only.
class DateFormatterImpICU : public DateFormatter {
 public:
  explicit DateFormatterImpICU(std::string icuLocale) : icuLocale_(std::move(icuLocale)) {}

  Text FormatWithStyles(PelmDateImpICU& date, int32_t dateStyle, int32_t timeStyle) override;
  ErrorOr<Text> FormatWithPattern(PelmDateImpICU& date, const Text& pattern) override;
  ErrorOr<DateImpPtr> Parse(const Text& text) override;

 private:
  bool IsRaw() const { return icuLocale_ == "en_POSIX_US"; }
  // The first lenient parse that succeeds: by the raw locale's patterns, or
  // by every pair of styles.
  DateImpPtr ParseRaw(const Text& text, const SharedZone& zone);
  DateImpPtr ParseByStyles(const Text& text, const SharedZone& zone);
  DateImpPtr ParseWith(const Text& text, UDateFormatStyle dateStyle, UDateFormatStyle timeStyle,
                       const Text& pattern, const SharedZone& zone);

  std::string icuLocale_;
};
