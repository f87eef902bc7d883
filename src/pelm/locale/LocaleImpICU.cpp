/*
 * Builds a locale from an identifier and reads its texts once, at creation, so the getters only
 * return stored values. The identifier is turned into UTF-8, ICU canonicalizes it, and a currency
 * format opened for the same name supplies the three symbols. The formatter methods use just the
 * stored ICU name and make a new object per request. A refused name comes back as an exception
 * object beside a locale that still exists, so the caller has both to look after.
 */
#include "pelm/locale/LocaleImp.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include "core/objects/ObjectGlue.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/dates/DateFormatterImpICU.h"
#include "pelm/locale/IcuHolders.h"
#include "pelm/locale/IcuText.h"
#include "pelm/locale/NumberFormatterImpICU.h"

namespace {

constexpr int32_t kNameBytes = 128;
constexpr int32_t kSymbolUnits = 768;

std::string Utf8Of(const Text& text) {
  UErrorCode status = U_ZERO_ERROR;
  auto units = reinterpret_cast<const UChar*>(text.Units());
  auto length = static_cast<int32_t>(text.Length());
  int32_t needed = 0;
  u_strToUTF8(nullptr, 0, &needed, units, length, &status);
  std::string bytes(static_cast<size_t>(needed), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(bytes.data(), needed, nullptr, units, length, &status);
  return U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING ? std::string() : bytes;
}

// The locale's symbol, whole; empty when ICU has none.
Text SymbolText(const UNumberFormat* format, UNumberFormatSymbol symbol) {
  UErrorCode status = U_ZERO_ERROR;
  return IcuText<kSymbolUnits>(
      [&](UChar* units, int32_t capacity, UErrorCode* written) {
        return unum_getSymbol(format, symbol, units, capacity, written);
      },
      &status);
}

RuntimeObject* NotAValidLocale(const std::string& name) {
  return NewReasonException(FindGlueDeclNamed("UnsupportedOperationException"),
                            (name + " is not a valid locale").c_str());
}

// ICU's canonical form of the name; empty when ICU refuses it or it does not
// fit the buffer.
std::string CanonicalName(const std::string& name) {
  char canonical[kNameBytes] = {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = uloc_getName(name.c_str(), canonical, kNameBytes, &status);
  // When the name takes exactly kNameBytes, ICU fills the buffer without a terminator and only
  // warns. That counts as not fitting, so 127 bytes is the longest name accepted.
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return {};
  return std::string(canonical, static_cast<size_t>(length));
}

}  // namespace

SharedRef<NumberFormatter> LocaleImpICU::MakeNumberFormatter() {
  return MakeShared<NumberFormatterImpICU>(icuLocale_);
}

SharedRef<DateFormatter> LocaleImpICU::MakeDateFormatter() {
  return MakeShared<DateFormatterImpICU>(icuLocale_);
}

LocaleImpICU* NewLocaleImpICU(const Text& identifier, RuntimeObject** refusal) {
  *refusal = nullptr;
  bool useDefault = identifier.IsEmpty();
  auto* locale = new (std::nothrow) LocaleImpICU(useDefault ? uloc_getDefault() : Utf8Of(identifier));
  if (!locale) return nullptr;
  const std::string& name = locale->icuLocale_;
  if (useDefault) {
    locale->identifier_ = Text::FromUtf8(name.c_str());
  } else {
    std::string canonical = CanonicalName(name);
    if (canonical.empty()) {
      *refusal = NotAValidLocale(name);
      return locale;
    }
    locale->identifier_ = Text::FromUtf8(canonical.c_str());
  }
  UErrorCode status = U_ZERO_ERROR;
  // Opened by the name as given, not by its canonical form. The identifier is already set here, so
  // a refusal at this step leaves only the symbol texts empty.
  NumberFormatHolder currency = IcuNumberFormatOpen(UNUM_CURRENCY, nullptr, 0, name.c_str(), &status);
  if (!currency) {
    *refusal = NotAValidLocale(name);
    return locale;
  }
  locale->currencySymbol_ = SymbolText(currency.Get(), UNUM_CURRENCY_SYMBOL);
  // The monetary separators, which a locale may set apart from those of plain numbers.
  locale->decimalSeparator_ = SymbolText(currency.Get(), UNUM_MONETARY_SEPARATOR_SYMBOL);
  locale->groupingSeparator_ = SymbolText(currency.Get(), UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL);
  return locale;
}
