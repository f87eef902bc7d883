/*
 * Makes the program's TextEncoding and TextConverter objects and applies them to classic strings.
 * An encoding object keeps its base, variant and format beside one combined code; a null object
 * stands for the undetermined code wherever the code is read through CodeOf. Lookups by code share
 * one cached object for each code, while the other makers give a fresh object each time, so
 * equality goes by code and not by pointer. Strings are either relabelled, with their bytes
 * untouched, or passed on to the conversion functions.
 */
#include "strings/encodings/EncodingObjects.h"

#include <cstring>
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/objects/ClassRef.h"
#include "core/containers/IntHashMap.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/JapaneseGuess.h"
#include "strings/encodings/TextEncodingTable.h"
#include "strings/encodings/Utf8.h"

namespace {

// The last place in the Encodings list and the only one accepted without a table row:
// EncodingsGetter then asks for the encoding of the System font instead.
constexpr uint32_t kSystemDefaultIndex = 96;

EncodingObjectFields* EncodingFieldsOf(RuntimeObject* object) {
  return reinterpret_cast<EncodingObjectFields*>(reinterpret_cast<uint8_t*>(object) +
                                                 kObjectFieldsOffset);
}

ConverterObjectFields* ConverterFieldsOf(RuntimeObject* object) {
  return reinterpret_cast<ConverterObjectFields*>(reinterpret_cast<uint8_t*>(object) +
                                                  kObjectFieldsOffset);
}

ClassRef& EncodingClass() {
  static ClassRef ref{MORVstring("TextEncoding", kEncodingASCII)};
  return ref;
}

ClassRef& ConverterClass() {
  static ClassRef ref{MORVstring("TextConverter", kEncodingASCII)};
  return ref;
}

// Null reads as undetermined, so callers may pass an encoding they were given without testing it
// first.
uint32_t CodeOf(RuntimeObject* encoding) {
  return encoding ? EncodingFieldsOf(encoding)->code : kEncodingUndetermined;
}

// Base 0x0100 with a format of 2 to 7 is that format's code; anything else is
// the base itself.
TextEncodingCode ComposeCode(uint32_t base, uint32_t format) {
  // The format sits from bit 26 up: format 4 gives 0x10000000 | 0x0100 = 0x10000100. Formats 0 and
  // 1 leave the bare 0x0100.
  if (base == kEncodingUTF16 && format >= 2 && format <= 7) return base | (format << 26);
  return base;
}

// Stores the parts and the code as given, without checking that they agree; that is up to the
// caller. The list index starts at 0, and only EncodingsGetter sets it afterwards.
RuntimeObject* NewEncodingObject(uint32_t base, uint32_t variant, uint32_t format,
                                 TextEncodingCode code) {
  RuntimeObject* object = ClassRefNewObject(&EncodingClass());
  if (object) *EncodingFieldsOf(object) = {base, variant, format, 1, code, 0};
  return object;
}

RuntimeObject* NewEncodingForCode(TextEncodingCode code) {
  if (code == kEncodingUndetermined) return nullptr;
  EncodingParts parts = SplitEncodingCode(code);
  return NewEncodingObject(parts.base, parts.variant, parts.format, code);
}

// The cache holds one reference to each object for the life of the process.
RuntimeObject* SharedEncoding(TextEncodingCode code) {
  static IntHashMap* cache = new (std::nothrow) IntHashMap();
  uint32_t held = 0;
  // The map holds 32-bit values, so keeping an object in it relies on pointers of 32 bits.
  if (cache && cache->Get(code, &held)) return reinterpret_cast<RuntimeObject*>(held);
  RuntimeObject* object = NewEncodingForCode(code);
  // The reference the object was made with now belongs to the cache. The result carries none for
  // the caller, which is why GetEncodingObjectFromCode goes through Locked.
  if (object && cache && cache->Set(code, reinterpret_cast<uint32_t>(object))) {
    return object;
  }
  RuntimeUnlockObject(object);  // not kept: the caller's reference would be the only one
  return nullptr;
}

RuntimeObject* Locked(RuntimeObject* object) {
  RuntimeLockObject(object);
  return object;
}

// The string itself, or the same bytes labelled with the code.
StringRecord* Relabelled(StringRecord* s, TextEncodingCode code) {
  MORVstring string(s);
  // A fitting label hands back the same record with a reference. Otherwise the bytes go into a new
  // record, so other holders of s keep seeing its old label.
  if (string.Encoding() == code) return string.Detach();
  return MORVstring::FromBytes(string.DataPtr(), string.ByteLength(), code).Detach();
}

bool RelatedCodePages(uint32_t a, uint32_t b) {
  auto japanese = [](uint32_t cp) {
    return cp == 932 || cp == kCodePageEucJp || cp == kCodePageIso2022Jp;
  };
  return a == b || (japanese(a) && japanese(b));
}

// A converter works from base and format, not from the stored code: format 2 of base 0x0100
// becomes UTF-8, and every other format of that base becomes plain 0x0100.
TextEncodingCode ConverterCode(const EncodingObjectFields& fields) {
  return fields.base == kEncodingUTF16 && fields.format == 2 ? kEncodingUTF8 : fields.base;
}

const char* InternetNameOf(const EncodingObjectFields& fields) {
  static const char* const kUnicodeNames[8] = {"UTF-16",   "UTF-7",    nullptr,    "UTF-32",
                                                "UTF-16BE", "UTF-16LE", "UTF-32BE", "UTF-32LE"};
  // The bound keeps a caller's format inside the array. Format 2 has no entry, so its name comes
  // from the list row below, or is null when the object has no list index.
  if (fields.base == kEncodingUTF16 && fields.format < 8 && kUnicodeNames[fields.format]) {
    return kUnicodeNames[fields.format];
  }
  switch (fields.base) {
    case 0x0500: return "windows-1252";
    case kEncodingASCII: return "US-ASCII";
    case 0x0000: return "macintosh";
    case 0x0001: return "X-MAC-JAPANESE";
    case kEncodingShiftJIS: return "Shift_JIS";
    case 0x0A02: return "KOI8_R";
    default: break;
  }
  // Reached only when the base has no fixed name above: the object at place 96 is called
  // windows-1252 if its base is 0x0500.
  if (fields.listIndex == kSystemDefaultIndex) return "System Default";
  const EncodingRow* row = fields.listIndex ? EncodingRowAtListIndex(fields.listIndex) : nullptr;
  return row ? row->internetName : nullptr;
}

// value's bytes, most significant first, without leading zero bytes.
MORVstring BigEndianBytes(uint32_t value, TextEncodingCode code) {
  uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8),
                      uint8_t(value)};
  // Stopping at 3 keeps the last byte, so 0 still gives one zero byte. 0x82A0 is 00 00 82 A0,
  // skips two and gives 82 A0.
  uint32_t skip = 0;
  while (skip < 3 && bytes[skip] == 0) ++skip;
  return MORVstring::FromBytes(bytes + skip, 4 - skip, code);
}

MORVstring UnicodeChr(uint32_t value, uint32_t format, TextEncodingCode code) {
  // These formats take four bytes: 6 with the most significant first, 3 and 7 with the least.
  if (format == 3 || format == 6 || format == 7) {
    uint8_t b[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    if (format == 6) {
      uint8_t be[4] = {b[3], b[2], b[1], b[0]};
      return MORVstring::FromBytes(be, 4, code);
    }
    return MORVstring::FromBytes(b, 4, code);
  }
  if (format == 0 || format == 4 || format == 5) {
    uint16_t units[2] = {static_cast<uint16_t>(value), 0};
    uint32_t count = 1;
    // Values past 16 bits need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits
    // 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
    if (value >= 0x10000) {
      units[0] = static_cast<uint16_t>(0xD800 + ((value - 0x10000) >> 10));
      units[1] = static_cast<uint16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
      count = 2;
    }
    // The units are in memory order, so the result is labelled kEncodingUTF16 for formats 4 and 5
    // too, not with the object's own code.
    return MORVstring::FromBytes(units, count * 2, kEncodingUTF16);
  }
  uint8_t utf8[5];
  size_t length = Utf8Encode(value, utf8);
  return MORVstring::FromBytes(utf8, static_cast<uint32_t>(length), code);
}

}  // namespace

QV_EXPORT RuntimeObject* GetEncodingObjectFromCode(uint32_t code) {
  if (code == kEncodingUndetermined) return nullptr;
  return Locked(SharedEncoding(code));
}

// Makes a new object at each call. The variant is stored but has no part in the code, so objects
// that differ only in variant are equal to TextEncodingEquals.
QV_EXPORT RuntimeObject* getTextEncoding(uint32_t base, uint32_t variant, uint32_t format) {
  return NewEncodingObject(base, variant, format, ComposeCode(base, format));
}

QV_EXPORT RuntimeObject* getFontTextEncoding(StringRecord* fontName) {
  return NewEncodingForCode(FontTextEncoding(MORVstring(fontName)));
}

// The three JIS variants share one encoding object code. Text that could be either EUC-JP or
// Shift_JIS gives null, just like text with no sign at all.
QV_EXPORT RuntimeObject* guessJapaneseEncoding(StringRecord* s) {
  MORVstring string(s);
  switch (GuessJapanese(string.DataPtr(), string.ByteLength())) {
    case JapaneseGuess::kNewJis:
    case JapaneseGuess::kOldJis:
    case JapaneseGuess::kNecJis: return NewEncodingForCode(kEncodingIso2022Jp);
    case JapaneseGuess::kEucJp: return NewEncodingForCode(kEncodingEucJp);
    case JapaneseGuess::kShiftJis: return NewEncodingForCode(kEncodingShiftJIS);
    default: return nullptr;
  }
}

// A null string counts as ASCII, while a string whose label is undetermined gives a null object.
QV_EXPORT RuntimeObject* StringGetEncoding(StringRecord* s) {
  return GetEncodingObjectFromCode(s ? MORVstring(s).Encoding() : kEncodingASCII);
}

// Changes the label only, never the bytes; a null encoding makes the label undetermined.
// StringConvertEncoding is the one that rewrites the text.
QV_EXPORT StringRecord* StringSetEncoding(StringRecord* s, RuntimeObject* encoding) {
  return s ? Relabelled(s, CodeOf(encoding)) : nullptr;
}

QV_EXPORT StringRecord* StringConvertEncoding(StringRecord* s, RuntimeObject* encoding) {
  if (!s) return nullptr;
  MORVstring string(s);
  TextEncodingCode code = CodeOf(encoding);
  if (string.Encoding() == code) return string.Detach();
  return ConvertStringEncoding(code, string).Detach();
}

QV_EXPORT RuntimeObject* getTextConverter(RuntimeObject* input, RuntimeObject* output) {
  if (!input || !output) return nullptr;
  const EncodingObjectFields& in = *EncodingFieldsOf(input);
  const EncodingObjectFields& out = *EncodingFieldsOf(output);
  uint32_t inPage = 0;
  uint32_t outPage = 0;
  bool inAccepted = EncodingToCodePage(inPage, in.base, 0, in.format);
  bool outAccepted = EncodingToCodePage(outPage, out.base, 0, out.format);
  if (!inAccepted) inPage = 0;
  if (!outAccepted) outPage = 0;
  if (!(inAccepted && outAccepted) && !RelatedCodePages(inPage, outPage)) return nullptr;
  RuntimeObject* converter = ClassRefNewObject(&ConverterClass());
  // The converter copies two codes and keeps no reference to input or output, so it does not
  // depend on how long they live.
  if (converter) *ConverterFieldsOf(converter) = {ConverterCode(in), ConverterCode(out)};
  return converter;
}

QV_EXPORT StringRecord* textConverterConvert(RuntimeObject* converter, StringRecord* s) {
  if (!s || !converter) return nullptr;
  const ConverterObjectFields& codes = *ConverterFieldsOf(converter);
  // With different codes the bytes are read as the converter's source encoding, whatever label s
  // carries. With equal codes there is nothing to convert, and only the label may change.
  if (codes.source != codes.destination) {
    return ConvertEncodingCore(MORVstring(s), codes.source, codes.destination).Detach();
  }
  return Relabelled(s, codes.destination);
}

QV_EXPORT bool TextEncodingEquals(RuntimeObject* a, RuntimeObject* b) {
  // Covers two nulls. A single null is unequal to any object, even one whose code is undetermined.
  if (a == b) return true;
  return a && b && CodeOf(a) == CodeOf(b);
}

QV_EXPORT uint32_t GetEncodingFromTEObject(RuntimeObject* encoding) { return CodeOf(encoding); }

QV_EXPORT int32_t textEncodingVariantGetter(RuntimeObject* encoding) {
  return IntegerGetter<FieldsAfterHeader, offsetof(EncodingObjectFields, variant)>(encoding);
}

QV_EXPORT int32_t textEncodingFormatGetter(RuntimeObject* encoding) {
  return IntegerGetter<FieldsAfterHeader, offsetof(EncodingObjectFields, format)>(encoding);
}

QV_EXPORT int32_t TextEncodingcodeGetter(RuntimeObject* encoding) {
  return IntegerGetter<FieldsAfterHeader, offsetof(EncodingObjectFields, code)>(encoding);
}

QV_EXPORT bool TextEncodingIsValidData(RuntimeObject* encoding, StringRecord* s) {
  if (!encoding || !s) return true;
  MORVstring string(s);
  TextEncodingCode code = CodeOf(encoding);
  // Sends the bytes through a conversion from the encoding to itself: a character that had to be
  // replaced comes back as different bytes. An empty result means that the conversion was
  // impossible and counts as invalid.
  MORVstring back = ConvertEncodingCore(string, code, code);
  // The lengths are compared before memcmp, which would otherwise read past the shorter string.
  return !back.IsEmpty() && back.ByteLength() == string.ByteLength() &&
         std::memcmp(back.DataPtr(), string.DataPtr(), string.ByteLength()) == 0;
}

QV_EXPORT StringRecord* TextEncodingChr(RuntimeObject* encoding, uint32_t value) {
  if (!encoding) return nullptr;
  const EncodingObjectFields& fields = *EncodingFieldsOf(encoding);
  // Drops the format bits, so 0x08000100 is tested as 0x0100. Codes outside 0x0100 to 0x01FF get
  // the value's plain bytes.
  uint32_t base = fields.code & 0xFFFF;
  if (base < 0x0100 || base > 0x01FF) return BigEndianBytes(value, fields.code).Detach();
  return UnicodeChr(value, fields.format, fields.code).Detach();
}

QV_EXPORT StringRecord* textEncodingInternetName(RuntimeObject* encoding) {
  if (!encoding) return nullptr;
  const char* name = InternetNameOf(*EncodingFieldsOf(encoding));
  return name ? MORVstring(name, kEncodingASCII).Detach() : nullptr;
}

// Places count from 1. Depending on the place, the object is the shared one, one with a Unicode
// format, or one whose base is simply the row's code.
QV_EXPORT RuntimeObject* EncodingsGetter(int32_t index) {
  if (index < 1 || index > static_cast<int32_t>(kSystemDefaultIndex)) return nullptr;
  RuntimeObject* object = nullptr;
  const EncodingRow* row = EncodingRowAtListIndex(static_cast<uint32_t>(index));
  if (!row && index != static_cast<int32_t>(kSystemDefaultIndex)) return nullptr;
  if (!row) {
    // The temporary string lives until the end of this statement, so its record stays valid
    // throughout the call.
    object = getFontTextEncoding(MORVstring("System", kEncodingASCII).Record());
  } else if (index == 1 || index == 2 || index == 88) {
    object = GetEncodingObjectFromCode(row->code);
  } else if (index == 3 || index >= 92) {
    // Base and format are passed apart so that the object's format field is filled; UnicodeChr and
    // InternetNameOf choose by it.
    object = getTextEncoding(kEncodingUTF16, 0, SplitEncodingCode(row->code).format);
  } else {
    object = NewEncodingObject(row->code, 0, 0, row->code);
  }
  // At places 1, 2 and 88 this writes into the cached object, so everyone who holds that code's
  // shared object sees the index.
  if (object) EncodingFieldsOf(object)->listIndex = static_cast<uint32_t>(index);
  return object;
}

QV_EXPORT int32_t EncodingsCount() { return static_cast<int32_t>(kEncodingsCount); }

// Counts from 0, so 0 is the first place and -1 becomes 0, which gives null.
QV_EXPORT RuntimeObject* EncodingsGetFromIndex(int32_t index) { return EncodingsGetter(index + 1); }
