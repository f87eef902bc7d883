// IsNumeric, the hash of any Variant and the hash methods of the box classes.
#include <cstring>
#include <cwchar>

#include "core/exceptions/Assert.h"
#include "core/AsciiCase.h"
#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/numbers/LocaleSeparators.h"
#include "strings/numbers/NumberStrings.h"
#include "strings/classic/StringDerivations.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantBoxes.h"
#include "values/variant/VariantConversions.h"
#include "values/variant/VariantShapes.h"

namespace {

// Swaps the two halves of the word: 5 becomes 0x00050000.
uint32_t Rotr(uint32_t v) { return (v >> 16) | (v << 16); }

// For a 64-bit value below 2^32 the high word is zero, so an Int64 of 5 hashes like an Int32 of 5.
uint32_t HashOfPair(uint64_t v) {
  return Rotr(static_cast<uint32_t>(v)) ^ static_cast<uint32_t>(v >> 32);
}

// Words 0 to lastIndex of a text; bytes past byteCount count as zero.
uint32_t HashOfWords(const uint8_t* bytes, uint32_t byteCount, int32_t lastIndex) {
  if (!bytes) return 0;
  // Builds the word low byte first and never reads past byteCount, so a text shorter than four
  // bytes is padded with zeros.
  auto word = [&](uint32_t index) {
    uint32_t w = 0;
    for (uint32_t k = 0; k < 4; ++k)
      if (index * 4 + k < byteCount) w |= uint32_t{bytes[index * 4 + k]} << (8 * k);
    return w;
  };
  uint32_t h = Rotr(word(0));
  // Later words are only combined by exclusive or, so exchanging two of them keeps the hash. With
  // lastIndex -1 or 0 just the first word counts.
  for (int32_t i = 1; i <= lastIndex; ++i) h ^= word(static_cast<uint32_t>(i));
  return h;
}

uint32_t HashOfString(const StringRecord* s) {
  uint32_t h = 0;
  for (uint32_t i = 0; i < RecordLength(s); ++i) {
    uint8_t c = s->Text()[i];
    // Folds ASCII letters only, so "ab" and "AB" both give 65 * 31 + 66 = 2081.
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // Bytes from 0x80 up are sign-extended: 0x80 adds -128, not 128.
    h = h * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
  }
  return h;
}

// Reads three bytes unchecked; the caller tests the length first.
bool IsNanOrInf(const uint8_t* s) {
  auto lower = [](uint8_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  char head[4] = {char(lower(s[0])), char(lower(s[1])), char(lower(s[2])), 0};
  return AsciiEqualIgnoringCase(head, "nan") || AsciiEqualIgnoringCase(head, "inf");
}

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// "NaN", "Inf" and their forms with a three-digit code, "NaN(123)".
bool IsSpecialNumberText(const MORVstring& s) {
  const uint8_t* p = s.DataPtr();
  if (s.ByteLength() == 3) return IsNanOrInf(p);
  return s.ByteLength() == 8 && IsNanOrInf(p) && p[3] == '(' && p[7] == ')' && IsDigit(p[4]) &&
         IsDigit(p[5]) && IsDigit(p[6]);
}

bool IsNumericText(const MORVstring& s) {
  if (s.IsEmpty()) return false;
  if (IsSpecialNumberText(s)) return true;
  MORVstring thousands, decimal;
  GetLocaleSeparators(&thousands, &decimal, nullptr, nullptr);
  // A leading separator is refused here, because removing it would turn ",123" into the valid
  // "123".
  if (!thousands.IsEmpty() && MORVstring::FromByte(s.DataPtr()[0]).EqualsNoCase(thousands))
    return false;
  // Thousands separators must go before the decimal one becomes a point. Where "." groups and ","
  // is decimal, "1.234,5" becomes "1234,5" and then "1234.5"; the other order would strip the new
  // point as well and give "12345".
  MORVstring plain = thousands.IsEmpty() ? s : ReplaceAllNoCase(s, thousands, MORVstring());
  if (!decimal.IsEmpty()) plain = ReplaceAllNoCase(plain, decimal, MORVstring(".", kEncodingASCII));
  uint8_t invalid = 0;
  StringValParse(plain.Record(), &invalid);
  return invalid == 0;
}

}  // namespace

bool RuntimeIsNumeric(Variant value) {
  switch (VarType(value)) {
    case kVarInt32: case kVarInt64: case kVarSingle: case kVarDouble: case kVarCurrency:
    case kVarOSType: case kVarPtr:
      return true;
    case kVarString: case kVarCString: case kVarWString: case kVarPString: case kVarCFStringRef:
      // Adopt takes over the reference that VariantToString returns, so it is released after the
      // test.
      return IsNumericText(MORVstring::Adopt(VariantToString(value)));
    default:
      return false;
  }
}

uint32_t VariantHash(Variant value) { return value ? VariantHashOfShape(value, VariantShapeOf(value)) : 0; }

uint32_t VariantHashOfShape(Variant value, const VariantShape& shape) {
  // The shape's own hash comes first. Otherwise a Date hashes the bits of its seconds, as a Double
  // box of that value does, and any other object hashes its address, so it matches only itself.
  if (shape.hash) return shape.hash(value);
  double seconds = 0;
  if (ClassRefIsa(value, DateClassRef()) && TryVariantToDouble(value, &seconds)) {
    uint64_t bits;
    std::memcpy(&bits, &seconds, sizeof bits);
    return HashOfPair(bits);
  }
  return Rotr(reinterpret_cast<uint32_t>(value));
}

// A nil box reads as zero and so hashes to 0, here and in the pair version.
#define QV_WORD_HASH(Box) \
  QV_EXPORT uint32_t Box##ObjectHash(RuntimeObject* box) { return Rotr(BoxRead<uint32_t>(box)); }
#define QV_PAIR_HASH(Box) \
  QV_EXPORT uint32_t Box##ObjectHash(RuntimeObject* box) { return HashOfPair(BoxRead<uint64_t>(box)); }
QV_WORD_HASH(Int32)
QV_WORD_HASH(UInt32)
QV_WORD_HASH(Color)
QV_WORD_HASH(OSType)
QV_WORD_HASH(Ptr)
QV_PAIR_HASH(Int64)
QV_PAIR_HASH(UInt64)
QV_PAIR_HASH(Currency)
QV_PAIR_HASH(Double)
// The word after a Single's bits is the box's unused rest, always zero.
QV_PAIR_HASH(Single)

QV_EXPORT uint32_t BooleanObjectHash(RuntimeObject* box) { return BoxRead<uint8_t>(box); }
QV_EXPORT uint32_t StringObjectHash(RuntimeObject* box) {
  return HashOfString(BoxRead<StringRecord*>(box));
}
// The name takes no part, and letter case in the data is folded, so structures that differ only
// there share a hash.
QV_EXPORT uint32_t StructureObjectHash(RuntimeObject* box) {
  return box ? HashOfString(StructureFields(box)->data) : 0;
}
QV_EXPORT uint32_t CStringObjectHash(RuntimeObject* box) {
  auto* text = BoxRead<const char*>(box);
  uint32_t n = text ? static_cast<uint32_t>(strlen(text)) : 0;
  // Only whole words count once there is one: "abcdef" has n = 6 and lastIndex 0, so "ef" is
  // ignored.
  return HashOfWords(reinterpret_cast<const uint8_t*>(text), n, static_cast<int32_t>(n / 4) - 1);
}
// Only the words of the first half of the text take part.
QV_EXPORT uint32_t WStringObjectHash(RuntimeObject* box) {
  auto* units = BoxRead<const uint16_t*>(box);
  // The cast counts correctly only where wchar_t is 16 bits wide, as on Windows. Eight units make
  // four words, and lastIndex 1 takes the first two.
  uint32_t n = units ? static_cast<uint32_t>(wcslen(reinterpret_cast<const wchar_t*>(units))) : 0;
  return HashOfWords(reinterpret_cast<const uint8_t*>(units), n * 2, static_cast<int32_t>(n / 4) - 1);
}
QV_EXPORT uint32_t PStringObjectHash(RuntimeObject* box) {
  auto* p = BoxRead<const uint8_t*>(box);
  // The length byte is hashed with the text: "abc" gives n = 4 and the single word 0x63626103.
  uint32_t n = p ? p[0] + 1u : 0;
  return HashOfWords(p, n, static_cast<int32_t>(n / 4) - 1);
}
QV_EXPORT uint32_t WindowPtrObjectHash(RuntimeObject* box) {
  auto* record = BoxRead<const uint32_t*>(box);
  // Hashes the first word that the pointer leads to, not the pointer itself.
  return record ? Rotr(*record) : 0;
}
// Case-folded UTF-16 units, so texts that compare equal hash alike.
QV_EXPORT uint32_t TextObjectHash(RuntimeObject* box) {
  TextBuffer* text = BoxRead<TextBuffer*>(box);
  uint32_t h = 2166136261u;
  // A null text skips the loop and returns the starting value, the same as an empty text, rather
  // than 0.
  for (uint32_t i = 0; text && i < text->length; ++i) {
    uint16_t unit = text->data[i];
    if (unit < 0x80 && unit >= 'a' && unit <= 'z') unit -= 'a' - 'A';
    h = (h ^ unit) * 16777619u;
  }
  return h;
}
QV_EXPORT uint32_t CFStringRefObjectHash(RuntimeObject*) {
  RaiseExceptionNamed("UnsupportedFormatException", 0, nullptr);
  return 0;
}
