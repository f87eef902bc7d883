#pragma once
#include <string>

#include <unicode/unum.h>

#include "pelm/locale/NumberFormatter.h"

// Number text through ICU number formats of one ICU locale name (empty: ICU's
// default locale): lenient integer, decimal and currency formats, and a
// pattern format for each call that takes a pattern.
class NumberFormatterImpICU : public NumberFormatter {
 public:
  explicit NumberFormatterImpICU(std::string icuLocale) : icuLocale_(std::move(icuLocale)) {}

  ErrorOr<Text> FormatUInt64WithPattern(uint64_t value, Text pattern) override;
  Text FormatUInt64(uint64_t value) override;
  ErrorOr<Text> FormatInt64WithPattern(int64_t value, Text pattern) override;
  Text FormatInt64(int64_t value) override;
  Text FormatCurrency(int64_t value) override;
  ErrorOr<Text> FormatDoubleWithPattern(double value, Text pattern) override;
  Text FormatDouble(double value) override;
  ErrorOr<int64_t> ParseInt64(Text text) override;
  ErrorOr<int64_t> ParseCurrency(Text text) override;
  ErrorOr<double> ParseDouble(Text text) override;

 private:
  const char* LocaleId() const { return icuLocale_.empty() ? nullptr : icuLocale_.c_str(); }
  // The locale's lenient format of the style; null when ICU has none.
  UNumberFormat* Shared(UNumberFormatStyle style);
  UNumberFormat* IntegerFormat() { return Shared(UNUM_DECIMAL); }
  UNumberFormat* DoubleFormat() { return Shared(UNUM_DECIMAL); }
  UNumberFormat* CurrencyFormat() { return Shared(UNUM_CURRENCY); }
  // The locale's format of the pattern; null when ICU refuses the pattern.
  UNumberFormat* PatternFormat(const Text& pattern);

  std::string icuLocale_;
};
