/*
 * Converts strings between encodings and picks an encoding two strings can share.
 * ConvertStringEncoding handles the cases that need no conversion, then a one-entry cache, then
 * calls ConvertEncodingCore, which maps both encodings to code pages and in general decodes to
 * UTF-16 and encodes from there. Byte-order swaps and the Japanese encodings take their own
 * routes. Results are built in new records, so other holders of the source see no change.
 */
#include "strings/encodings/EncodingConversion.h"

#include <windows.h>

#include <initializer_list>

#include "strings/encodings/JapaneseConverters.h"
#include "strings/encodings/TextEncodingTable.h"
#include "strings/encodings/UnicodeForms.h"

namespace {

constexpr uint32_t kCodePageUtf16 = 1200;
constexpr uint32_t kCodePageUtf16BE = 1201;
constexpr uint32_t kCodePageUtf32LE = 12000;
constexpr uint32_t kCodePageUtf32BE = 12001;
constexpr uint32_t kCodePageShiftJis = 932;

using ByteConverter = size_t (*)(const uint8_t*, size_t, uint8_t*);

// Runs the converter twice: with a null output it only reports the length, then it writes into a
// record of that size. Both passes must therefore agree on the length.
MORVstring Transcode(const MORVstring& s, ByteConverter convert, TextEncodingCode code) {
  size_t length = convert(s.DataPtr(), s.ByteLength(), nullptr);
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(length), code);
  // Also keeps Text() from being called on a null record when there is nothing to write.
  if (!result.IsEmpty()) convert(s.DataPtr(), s.ByteLength(), result.Record()->Text());
  return result;
}

MORVstring Swapped(const MORVstring& s, void (*swap)(const uint8_t*, size_t, uint8_t*),
                   TextEncodingCode code) {
  MORVstring result = MORVstring::FromBytes(nullptr, s.ByteLength(), code);
  if (!result.IsEmpty()) swap(s.DataPtr(), s.ByteLength(), result.Record()->Text());
  return result;
}

// Copies the bytes into a new record instead of changing mEncoding, because other holders may
// share the old one.
MORVstring Relabelled(MORVstring s, TextEncodingCode code) {
  if (s.IsEmpty() || s.Encoding() == code) return s;
  return MORVstring::FromBytes(s.DataPtr(), s.ByteLength(), code);
}

bool IsJapaneseCodePage(uint32_t codePage) {
  return codePage == kCodePageEucJp || codePage == kCodePageIso2022Jp;
}

// s (in srcCP) as UTF-16 units in a string carrying 0x0100 or UTF-16LE.
MORVstring DecodeToUtf16(MORVstring s, uint32_t srcCP) {
  if (srcCP == kCodePageUtf16BE) return ByteSwap16(s);
  // The comma makes both assignments depend on the if. The swapped text then counts as
  // little-endian and is picked up by the next line.
  if (srcCP == kCodePageUtf32BE) s = ByteSwap32(s), srcCP = kCodePageUtf32LE;
  if (srcCP == kCodePageUtf32LE || srcCP == kCodePageUtf32Host) return Utf32ToUtf16(s);
  if (srcCP == kCodePageUtf16) return s;
  const char* bytes = reinterpret_cast<const char*>(s.DataPtr());
  int length = static_cast<int>(s.ByteLength());
  // With no output buffer the call returns the number of units needed. The explicit length means
  // no terminator is counted, and a failure returns 0, which ends in an empty result.
  int units = MultiByteToWideChar(srcCP, 0, bytes, length, nullptr, 0);
  MORVstring result = MORVstring::FromBytes(nullptr, 2 * units, kEncodingUTF16);
  if (result.IsEmpty()) return result;
  MultiByteToWideChar(srcCP, 0, bytes, length, reinterpret_cast<wchar_t*>(result.Record()->Text()),
                      units);
  return result;
}

MORVstring EncodeFromUtf16(MORVstring units, uint32_t dstCP, TextEncodingCode dstCode) {
  switch (dstCP) {
    case kCodePageUtf16: return units;
    case kCodePageUtf16BE: return Relabelled(ByteSwap16(units), dstCode);
    case kCodePageUtf32LE: return Utf16ToUtf32(units);
    case kCodePageUtf32BE: return Relabelled(ByteSwap32(Utf16ToUtf32(units)), dstCode);
    // Utf16ToUtf32 labels its result UTF-32LE, so the host form needs its own label, as the
    // big-endian one does.
    case kCodePageUtf32Host: return Relabelled(Utf16ToUtf32(units), dstCode);
  }
  auto* wide = reinterpret_cast<const wchar_t*>(units.DataPtr());
  int count = static_cast<int>(units.ByteLength() / 2);
  int length = WideCharToMultiByte(dstCP, 0, wide, count, nullptr, 0, nullptr, nullptr);
  // The count becomes unsigned in FromBytes, so anything below 1 is turned into 0 first.
  MORVstring result = MORVstring::FromBytes(nullptr, length > 0 ? length : 0, dstCode);
  if (result.IsEmpty()) return result;
  WideCharToMultiByte(dstCP, 0, wide, count, reinterpret_cast<char*>(result.Record()->Text()),
                      length, nullptr, nullptr);
  return result;
}

// Windows has no code page for EUC-JP and ISO-2022-JP: reach them through
// Shift_JIS and the library's own converters.
MORVstring ToJapanese(MORVstring s, uint32_t srcCP, uint32_t dstCP, TextEncodingCode dstCode) {
  // Text already in Shift_JIS, including text just brought there from another Japanese encoding,
  // skips the trip through UTF-16.
  if (srcCP != kCodePageShiftJis)
    s = EncodeFromUtf16(DecodeToUtf16(s, srcCP), kCodePageShiftJis, kEncodingShiftJIS);
  if (s.IsEmpty()) return s;
  // The declared type selects the byte-level functions; the same names also have overloads that
  // take a MORVstring.
  ByteConverter toEuc = ::ShiftJisToEucJp, toJis = ::ShiftJisToJis;
  return Transcode(s, dstCP == kCodePageEucJp ? toEuc : toJis, dstCode);
}

bool IsSwapPair(uint32_t a, uint32_t b, uint32_t x, uint32_t y) {
  return (a == x && b == y) || (a == y && b == x);
}

// The last conversion, keyed on what the source was when it was converted:
// a record can be relabelled in place, and its result must not be reused then.
struct ConversionCache {
  // Holding a reference keeps the record alive, so its address cannot be reused for another string
  // while Holds compares pointers. The extra count also stops the record from being appended to in
  // place.
  MORVstring source;
  TextEncodingCode sourceEncoding = 0;
  uint32_t sourceLength = 0;
  TextEncodingCode destination = 0;
  MORVstring result;

  bool Holds(const MORVstring& s, TextEncodingCode dst) const {
    // Compares the record's identity, not its text: equal bytes in another record are a miss.
    return source.Record() == s.Record() && sourceEncoding == s.Encoding() &&
           sourceLength == s.ByteLength() && destination == dst;
  }
  void Store(const MORVstring& s, TextEncodingCode dst, const MORVstring& converted) {
    source = s;
    sourceEncoding = s.Encoding();
    sourceLength = s.ByteLength();
    destination = dst;
    result = converted;
  }
};

ConversionCache& TheConversionCache() {
  static ConversionCache cache;
  return cache;
}

// Undetermined here means not looked up yet; SystemTextEncoding fills it in.
TextEncodingCode gSystemEncoding = kEncodingUndetermined;

}  // namespace

// An undetermined encoding on either side gives no basis for a conversion, so the string comes
// back as it is, sharing the same record.
MORVstring ConvertStringEncoding(TextEncodingCode destination, MORVstring s) {
  TextEncodingCode source = s.Encoding();
  if (destination == kEncodingUndetermined || s.IsEmpty() || source == kEncodingUndetermined ||
      source == destination)
    return s;
  ConversionCache& cache = TheConversionCache();
  if (cache.Holds(s, destination)) return cache.result;
  MORVstring converted;
  // ASCII text going to UTF-8 or to a non-Unicode encoding keeps its bytes and only gets a new
  // label. For UTF-16 the bytes change, 3 becoming 6, so it takes the full conversion.
  if (source == kEncodingASCII && (destination == kEncodingUTF8 || !IsUnicodeForm(destination)))
    converted = Relabelled(s, destination);
  else
    converted = ConvertEncodingCore(s, source, destination);
  cache.Store(s, destination, converted);
  return converted;
}

MORVstring ConvertEncodingCore(const MORVstring& s, TextEncodingCode source,
                               TextEncodingCode destination) {
  uint32_t srcCP = 0, dstCP = 0;
  // An encoding with no code page on either side gives the empty string, not the unconverted text.
  if (!EncodingToCodePage(srcCP, source, 0, 0) || !EncodingToCodePage(dstCP, destination, 0, 0))
    return {};
  MORVstring text = s;
  // Japanese sources become Shift_JIS first, which Windows can decode. EUC-JP to ISO-2022-JP thus
  // goes by Shift_JIS alone, without UTF-16.
  if (srcCP == kCodePageEucJp) text = EucJpToShiftJis(text), srcCP = kCodePageShiftJis;
  if (srcCP == kCodePageIso2022Jp) text = JisToShiftJis(text), srcCP = kCodePageShiftJis;
  if (IsJapaneseCodePage(dstCP)) return ToJapanese(text, srcCP, dstCP, destination);
  if (IsSwapPair(srcCP, dstCP, kCodePageUtf16, kCodePageUtf16BE))
    return Relabelled(ByteSwap16(text), destination);
  if (IsSwapPair(srcCP, dstCP, kCodePageUtf32LE, kCodePageUtf32BE))
    return Relabelled(ByteSwap32(text), destination);
  MORVstring units = DecodeToUtf16(text, srcCP);
  if (units.IsEmpty()) return {};
  return EncodeFromUtf16(units, dstCP, destination);
}

TextEncodingCode CommonEncodingOf(TextEncodingCode a, TextEncodingCode b, bool allowUnicode) {
  auto isAsciiOrUtf8 = [](TextEncodingCode c) { return c == kEncodingASCII || c == kEncodingUTF8; };
  if (a == b) return a;
  if (isAsciiOrUtf8(a) && isAsciiOrUtf8(b)) return kEncodingUTF8;
  if (a == kEncodingASCII && !IsUnicodeForm(b)) return b;
  if (b == kEncodingASCII && !IsUnicodeForm(a)) return a;
  // Without permission to go to Unicode, undetermined tells the caller that no shared label will
  // do; MakeCommonEncoding then converts the strings itself.
  if (!allowUnicode) return kEncodingUndetermined;
  if (a != kEncodingUTF16 && b != kEncodingUTF16) return kEncodingUTF8;
  if (a != kEncodingUTF8 && b != kEncodingUTF8) return kEncodingUTF16;
  // Reached only when one side is UTF-16 and the other UTF-8, so UTF-8 wins.
  return kEncodingUTF8;
}

TextEncodingCode MakeCommonEncoding(MORVstring& a, MORVstring& b) {
  // An empty string adapts to the other one. When both are empty the answer is ASCII, the encoding
  // reported for a null record.
  if (a.IsEmpty()) return b.Encoding();
  if (b.IsEmpty()) return a.Encoding();
  TextEncodingCode ea = a.Encoding(), eb = b.Encoding();
  if (ea == eb) return ea;
  if (ea == kEncodingUndetermined || eb == kEncodingUndetermined) return kEncodingUndetermined;
  TextEncodingCode common = CommonEncodingOf(ea, eb, false);
  // Returned without touching a or b: their bytes can be used together as they are, though their
  // labels still differ.
  if (common != kEncodingUndetermined) return common;
  // UTF-16 is chosen only if one side already has it and neither is UTF-8, so at most one side is
  // converted in that case.
  bool toUtf16 = (ea == kEncodingUTF16 || eb == kEncodingUTF16) && ea != kEncodingUTF8 &&
                 eb != kEncodingUTF8;
  TextEncodingCode target = toUtf16 ? kEncodingUTF16 : kEncodingUTF8;
  for (MORVstring* side : {&a, &b}) {
    if (side->Encoding() == target) continue;
    *side = ConvertStringEncoding(target, *side);
    // Neither side was empty on entry, so an empty one here means the conversion failed. If that
    // is b, a may already have been replaced by its converted form.
    if (side->IsEmpty()) return kEncodingUndetermined;
  }
  return target;
}

// The result is labelled UTF-16 whichever way the swap went, so code producing big-endian text
// must relabel it.
MORVstring ByteSwap16(const MORVstring& s) { return Swapped(s, SwapBytes16, kEncodingUTF16); }

MORVstring ByteSwap32(const MORVstring& s) { return Swapped(s, SwapBytes32, kEncodingUTF32LE); }

MORVstring Utf32ToUtf16(const MORVstring& s) {
  if (s.IsEmpty()) return s;
  size_t units = Utf32ToUtf16Units(s.DataPtr(), s.ByteLength(), nullptr);
  // The first pass counted units, not characters: one character above U+FFFF takes two units,
  // hence 4 bytes.
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(2 * units), kEncodingUTF16);
  if (!result.IsEmpty())
    Utf32ToUtf16Units(s.DataPtr(), s.ByteLength(), reinterpret_cast<uint16_t*>(result.Record()->Text()));
  return result;
}

MORVstring Utf16ToUtf32(const MORVstring& s) {
  if (s.IsEmpty()) return s;
  size_t units = Utf16ToUtf32Units(s.DataPtr(), s.ByteLength(), nullptr);
  MORVstring result =
      MORVstring::FromBytes(nullptr, static_cast<uint32_t>(4 * units), kEncodingUTF32LE);
  if (!result.IsEmpty())
    Utf16ToUtf32Units(s.DataPtr(), s.ByteLength(), reinterpret_cast<uint32_t*>(result.Record()->Text()));
  return result;
}

MORVstring EucJpToShiftJis(const MORVstring& s) {
  // The ByteConverter parameter selects the byte-level overload here and in the three wrappers
  // below, so the function does not pass itself.
  return Transcode(s, ::EucJpToShiftJis, kEncodingShiftJIS);
}
MORVstring JisToShiftJis(const MORVstring& s) {
  return Transcode(s, ::JisToShiftJis, kEncodingShiftJIS);
}
MORVstring ShiftJisToEucJp(const MORVstring& s) {
  return Transcode(s, ::ShiftJisToEucJp, kEncodingEucJp);
}
MORVstring ShiftJisToJis(const MORVstring& s) { return Transcode(s, ::ShiftJisToJis, kEncodingIso2022Jp); }

// The font name is ignored; the answer follows the process's ANSI code page.
TextEncodingCode FontTextEncoding(MORVstring) { return CodePageToEncoding(GetACP()); }

TextEncodingCode SystemTextEncoding() {
  // Looked up once and then kept. If the lookup itself gives undetermined, the next call tries
  // again.
  if (gSystemEncoding == kEncodingUndetermined)
    gSystemEncoding = FontTextEncoding(MORVstring("System", kEncodingASCII));
  return gSystemEncoding;
}
