/*
 * Makes ICU-backed locales from UTF-16 identifiers and keeps one raw locale, whose number
 * formatters come from a separate ICU locale built on first use.
 */
#include "pelm/locale/LocaleImp.h"

#include <new>

#include <unicode/ustring.h>

#include "pelm/locale/NumberFormatterImpICU.h"

namespace {

std::string Utf8Of(const Text& text) {
  UErrorCode status = U_ZERO_ERROR;
  auto units = reinterpret_cast<const UChar*>(text.Units());
  auto length = static_cast<int32_t>(text.Length());
  int32_t needed = 0;
  // Without a buffer this call only measures, and for non-empty text it reports an overflow. The
  // status must be reset before the second call, since ICU does nothing when handed a failed
  // status.
  u_strToUTF8(nullptr, 0, &needed, units, length, &status);
  std::string bytes(static_cast<size_t>(needed), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(bytes.data(), needed, nullptr, units, length, &status);
  return U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING ? std::string() : bytes;
}

class LocaleImpRaw : public LocaleImp {
 public:
  std::unique_ptr<NumberFormatter> MakeNumberFormatter() override {
    // Made once, on the first request; a null result is kept too.
    static LocaleImpICU* numbers = NewLocaleImpICU(Text::FromUtf8("en_POSIX_US"));
    return numbers ? numbers->MakeNumberFormatter() : nullptr;
  }
  const char* IcuLocaleId() const override { return "en_US"; }
};

}  // namespace

std::unique_ptr<NumberFormatter> LocaleImpICU::MakeNumberFormatter() {
  return std::unique_ptr<NumberFormatter>(new (std::nothrow) NumberFormatterImpICU(icuLocale_));
}

LocaleImpICU* NewLocaleImpICU(Text identifier) {
  return new (std::nothrow) LocaleImpICU(Utf8Of(identifier));
}

LocaleImp* RawLocaleImp() {
  static LocaleImpRaw raw;
  return &raw;
}
