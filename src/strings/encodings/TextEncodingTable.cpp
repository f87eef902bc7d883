/*
 * Translates between encoding codes, Windows code pages, charset names and list positions, mostly
 * by linear search of one constant table. Going from code to page, fixed rules for bare pages,
 * Unicode forms, undetermined text, ASCII and two Japanese encodings run first, and the table
 * answers the rest. Going from page to code, a short list of preferred codes is tried before the
 * table, and a page found in neither is wrapped into a bare code-page code. The only changing
 * state is the system code page, worked out on first need and then kept.
 */
#include "strings/encodings/TextEncodingTable.h"

#include <windows.h>

#include "strings/encodings/EncodingConversion.h"

namespace {

// Row order matters: CodePageToEncoding returns the first row that has the page, so a new row
// sharing a page needs an entry in kPreferredCodes unless the first row is the right answer. Rows
// with listIndex 0 have no names, and 0 as a page means there is none.
constexpr EncodingRow kEncodingRows[] = {
    {0x0000, "macintosh", 10000, 4, "macintosh"},
    {0x0001, "x-mac-japanese", 10001, 5, "X-MAC-JAPANESE"},
    {0x0002, "x-mac-trad-chinese", 10002, 6, "Big5"},
    {0x0003, "x-mac-korean", 10003, 7, "EUC-KR"},
    {0x0004, "x-mac-arabic", 10004, 8, "X-MAC-ARABIC"},
    {0x0005, "x-mac-hebrew", 10005, 9, "X-MAC-HEBREW"},
    {0x0006, "x-mac-greek", 10006, 10, "X-MAC-GREEK"},
    {0x0007, "x-mac-cyrillic", 10007, 11, "X-MAC-CYRILLIC"},
    {0x0009, "x-mac-devanagari", 0, 12, "X-MAC-DEVANAGARI"},
    {0x000A, "x-mac-gurmukhi", 0, 13, "X-MAC-GURMUKHI"},
    {0x000B, "x-mac-gujarati", 0, 14, "X-MAC-GUJARATI"},
    {0x000C, "x-mac-oriya", 0, 15, "X-MAC-ORIYA"},
    {0x000D, "x-mac-bengali", 0, 16, "X-MAC-BENGALI"},
    {0x000E, "x-mac-tamil", 0, 17, "X-MAC-TAMIL"},
    {0x000F, "x-mac-telugu", 0, 18, "X-MAC-TELUGU"},
    {0x0010, "x-mac-kannada", 0, 19, "X-MAC-KANNADA"},
    {0x0011, "x-mac-malayalam", 0, 20, "X-MAC-MALAYALAM"},
    {0x0012, "x-mac-sinhalese", 0, 21, "X-MAC-SINHALESE"},
    {0x0013, "x-mac-burmese", 0, 22, "X-MAC-BURMESE"},
    {0x0014, "x-mac-khmer", 0, 23, "X-MAC-KHMER"},
    {0x0015, "x-mac-thai", 10021, 24, "TIS-620"},
    {0x0016, "x-mac-laotian", 0, 25, "X-MAC-LAOTIAN"},
    {0x0017, "x-mac-georgian", 0, 26, "X-MAC-GEORGIAN"},
    {0x0018, "x-mac-armenian", 0, 27, "X-MAC-ARMENIAN"},
    {0x0019, "x-mac-simp-chinese", 10008, 28, "GB2312"},
    {0x001A, "x-mac-tibetan", 0, 29, "X-MAC-TIBETAN"},
    {0x001B, "x-mac-mongolian", 0, 30, "X-MAC-MONGOLIAN"},
    {0x001C, "x-mac-ethiopic", 0, 31, "X-MAC-ETHIOPIC"},
    {0x001D, "x-mac-centraleurroman", 10029, 32, "X-MAC-CE"},
    {0x001E, "x-mac-vietnamese", 0, 33, "X-MAC-VIETNAMESE"},
    {0x001F, "X-MAC-EXTARABIC", 0, 34, "X-MAC-EXTARABIC"},
    {0x0021, "x-mac-symbol", 0, 35, "Adobe-Symbol-Encoding"},
    {0x0022, "x-mac-dingbats", 0, 36, "X-MAC-DINGBATS"},
    {0x0023, "x-mac-turkish", 10081, 37, "X-MAC-TURKISH"},
    {0x0024, "x-mac-croatian", 10082, 38, "X-MAC-CROATIAN"},
    {0x0025, "x-mac-icelandic", 10079, 39, "X-MAC-ICELANDIC"},
    {0x0026, "x-mac-romanian", 10010, 40, "X-MAC-ROMANIAN"},
    {0x0027, "x-mac-celtic", 0, 41, "MacCeltic"},
    {0x0028, "x-mac-gaelic", 0, 42, "MacGaelic"},
    {0x0100, "utf-16", 1200, 2, "UTF-16"},
    {0x0101, nullptr, 1200, 0, nullptr},
    {0x0103, nullptr, 1200, 0, nullptr},
    {0x0201, "iso-8859-1", 28591, 43, "ISO-8859-1"},
    {0x0202, "iso-8859-2", 28592, 44, "ISO-8859-2"},
    {0x0203, "iso-8859-3", 28593, 45, "ISO-8859-3"},
    {0x0204, "iso-8859-4", 28594, 46, "ISO-8859-4"},
    {0x0205, "iso-8859-5", 28595, 47, "ISO-8859-5"},
    {0x0206, "iso-8859-6", 708, 48, "ISO-8859-6-I"},
    {0x0207, "iso-8859-7", 28597, 49, "ISO-8859-7"},
    {0x0208, "iso-8859-8", 28598, 50, "ISO-8859-8-I"},
    {0x0209, "iso-8859-9", 28599, 51, "ISO-8859-9"},
    {0x020A, "iso-8859-10", 0, 52, "ISO-8859-10"},
    {0x020D, "iso-8859-13", 0, 53, "ISO-8859-13"},
    {0x020E, "iso-8859-14", 0, 54, "ISO-8859-14"},
    {0x020F, "iso-8859-15", 28605, 55, "ISO-8859-15"},
    {0x0400, "cp437", 437, 56, "cp437"},
    {0x0405, "cp737", 737, 57, "cp737"},
    {0x0406, "cp775", 775, 58, "cp775"},
    {0x0410, "cp850", 850, 59, "cp850"},
    {0x0411, "cp851", 851, 60, "DOSGreek1"},
    {0x0412, "cp852", 852, 61, "cp852"},
    {0x0413, "cp855", 855, 62, "DOSCyrillic"},
    {0x0414, "cp857", 857, 63, "cp857"},
    {0x0415, "cp860", 860, 64, "DOSPortugese"},
    {0x0416, "cp861", 861, 65, "cp861"},
    {0x0417, "cp862", 862, 66, "DOS-862"},
    {0x0418, "cp863", 863, 67, "DOSCanadianFrench"},
    {0x0419, "cp864", 864, 68, "cp864"},
    {0x041A, "cp865", 865, 69, "DOSNordic"},
    {0x041B, "cp866", 866, 70, "cp866"},
    {0x041C, "cp869", 869, 71, "IBM869"},
    {0x041D, "cp874", 874, 72, "TIS-620"},
    {0x0420, "cp932", 932, 73, "Shift_JIS"},
    {0x0421, "cp936", 936, 74, "GBK"},
    {0x0422, "cp949", 949, 75, "EUC-KR"},
    {0x0423, "cp950", 950, 76, "Big5"},
    {0x0500, "windows-1252", 1252, 77, "windows-1252"},
    {0x0501, "windows-1250", 1250, 79, "windows-1250"},
    {0x0502, "windows-1251", 1251, 80, "windows-1251"},
    {0x0503, "windows-1253", 1253, 81, "windows-1253"},
    {0x0504, "windows-1254", 1254, 82, "windows-1254"},
    {0x0505, "windows-1255", 1255, 83, "windows-1255"},
    {0x0506, "windows-1256", 1256, 84, "windows-1256"},
    {0x0507, "windows-1257", 1257, 85, "windows-1257"},
    {0x0508, "windows-1258", 1258, 86, "windows-1258"},
    {0x0510, "windows-1361", 1361, 87, "Johab"},
    {0x0600, "us-ascii", 20127, 88, "US-ASCII"},
    {0x0631, nullptr, 936, 0, nullptr},
    {0x0820, nullptr, 900001, 0, nullptr},
    {0x0920, nullptr, 900000, 0, nullptr},
    {0x0A01, "shift_jis", 932, 89, "Shift_JIS"},
    {0x0A02, "koi8-r", 20866, 90, "KOI8_R"},
    {0x0A04, "x-mac-roman-latin1", 0, 91, "ISO-8859-1"},
    {0x0C01, nullptr, 37, 0, nullptr},
    {0x0C02, nullptr, 37, 0, nullptr},
    {0x08000100, "utf-8", 65001, 1, "UTF-8"},
    {0x0C000100, "utf-32", 12002, 3, "UTF-32"},
    {0x10000100, "utf-16be", 1201, 92, "UTF-16BE"},
    {0x14000100, "utf-16le", 1200, 93, "UTF-16LE"},
    {0x18000100, "utf-32be", 12001, 94, "UTF-32BE"},
    {0x1C000100, "utf-32le", 12000, 95, "UTF-32LE"},
};

// Where several codes share a code page, the code that page maps back to.
constexpr struct {
  // Checked before the table, so 932 gives 0x0A01 although the row for 0x0420 comes first.
  uint32_t codePage;
  TextEncodingCode code;
} kPreferredCodes[] = {
    {1200, kEncodingUTF16LE}, {932, kEncodingShiftJIS}, {936, 0x0421},
    {37, 0x0C01},             {708, 0x0206},
};

constexpr uint32_t kUnicodeBase = 0x0100;
// For example, 0x08000100 >> 26 is 2 and 0x1C000100 >> 26 is 7.
constexpr uint32_t kFormatShift = 26;
// Fallback when the system encoding is undetermined or has no usable page.
constexpr uint32_t kWesternCodePage = 1252;
constexpr uint32_t kUsAsciiCodePage = 20127;

// Zero is refused first because it is the table's mark for no page, while Windows uses the same
// number for its default ANSI page.
bool SystemKnows(uint32_t codePage) { return codePage != 0 && IsValidCodePage(codePage); }

// Either the code itself or the separate format argument can pick the page, and the first matching
// test wins: UTF-16BE with format 2 gives 65001. Format 3 with a code not named here returns false
// and leaves codePage untouched.
bool UnicodeCodePage(uint32_t& codePage, TextEncodingCode code, uint32_t format) {
  if (code == kEncodingUTF8 || format == 2) return codePage = 65001, true;
  if (code == kEncodingUTF16BE || format == 4) return codePage = 1201, true;
  if (format == 7) return codePage = 12000, true;
  if (format == 6) return codePage = 12001, true;
  // Format 0 has to be tested after the UTF-8 and UTF-16BE codes. Those codes may arrive with
  // format 0 and would otherwise be given 1200.
  if (code == kEncodingUTF16LE || format == 0 || format == 5) return codePage = 1200, true;
  if (format == 1) return codePage = 65000, true;
  return false;
}

// Zero in the cache means not yet worked out. A computed result is never 0, so the lookup is not
// repeated.
uint32_t SystemCodePage() {
  static uint32_t cached = 0;
  if (cached == 0) {
    TextEncodingCode system = SystemTextEncoding();
    uint32_t codePage = 0;
    // The undetermined code must not be passed on: EncodingToCodePage answers it by calling this
    // function, which would recurse without end while the cache is still 0.
    bool known = system != kEncodingUndetermined &&
                 EncodingToCodePage(codePage, system, 0, 0);
    cached = known ? codePage : kWesternCodePage;
  }
  return cached;
}

}  // namespace

// Compares all 32 bits, so 0x0100 and 0x08000100 find different rows. The pointer leads into the
// constant table and is never freed.
const EncodingRow* FindEncodingRow(TextEncodingCode code) {
  for (const EncodingRow& row : kEncodingRows)
    if (row.code == code) return &row;
  return nullptr;
}

const EncodingRow* EncodingRowAtListIndex(uint32_t index) {
  // No row carries 78, so without this step that index would find nothing.
  if (index == 78) index = 77;
  // Index 0 must not match, or it would return the first unlisted row, 0x0101. An index above 95
  // ends in null.
  for (const EncodingRow& row : kEncodingRows)
    if (index != 0 && row.listIndex == index) return &row;
  return nullptr;
}

// Null has two causes: an unknown code, or a known one without a name, such as 0x0820.
const char* IanaNameOfEncoding(TextEncodingCode code) {
  const EncodingRow* row = FindEncodingRow(code);
  return row ? row->charsetName : nullptr;
}

// Only the Unicode base with format 2 to 7 and no variant bits is taken apart: 0x08000100 becomes
// base 0x0100, format 2. Other codes come back whole as the base, so 0x0500 stays 0x0500 with
// format 0.
EncodingParts SplitEncodingCode(TextEncodingCode code) {
  if ((code & 0xFFFF) == kUnicodeBase && code > 0xFFFF && (code >> kFormatShift) >= 2 &&
      (code >> kFormatShift) <= 7 && (code & 0x03FF0000) == 0)
    return {kUnicodeBase, 0, code >> kFormatShift};
  return {code, 0, 0};
}

// The tests run from special to general, and their order matters. The output may be written even
// when the result is false, so it counts only after true.
bool EncodingToCodePage(uint32_t& codePage, TextEncodingCode code, uint32_t, uint32_t format) {
  // The page sits in the low half: 0xFFFF04E4 gives 1252. The undetermined code 0xFFFF has a zero
  // high half and does not enter here.
  if ((code >> 16) == 0xFFFF && code != 0xFFFFFFFF) {
    codePage = code & 0xFFFF;
    return SystemKnows(codePage);
  }
  // The UTF-32 codes also have 0x0100 in their low half. Left to the base test below, they would
  // come out as 1200 when format is 0.
  if (code == kEncodingUTF32) return codePage = kCodePageUtf32Host, true;
  if (code == kEncodingUTF32BE) return codePage = 12001, true;
  if (code == kEncodingUTF32LE) return codePage = 12000, true;
  uint32_t base = code & 0xFFFF;
  if (base == 0x0100 || base == 0x0101 || base == 0x0103)
    return UnicodeCodePage(codePage, code, format);
  if (code == kEncodingUndetermined) return codePage = SystemCodePage(), true;
  if (code == kEncodingASCII) {
    // Falls back to the ANSI page when the system lacks 20127.
    codePage = SystemKnows(kUsAsciiCodePage) ? kUsAsciiCodePage : GetACP();
    return SystemKnows(codePage);
  }
  // These two pages select the library's own converters, so they return before the closing
  // SystemKnows check, which would refuse them.
  if (code == kEncodingIso2022Jp) return codePage = kCodePageIso2022Jp, true;
  if (code == kEncodingEucJp) return codePage = kCodePageEucJp, true;
  const EncodingRow* row = FindEncodingRow(code);
  // A known code can still have no page, as 0x0009 does.
  if (!row || row->codePage == 0) return false;
  codePage = row->codePage;
  return SystemKnows(codePage);
}

// Always gives a code: 1252 becomes 0x0500, and 1200 becomes UTF-16LE.
TextEncodingCode CodePageToEncoding(uint32_t codePage) {
  for (const auto& preferred : kPreferredCodes)
    if (preferred.codePage == codePage) return preferred.code;
  // Page 0 skips the search, since it would match the first row without a page, 0x0009.
  if (codePage != 0)
    for (const EncodingRow& row : kEncodingRows)
      if (row.codePage == codePage) return row.code;
  // A page up to 0xFFFF fills the low half, so 1026 becomes 0xFFFF0402, which EncodingToCodePage
  // takes apart again.
  return kEncodingBareCodePage + codePage;
}
