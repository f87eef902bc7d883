/*
 * Asks Windows for the user's locale separators and returns them as strings. The wide query turns
 * each item into UTF-8, while the 8-bit query passes the bytes on as received.
 */
#include "strings/numbers/LocaleSeparators.h"

#include <windows.h>

#include "strings/encodings/EncodingConversion.h"

namespace {

// Separators are short: three characters and the terminator.
constexpr int kSeparatorUnits = 4;

void ReadLocaleItem(LCTYPE item, MORVstring* out) {
  if (!out) return;
  wchar_t units[kSeparatorUnits] = {};
  // The count includes the terminator, so "," gives 2 and one unit is kept; 0 for a failure or 1
  // for an empty item leaves text empty.
  int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, units, kSeparatorUnits);
  MORVstring text;
  if (n > 1) text.AssignUtf16(reinterpret_cast<const uint16_t*>(units), static_cast<uint32_t>(n - 1));
  *out = ConvertStringEncoding(kEncodingUTF8, text);
}

}  // namespace

void GetLocaleSeparators(MORVstring* thousands, MORVstring* decimal, MORVstring* date,
                         MORVstring* time) {
  ReadLocaleItem(LOCALE_STHOUSAND, thousands);
  ReadLocaleItem(LOCALE_SDECIMAL, decimal);
  ReadLocaleItem(LOCALE_SDATE, date);
  ReadLocaleItem(LOCALE_STIME, time);
}

MORVstring LocaleDecimalSeparatorAnsi() {
  char bytes[kSeparatorUnits] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, bytes, kSeparatorUnits) <= 1)
    return MORVstring();
  return MORVstring(bytes, kEncodingASCII);
}
