/*
 * Joins the byte-level number writers and parsers to the string types used by callers. On the way
 * out, a writer fills a local GrowableBytes, the bytes become a MORVstring, and the exports detach
 * its record to return it. On the way in, text is first brought to an encoding the parser reads,
 * and for runCDbl its locale separators are replaced too. No state is kept between calls, so
 * locale separators are fetched anew each time.
 */
#include "strings/numbers/NumberStrings.h"

#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/numbers/EngineStrings.h"
#include "strings/numbers/FormatEngine.h"
#include "strings/numbers/LocaleSeparators.h"
#include "strings/functions/StringCodes.h"
#include "strings/numbers/ValParser.h"

namespace {

// Significant digits of Str for Single and Double.
constexpr int32_t kStrDigits = 7;

// ASCII, UTF-8 and unlabelled pictures are read as they are.
void FormatPicture(GrowableBytes& out, const FormatSeparators& separators, const MORVstring& spec,
                   double value) {
  TextEncodingCode e = spec.Encoding();
  bool asItIs = e == kEncodingASCII || e == kEncodingUTF8 || e == kEncodingUndetermined;
  MORVstring picture = asItIs ? spec : Utf8Of(spec.Record());
  FormatNumber(out, separators, SpanOfString(picture), value);
}

}  // namespace

MORVstring NumberText(bool fixed, int32_t digits, double value) {
  GrowableBytes out;
  NumberText(out, fixed, digits, value);
  return StringOfBytes(out, kEncodingUTF8);
}

MORVstring NumberToStr(NumberMode mode, int32_t digits, double value) {
  GrowableBytes out;
  NumberToStr(out, mode, digits, value);
  return StringOfBytes(out, kEncodingUTF8);
}

MORVstring FormatNumber(bool useLocale, const MORVstring& spec, double value) {
  GrowableBytes out;
  if (useLocale) {
    // A ByteSpan only borrows its bytes, so both strings need names that live until the formatting
    // is done.
    MORVstring thousands, decimal;
    GetLocaleSeparators(&thousands, &decimal, nullptr, nullptr);
    FormatPicture(out, {SpanOfString(thousands), SpanOfString(decimal)}, spec, value);
  } else {
    FormatPicture(out, DefaultFormatSeparators(), spec, value);
  }
  return StringOfBytes(out, kEncodingUTF8);
}

double StringValParse(const StringRecord* s, uint8_t* invalid) {
  if (!s) return ValParse(nullptr, 0, invalid);
  // ASCII, UTF-8 and unlabelled bytes are read as they are.
  TextEncodingCode e = s->mEncoding;
  if (e == kEncodingASCII || e == kEncodingUTF8 || e == kEncodingUndetermined)
    return ValParse(s->Text(), s->length, invalid);
  MORVstring text = Utf8Of(s);
  return ValParse(text.DataPtr(), text.ByteLength(), invalid);
}

MORVstring CStrOfDouble(double value) {
  MORVstring text = NumberToStr(NumberMode::Automatic, kStrDigits, value);
  // Automatic text holds at most one ".", so a single replacement is enough.
  return ReplaceNoCase(text, MORVstring(".", kEncodingASCII), LocaleDecimalSeparatorAnsi());
}

StringRecord* StringStrDouble(double value) {
  return NumberToStr(NumberMode::Automatic, kStrDigits, value).Detach();
}

// Widening to double is exact, and the seven digits hide the tail it exposes: 0.1f becomes
// 0.10000000149 and still prints as "0.1".
StringRecord* StringStrSingle(float value) { return StringStrDouble(value); }

StringRecord* StringStrInt8(int8_t value) { return StringFromInt32(value).Detach(); }
StringRecord* StringStrInt16(int16_t value) { return StringFromInt32(value).Detach(); }
StringRecord* StringStrInt32(int32_t value) { return StringFromInt32(value).Detach(); }
StringRecord* StringStrUInt8(uint8_t value) { return StringFromInt32(value).Detach(); }
StringRecord* StringStrUInt16(uint16_t value) { return StringFromInt32(value).Detach(); }
// Values above 2147483647 do not fit the int32_t route used for the narrower types, so this one
// goes through 64 bits.
StringRecord* StringStrUInt32(uint32_t value) { return StringFromUInt64(value).Detach(); }
StringRecord* StringStrInt64(int64_t value) { return StringFromInt64(value).Detach(); }
StringRecord* StringStrUInt64(uint64_t value) { return StringFromUInt64(value).Detach(); }

StringRecord* StringStrCurrency(int64_t value) {
  GrowableBytes out;
  CurrencyText(out, value);
  return StringOfBytes(out, kEncodingUTF8).Detach();
}

StringRecord* StringFormat(double value, StringRecord* spec, uint8_t useLocale) {
  return FormatNumber(useLocale != 0, MORVstring(spec), value).Detach();
}

double StringVal(StringRecord* s) { return StringValParse(s, nullptr); }

double runCDbl(StringRecord* s) {
  if (!s) return 0;
  MORVstring thousands, decimal;
  GetLocaleSeparators(&thousands, &decimal, nullptr, nullptr);
  MORVstring text(s);
  // Thousands separators must go before the decimal one is rewritten. With "." and "," as the
  // pair, "1.234,5" becomes "1234,5" and then "1234.5"; in the other order the new "." would be
  // dropped as well, leaving "12345".
  if (!thousands.IsEmpty()) text = ReplaceAllNoCase(text, thousands, MORVstring());
  text = ReplaceAllNoCase(text, decimal, MORVstring(".", kEncodingASCII));
  return StringValParse(text.Record(), nullptr);
}

int64_t runCLong(StringRecord* s) {
  if (!s) return 0;
  MORVstring ascii = ConvertStringEncoding(kEncodingASCII, MORVstring(s));
  return CLongParse(ascii.DataPtr(), ascii.ByteLength());
}
