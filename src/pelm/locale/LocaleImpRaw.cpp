/*
 * Defines the single raw locale: its texts are constants, its formatters are new ICU ones for one
 * fixed locale name, and text rules get another name.
 */
#include "pelm/dates/DateFormatterImpICU.h"
#include "pelm/locale/LocaleImp.h"
#include "pelm/locale/NumberFormatterImpICU.h"

namespace {

// The raw locale's formatters are those of this ICU locale, whose date
// formatter uses fixed patterns.
const char kRawFormatLocale[] = "en_POSIX_US";

class LocaleImpRaw : public LocaleImp {
 public:
  Text Identifier() override { return Text::FromUtf8("raw"); }
  Text CurrencySymbol() override { return Text(); }
  Text GroupingSeparator() override { return Text(); }
  Text DecimalSeparator() override { return Text(); }
  SharedRef<NumberFormatter> MakeNumberFormatter() override {
    return MakeShared<NumberFormatterImpICU>(kRawFormatLocale);
  }
  SharedRef<DateFormatter> MakeDateFormatter() override {
    return MakeShared<DateFormatterImpICU>(kRawFormatLocale);
  }
  const char* IcuLocaleId() const override { return "en_US"; }
};

}  // namespace

LocaleImp* RawLocaleImp() {
  // Shared by its callers for the life of the process; DestroyImp compares against this address to
  // know not to delete it.
  static LocaleImpRaw raw;
  return &raw;
}
