#include <gtest/gtest.h>

#include <string>

#include "strings/ExportStrings.h"

namespace {

using exports::Ascii;
using exports::Take;
using exports::Utf8;

constexpr TextEncodingCode kWindowsLatin1 = 0x0500;

MORVstring Utf16(const std::u16string& text) {
  MORVstring s;
  s.AssignUtf16(reinterpret_cast<const uint16_t*>(text.data()), static_cast<uint32_t>(text.size()));
  return s;
}

MORVstring Latin1(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kWindowsLatin1);
}

using InStrFn = int32_t (*)(int32_t, StringRecord*, StringRecord*);
using ExtendsInStrFn = int32_t (*)(StringRecord*, int32_t, StringRecord*);

int32_t InStr(int32_t start, const MORVstring& s, const MORVstring& find) {
  static auto fn = Framework::Export<InStrFn>("StringInStr");
  return fn(start, s.Record(), find.Record());
}

int32_t InStrB(int32_t start, const MORVstring& s, const MORVstring& find) {
  static auto fn = Framework::Export<InStrFn>("StringInStrB");
  return fn(start, s.Record(), find.Record());
}

TEST(InStrExportTest, CaseInsensitiveInEveryEncoding) {
  const struct {
    int32_t start;
    MORVstring s, find;
    int32_t position;
  } cases[] = {
      {1, Ascii("Hello"), Ascii("LL"), 3},
      {0, Ascii("abc"), MORVstring(), 0},
      {5, Ascii("abc"), MORVstring(), 5},
      {1, MORVstring(), Ascii("a"), 0},
      {1, Utf8("\xC3\xA9" "a"), Ascii("A"), 2},
      {1, Utf8("\xC3\x84" "B"), Utf8("\xC3\xA4" "b"), 1},
      {1, Utf8("x\xC3\xA9y"), Latin1("\xC9"), 2},
      {1, Utf16(u"Hello"), Ascii("LL"), 3},
      {1, Utf16(u"a\u00C9b"), Utf8("\xC3\xA9" "B"), 2},
      {1, Latin1("caf\xC9!"), Utf8("\xC3\xA9"), 4},
      {1, Latin1("abc"), Ascii("BC"), 2},
      {3, Ascii("aXbx"), Ascii("x"), 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InStr(c.start, c.s, c.find), c.position)
        << std::string(reinterpret_cast<const char*>(c.s.DataPtr()), c.s.ByteLength());
  auto extends = Framework::Export<ExtendsInStrFn>("StringExtendsInStr");
  EXPECT_EQ(extends(Ascii("Hello").Record(), 1, Ascii("o").Record()), 5);
  auto dbcs = Framework::Export<InStrFn>("StringDBCSInStr");
  EXPECT_EQ(dbcs(1, Ascii("Hello").Record(), Ascii("O").Record()), 5);
}

TEST(InStrExportTest, ShiftJisCandidatesStepOverDoubleByteCharacters) {
  // 0x82 0x60 is a full-width "A"; its trail byte 0x60 must not match "`".
  const char text[] = "\x82\x60`";
  MORVstring sjis = MORVstring::FromBytes(text, 3, kEncodingShiftJIS);
  EXPECT_EQ(InStr(1, sjis, Ascii("`")), 3);
}

TEST(InStrBExportTest, BytesExactlyWhateverTheEncodings) {
  EXPECT_EQ(InStrB(4, Ascii("abcabc"), Ascii("c")), 6);
  EXPECT_EQ(InStrB(7, Ascii("abc"), MORVstring()), 7);
  EXPECT_EQ(InStrB(1, MORVstring(), Ascii("a")), 0);
  EXPECT_EQ(InStrB(1, Ascii("abc"), Ascii("abcd")), 0);
  EXPECT_EQ(InStrB(1, Ascii("Hello"), Ascii("LL")), 0);
  EXPECT_EQ(InStrB(1, Utf8("\xC3\xA9" "a"), Ascii("a")), 3);
  auto extends = Framework::Export<ExtendsInStrFn>("StringExtendsInStrB");
  EXPECT_EQ(extends(Ascii("abab").Record(), 2, Ascii("ab").Record()), 3);
}

TEST(CompareExportTest, OperatorsIgnoreCaseStrCompDoesNot) {
  auto strComp = Framework::Export<int32_t (*)(StringRecord*, StringRecord*, int32_t)>("StringStrCompare");
  auto compare = Framework::Export<int32_t (*)(StringRecord*, StringRecord*)>("RuntimeStringCompare");
  MORVstring a = Ascii("a"), upperA = Ascii("A");
  EXPECT_EQ(compare(a.Record(), upperA.Record()), 0);
  EXPECT_NE(strComp(a.Record(), upperA.Record(), 1), 0);
  EXPECT_NE(strComp(a.Record(), upperA.Record(), 0), 0);
  EXPECT_EQ(strComp(nullptr, nullptr, 0), 0);
  EXPECT_EQ(strComp(nullptr, a.Record(), 1), -1);
  EXPECT_EQ(compare(a.Record(), nullptr), 1);
  EXPECT_EQ(strComp(Ascii("ab").Record(), Ascii("abc").Record(), 0), -1);
  // Byte mode compares unsigned bytes.
  EXPECT_EQ(strComp(Latin1("\x80").Record(), Latin1("\x7F").Record(), 0), 1);
  // Across encodings the texts are compared, not the bytes.
  EXPECT_EQ(compare(Utf16(u"\u00E9T\u00C9").Record(), Utf8("\xC3\x89t\xC3\xA9").Record()), 0);
  EXPECT_LT(compare(Ascii("abc").Record(), Ascii("ABD").Record()), 0);
  EXPECT_EQ(compare(Latin1("\xC9t\xE9").Record(), Latin1("\xE9T\xC9").Record()), 0);
}

TEST(CaseExportTest, MappingsByEncoding) {
  auto upper = Framework::Export<StringRecord* (*)(StringRecord*)>("StringUCase");
  auto lower = Framework::Export<StringRecord* (*)(StringRecord*)>("StringLCase");
  auto title = Framework::Export<StringRecord* (*)(StringRecord*)>("StringTitleCase");
  exports::Taken straße = Take(upper(Utf8("stra\xC3\x9F" "e").Record()));
  EXPECT_EQ(straße.bytes, "STRA\xC3\x9F" "E");
  EXPECT_EQ(straße.encoding, kEncodingUTF8);
  EXPECT_EQ(Take(lower(Ascii("MiXeD").Record())).bytes, "mixed");
  EXPECT_EQ(Take(upper(Latin1("\xE9t\xE9").Record())).bytes, "\xC9T\xC9");
  exports::Taken wide = Take(lower(Utf16(u"\u00C9A").Record()));
  EXPECT_EQ(wide.encoding, kEncodingUTF16);
  EXPECT_EQ(wide.bytes, std::string("\xE9\0a\0", 4));
  EXPECT_EQ(Take(title(Ascii("hello world").Record())).bytes, "Hello World");
  EXPECT_EQ(Take(title(Ascii("HELLO").Record())).bytes, "Hello");
  exports::Taken latin = Take(title(Latin1("\xE9T\xC9 \xC9").Record()));
  EXPECT_EQ(latin.bytes, "\xC9t\xE9 \xC9");
  EXPECT_EQ(latin.encoding, kWindowsLatin1);
  EXPECT_TRUE(Take(upper(nullptr)).null);
}

}  // namespace
