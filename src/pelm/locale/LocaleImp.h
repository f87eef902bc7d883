#pragma once
#include <memory>
#include <string>

#include "pelm/locale/NumberFormatter.h"
#include "strings/text/TextValue.h"

// The interface of the newer layer's locale implementations.
class LocaleImp {
 public:
  virtual ~LocaleImp() = default;
  // A formatter for this locale that the caller owns, or none.
  virtual std::unique_ptr<NumberFormatter> MakeNumberFormatter() = 0;
  // The ICU locale name for collation, search and case mapping; null means
  // ICU's default locale.
  virtual const char* IcuLocaleId() const = 0;
};

// A locale implementation over an ICU locale name (empty: ICU's default).
class LocaleImpICU : public LocaleImp {
 public:
  explicit LocaleImpICU(std::string icuLocale) : icuLocale_(std::move(icuLocale)) {}
  std::unique_ptr<NumberFormatter> MakeNumberFormatter() override;
  const char* IcuLocaleId() const override {
    return icuLocale_.empty() ? nullptr : icuLocale_.c_str();
  }
  const std::string& IcuLocaleName() const { return icuLocale_; }

 private:
  std::string icuLocale_;
};

// A new ICU locale implementation for the identifier, or null without memory.
LocaleImpICU* NewLocaleImpICU(Text identifier);

// The process-wide raw locale: plain "en_US" text rules and the number text
// of "en_POSIX_US".
LocaleImp* RawLocaleImp();
