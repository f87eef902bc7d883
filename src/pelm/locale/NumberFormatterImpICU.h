#pragma once
#include <string>

#include <unicode/unum.h>

#include "pelm/locale/NumberFormatter.h"

// Number text through ICU number formats of one ICU locale name (empty: ICU's
// default locale). The three shared formats are opened on first use.
class NumberFormatterImpICU : public NumberFormatter {
 public:
  explicit NumberFormatterImpICU(std::string icuLocale) : icuLocale_(std::move(icuLocale)) {}
  ~NumberFormatterImpICU() override;
  NumberFormatterImpICU(const NumberFormatterImpICU&) = delete;
  NumberFormatterImpICU& operator=(const NumberFormatterImpICU&) = delete;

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
  UNumberFormat* Shared(UNumberFormat** slot, UNumberFormatStyle style);
  UNumberFormat* IntegerFormat() { return Shared(&integer_, UNUM_DECIMAL); }
  UNumberFormat* DoubleFormat() { return Shared(&floating_, UNUM_DECIMAL); }
  UNumberFormat* CurrencyFormat() { return Shared(&currency_, UNUM_CURRENCY); }
  UNumberFormat* OpenPattern(const Text& pattern);

  std::string icuLocale_;
  UNumberFormat* integer_ = nullptr;
  UNumberFormat* floating_ = nullptr;
  UNumberFormat* currency_ = nullptr;
};
