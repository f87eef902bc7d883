#pragma once
// Subsystem 2 and the date exports reach a locale's formatters through this header and LocaleObject.h.
#include <string>

#include "core/objects/RuntimeObject.h"
#include "pelm/dates/DateFormatter.h"
#include "pelm/locale/NumberFormatter.h"
#include "pelm/locale/SharedRef.h"
#include "strings/text/TextValue.h"

// The interface of the newer layer's locale implementations. Each formatter
// request makes a new formatter; an empty reference only without memory.
class LocaleImp {
 public:
  virtual ~LocaleImp() = default;
  virtual Text Identifier() = 0;
  virtual Text CurrencySymbol() = 0;
  virtual Text GroupingSeparator() = 0;
  virtual Text DecimalSeparator() = 0;
  virtual SharedRef<NumberFormatter> MakeNumberFormatter() = 0;
  virtual SharedRef<DateFormatter> MakeDateFormatter() = 0;
  // The ICU locale name for collation, search and case mapping; null means
  // ICU's default locale.
  virtual const char* IcuLocaleId() const = 0;
};

// A locale over an ICU locale name, with its identifier, currency symbol and
// monetary separators; texts it could not read stay empty.
class LocaleImpICU : public LocaleImp {
 public:
  explicit LocaleImpICU(std::string icuLocale) : icuLocale_(std::move(icuLocale)) {}

  Text Identifier() override { return identifier_; }
  Text CurrencySymbol() override { return currencySymbol_; }
  Text GroupingSeparator() override { return groupingSeparator_; }
  Text DecimalSeparator() override { return decimalSeparator_; }
  SharedRef<NumberFormatter> MakeNumberFormatter() override;
  SharedRef<DateFormatter> MakeDateFormatter() override;
  const char* IcuLocaleId() const override {
    return icuLocale_.empty() ? nullptr : icuLocale_.c_str();
  }
  const std::string& IcuLocaleName() const { return icuLocale_; }

 private:
  friend LocaleImpICU* NewLocaleImpICU(const Text& identifier, RuntimeObject** refusal);

  Text currencySymbol_;
  Text decimalSeparator_;
  Text groupingSeparator_;
  Text identifier_;
  std::string icuLocale_;
};

// A new ICU locale for the identifier: the empty one is ICU's default locale;
// otherwise the identifier answers ICU's canonical form while the ICU name
// keeps the caller's spelling. An identifier ICU refuses leaves `refusal`
// holding an UnsupportedOperationException to raise (else nil) and the
// locale with its name as given and empty texts. Null without memory.
LocaleImpICU* NewLocaleImpICU(const Text& identifier, RuntimeObject** refusal);

// The process-wide raw locale: identifier "raw", empty symbols, the number
// and date text of "en_POSIX_US" and the plain "en_US" text rules.
LocaleImp* RawLocaleImp();
