/*
 * Exercises counting, splitting, replacing, trimming and joining of strings, partly through
 * functions looked up by export name and partly through direct calls. Small wrappers pass the
 * argument records, take over the returned one and reduce it to plain bytes, so most checks
 * compare a byte string and some also its encoding. The default forms ignore case and the byte
 * forms do not. Records are reference counted, so the tests also watch who releases them and when
 * an empty result is a null record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/ExportStrings.h"
#include "strings/functions/StringFields.h"
#include "strings/functions/StringReplace.h"

namespace {

using exports::Ascii;
using exports::Take;
using exports::Text;
using exports::Utf8;

MORVstring Utf16(const std::u16string& text) {
  MORVstring s;
  // The length is given in 16-bit units, not bytes: five letters pass 5, although they fill ten
  // bytes.
  s.AssignUtf16(reinterpret_cast<const uint16_t*>(text.data()), static_cast<uint32_t>(text.size()));
  return s;
}

std::string Bytes(const MORVstring& s) {
  // The explicit length keeps zero bytes, which UTF-16 text has in every ASCII letter.
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

using CountFn = int32_t (*)(StringRecord*, StringRecord*);
using NthFn = StringRecord* (*)(StringRecord*, StringRecord*, int32_t);
using ReplaceFn = StringRecord* (*)(StringRecord*, StringRecord*, StringRecord*);

int32_t Count(const char* name, const MORVstring& s, const MORVstring& d) {
  // Both records are only lent. Temporaries made in the caller's expression live until that
  // expression ends, so they outlast the call.
  return Framework::Export<CountFn>(name)(s.Record(), d.Record());
}

std::string Nth(const char* name, const MORVstring& s, const MORVstring& d, int32_t n) {
  return Text(Framework::Export<NthFn>(name)(s.Record(), d.Record(), n));
}

exports::Taken Replace(const char* name, const MORVstring& s, const MORVstring& find,
                       const MORVstring& with) {
  // The result stays a Taken, not plain text, because the tests must tell a null record from other
  // results and read the encoding.
  return Take(Framework::Export<ReplaceFn>(name)(s.Record(), find.Record(), with.Record()));
}

// The count is the number of delimiters found plus one. "aaaa" holds two separate "aa" and so
// gives 3; overlapping matches would give 4. Empty text has no fields, while an empty delimiter
// leaves the text as one field. In the last case a UTF-16 delimiter is searched in UTF-8 text and
// matches both the small and the capital accented letter.
TEST(FieldExportTest, CountsAreNonOverlappingAndCaseInsensitive) {
  EXPECT_EQ(Count("StringCountFields", Ascii("a,b,,c"), Ascii(",")), 4);
  EXPECT_EQ(Count("StringCountFields", MORVstring(), Ascii(",")), 0);
  EXPECT_EQ(Count("StringCountFields", Ascii("abc"), MORVstring()), 1);
  EXPECT_EQ(Count("StringCountFields", Ascii("aaaa"), Ascii("aa")), 3);
  EXPECT_EQ(Count("StringCountFields", Ascii("aXbxc"), Ascii("x")), 3);
  EXPECT_EQ(Count("StringCountFieldsB", Ascii("aXbxc"), Ascii("x")), 2);
  EXPECT_EQ(Count("StringCountFields", Utf16(u"aXbxc"), Ascii("x")), 3);
  EXPECT_EQ(Count("StringCountFields", Utf8("a\xC3\xA9" "b\xC3\x89"), Utf16(u"\u00E9")), 3);
}

// The native forms take over the caller's references.
TEST(FieldExportTest, NativeCountsConsumeTheirArguments) {
  MORVstring s = Ascii("a;b"), separator = Ascii(";");
  for (const char* name : {"countFields", "countFieldsB"}) {
    // RetainGet adds a reference for the callee to use up. A count of 1 afterwards shows that it
    // was released; 2 would mean a leak.
    EXPECT_EQ(Framework::Export<CountFn>(name)(s.RetainGet(), separator.RetainGet()), 2) << name;
    EXPECT_EQ(s.Record()->usageCount, 1u) << name;
    EXPECT_EQ(separator.Record()->usageCount, 1u) << name;
  }
  EXPECT_EQ(Framework::Export<void* (*)(StringRecord*)>("RuntimeTextFromOldString")(s.Record()),
            nullptr);
}

// Fields are numbered from 1, and a number outside the range gives an empty text, not an error.
// The third field of "a,b," exists but is empty, so its result looks the same as that of a missing
// field.
TEST(FieldExportTest, NthFieldByCharactersAndBytes) {
  EXPECT_EQ(Nth("StringNthField", Ascii("a,b,c"), Ascii(","), 2), "b");
  EXPECT_EQ(Nth("StringNthField", Ascii("a,b,c"), Ascii(","), 4), "");
  EXPECT_EQ(Nth("StringNthField", Ascii("a,b,c"), Ascii(","), 0), "");
  EXPECT_EQ(Nth("StringNthField", Ascii("aXbxc"), Ascii("x"), 3), "c");
  EXPECT_EQ(Nth("StringNthFieldB", Ascii("aXbxc"), Ascii("x"), 2), "c");
  EXPECT_EQ(Nth("StringNthField", Ascii("a,b,"), Ascii(","), 3), "");
  EXPECT_EQ(Nth("StringNthField", Utf16(u"ab--cd"), Ascii("--"), 2), std::string("c\0d\0", 4));
  EXPECT_EQ(Nth("StringNthField", Ascii("a::b"), Ascii("::"), 2), "b");
}

TEST(ReplaceExportTest, FirstAllAndByteForms) {
  EXPECT_EQ(Replace("StringReplace", Ascii("Hello hello"), Ascii("HELLO"), Ascii("bye")).bytes,
            "bye hello");
  EXPECT_EQ(Replace("StringReplaceAll", Ascii("Hello hello"), Ascii("HELLO"), Ascii("bye")).bytes,
            "bye bye");
  EXPECT_EQ(Replace("StringReplaceB", Ascii("aXbx"), Ascii("x"), Ascii("y")).bytes, "aXby");
  // Inserted text is not searched again: three letters each become two, which gives six, and the
  // replacement does not feed itself.
  EXPECT_EQ(Replace("StringReplaceAll", Ascii("aaa"), Ascii("a"), Ascii("aa")).bytes, "aaaaaa");
  EXPECT_EQ(Replace("StringReplaceAll", Ascii("abc"), Ascii("b"), MORVstring()).bytes, "ac");
  // An empty search text matches nothing and leaves the source as it is. When nothing remains, as
  // in the two cases below, the result is a null record.
  EXPECT_EQ(Replace("StringReplaceAll", Ascii("abc"), MORVstring(), Ascii("x")).bytes, "abc");
  EXPECT_TRUE(Replace("StringReplaceAll", MORVstring(), Ascii("a"), Ascii("x")).null);
  EXPECT_TRUE(Replace("StringReplaceAll", Ascii("aa"), Ascii("a"), MORVstring()).null);
  exports::Taken wide = Replace("StringReplaceAll", Utf16(u"aXbxc"), Ascii("x"), Ascii("--"));
  // The ASCII arguments are brought to the encoding of the source: seven units of two bytes make
  // 14 bytes.
  EXPECT_EQ(wide.bytes, std::string("a\0-\0-\0b\0-\0-\0c\0", 14));
  EXPECT_EQ(wide.encoding, kEncodingUTF16);
  // The byte form joins the pieces in the encoding that holds the replacement.
  exports::Taken joined = Replace("StringReplaceAllB", Ascii("a-b"), Ascii("-"), Utf8("\xC3\xA9"));
  EXPECT_EQ(joined.bytes, "a\xC3\xA9" "b");
  EXPECT_EQ(joined.encoding, kEncodingUTF8);
}

// U+2C65 (3 UTF-8 bytes) and U+023A (2 bytes) are a case pair: the replaced
// span is the one that matched, so the result stays valid UTF-8.
TEST(ReplaceExportTest, CasePairsOfDifferentLengthsReplaceTheMatchedSpan) {
  MORVstring text = Utf8("<\xC8\xBA>");
  // The match is two bytes long and the search text three. Removing three bytes would take the
  // closing bracket as well.
  EXPECT_EQ(Replace("StringReplace", text, Utf8("\xE2\xB1\xA5"), Ascii("x")).bytes, "<x>");
  MORVstring longer = Utf8("<\xE2\xB1\xA5><\xE2\xB1\xA5>");
  // Here the lengths are reversed: removing only two bytes of each match would leave a stray A5
  // behind.
  EXPECT_EQ(Replace("StringReplaceAll", longer, Utf8("\xC8\xBA"), Ascii("y")).bytes, "<y><y>");
}

// Occurrences are collected in blocks of a few dozen: many of them, found
// exactly and ignoring case, all go.
TEST(ReplaceExportTest, EveryOneOfManyOccurrences) {
  std::string text, exact, cased;
  for (int i = 0; i < 500; ++i) {
    // Each round adds one comma and one x, whose case alternates, so the exact search and the one
    // that ignores case both meet 500 matches.
    text += i % 2 ? "field,x" : "field,X";
    exact += i % 2 ? "field;;x" : "field;;X";
    cased += "field,;;";
  }
  EXPECT_EQ(Replace("StringReplaceAll", Ascii(text.c_str()), Ascii(","), Ascii(";;")).bytes, exact);
  EXPECT_EQ(Replace("StringReplaceAll", Ascii(text.c_str()), Ascii("x"), Ascii(";;")).bytes, cased);
}

// Pieces and replacements of every short length (the copies take a different
// form below four bytes, up to sixteen and beyond) come out as a plain
// replacement loop gives them, ending in four zeros.
TEST(ReplaceExportTest, PiecesOfEveryShortLength) {
  auto replaceAll = Framework::Export<ReplaceFn>("StringReplaceAll");
  for (size_t pieceLength = 0; pieceLength <= 20; ++pieceLength) {
    for (size_t withLength = 0; withLength <= 20; ++withLength) {
      std::string piece(pieceLength, 'p'), with(withLength, 'w'), text, expected;
      // Different letters in sequence, small for the pieces and capital for the replacement, make
      // a shifted or repeated byte visible. Twenty of them end at t and T, so the delimiter never
      // occurs inside.
      for (size_t i = 0; i < pieceLength; ++i) piece[i] = char('a' + i);
      for (size_t i = 0; i < withLength; ++i) with[i] = char('A' + i);
      for (int i = 0; i < 3; ++i) {
        text += piece + "|";
        expected += piece + with;
      }
      // A last piece without a delimiter tests the copy of the tail. With lengths 2 and 1,
      // "ab|ab|ab|ab" must become "abAabAabAab".
      text += piece;
      expected += piece;
      StringRecord* result = replaceAll(Ascii(text.c_str()).Record(), Ascii("|").Record(),
                                        Ascii(with.c_str()).Record());
      ASSERT_EQ(RecordLength(result), expected.size()) << pieceLength << "/" << withLength;
      // The zeros are read before Take receives the record, because the record is no longer this
      // test's to read after that.
      for (size_t z = 0; z < 4; ++z) ASSERT_EQ(RecordText(result)[expected.size() + z], 0);
      EXPECT_EQ(Take(result).bytes, expected) << pieceLength << "/" << withLength;
    }
  }
}

TEST(TrimExportTest, EndsByEncoding) {
  auto trim = Framework::Export<StringRecord* (*)(StringRecord*)>("runTrim");
  auto ltrim = Framework::Export<StringRecord* (*)(StringRecord*)>("runLTrim");
  auto rtrim = Framework::Export<StringRecord* (*)(StringRecord*)>("runRTrim");
  EXPECT_EQ(Text(trim(Ascii("  abc\t").Record())), "abc");
  EXPECT_EQ(Text(ltrim(Ascii("  abc\t").Record())), "abc\t");
  EXPECT_EQ(Text(rtrim(Ascii("  abc\t").Record())), "  abc");
  // Text made only of blanks gives a null record, the same as null input.
  EXPECT_TRUE(Take(trim(Ascii("   ").Record())).null);
  EXPECT_TRUE(Take(trim(nullptr)).null);
  EXPECT_EQ(Text(trim(Utf8("\xE3\x80\x80" "abc\xE3\x80\x80").Record())), "abc");
  // The ideographic space and the paragraph separator count as blanks at the ends, while the space
  // between the letters stays.
  EXPECT_EQ(Text(trim(Utf16(u"\u3000a b\u2029").Record())), std::string("a\0 \0b\0", 6));
  // Five bytes are two units and one spare byte. The leading space goes as a whole unit, and the
  // spare z stays at the end.
  MORVstring odd = MORVstring::FromBytes(" \0a\0z", 5, kEncodingUTF16);
  EXPECT_EQ(Text(trim(odd.Record())), std::string("a\0z", 3));
  MORVstring raw = MORVstring::FromBytes("xy", 2, kEncodingUndetermined);
  exports::Taken same = Take(trim(raw.Record()));
  EXPECT_EQ(same.encoding, kEncodingUndetermined);
  MORVstring rawPadded = MORVstring::FromBytes(" xy ", 4, kEncodingUndetermined);
  exports::Taken trimmed = Take(trim(rawPadded.Record()));
  EXPECT_EQ(trimmed.bytes, "xy");
  EXPECT_EQ(trimmed.encoding, kEncodingUndetermined);
  // Trimming leaves the encoding of its argument as it was.
  EXPECT_EQ(rawPadded.Encoding(), kEncodingUndetermined);
  // In this encoding A0 is the no-break space, so it is trimmed along with the ordinary space and
  // only E9 remains.
  MORVstring latin = MORVstring::FromBytes("\xA0\xE9 ", 3, 0x0500);
  exports::Taken latinTrimmed = Take(trim(latin.Record()));
  EXPECT_EQ(latinTrimmed.bytes, "\xE9");
  EXPECT_EQ(latinTrimmed.encoding, 0x0500u);
}

std::vector<std::string> SplitFields(bool byteMode, const MORVstring& s, const MORVstring& d) {
  SimpleVector<StringRecord*> fields;
  SplitToVector(fields, byteMode, s, d);
  std::vector<std::string> texts;
  for (uint32_t i = 0; i < fields.Count(); ++i)
    texts.emplace_back(reinterpret_cast<const char*>(RecordText(fields[i])), RecordLength(fields[i]));
  // The texts are copied out before the references in the vector are released; the records may not
  // be read afterwards.
  ReleaseFields(fields);
  return texts;
}

using Fields = std::vector<std::string>;

// Neighbouring and trailing delimiters give empty fields, but empty text gives no field at all. An
// empty delimiter splits into characters of the encoding, so the two bytes C3 A9 and the Shift-JIS
// pair 82 A0 each stay together.
TEST(SplitTest, EmptyFieldsEmptyDelimitersAndByteMode) {
  EXPECT_EQ(SplitFields(false, Ascii("a,,b,"), Ascii(",")), (Fields{"a", "", "b", ""}));
  EXPECT_EQ(SplitFields(false, Ascii("aXbxc"), Ascii("x")), (Fields{"a", "b", "c"}));
  EXPECT_EQ(SplitFields(true, Ascii("aXbxc"), Ascii("x")), (Fields{"aXb", "c"}));
  EXPECT_EQ(SplitFields(false, Ascii("abc"), Ascii(";")), (Fields{"abc"}));
  EXPECT_EQ(SplitFields(false, MORVstring(), Ascii(";")), Fields{});
  EXPECT_EQ(SplitFields(false, Ascii("abc"), MORVstring()), (Fields{"a", "b", "c"}));
  EXPECT_EQ(SplitFields(false, Utf8("\xC3\xA9z"), MORVstring()), (Fields{"\xC3\xA9", "z"}));
  EXPECT_EQ(SplitFields(false, Utf16(u"ab"), MORVstring()),
            (Fields{std::string("a\0", 2), std::string("b\0", 2)}));
  EXPECT_EQ(SplitFields(false, MORVstring::FromBytes("\x82\xA0z", 3, kEncodingShiftJIS), MORVstring()),
            (Fields{"\x82\xA0", "z"}));
  EXPECT_EQ(SplitFields(false, Utf16(u"aXb"), Ascii("x")),
            (Fields{std::string("a\0", 2), std::string("b\0", 2)}));
}

void Collect(void* context, StringRecord* field) {
  // The text is copied during the callback, so the collected fields do not depend on how long the
  // record lives.
  static_cast<Fields*>(context)->emplace_back(reinterpret_cast<const char*>(RecordText(field)),
                                              RecordLength(field));
}

TEST(SplitTest, CallbackFormsAndCodePointSplit) {
  Fields seen;
  Split(Ascii("a,,b").Record(), Ascii(",").Record(), Collect, &seen);
  EXPECT_EQ(seen, (Fields{"a", "", "b"}));
  seen.clear();
  SplitB(Ascii("aXbxc").Record(), Ascii("X").Record(), Collect, &seen);
  EXPECT_EQ(seen, (Fields{"a", "bxc"}));
  SimpleVector<MORVstring> parts;
  SplitOnCodePoint(0x5C, parts, Ascii("a\\b\\c"));
  ASSERT_EQ(parts.Count(), 3u);
  EXPECT_EQ(Bytes(parts[2]), "c");
  // The vector still holds three parts from the call above, and a count of 2 shows that it is
  // refilled and not appended to. Code point 0 is a usable separator because the text carries its
  // own length.
  SplitOnCodePoint(0, parts, MORVstring::FromBytes("x\0y", 3, kEncodingASCII));
  EXPECT_EQ(parts.Count(), 2u);
}

TEST(JoinTest, EncodingsAreUnifiedAndNullItemsStayEmpty) {
  MORVstring a = Ascii("a"), c = Ascii("c");
  StringRecord* items[] = {a.Record(), nullptr, c.Record()};
  // The number is the index of the last item, not a count: 2 joins three items, 0 joins one and -1
  // none. A null item adds no text but keeps its separators, hence the two commas in the result.
  MORVstring joined = MORVstring::Adopt(Join(RecordArrayItem, items, 2, Ascii(", ").Record()));
  EXPECT_EQ(Bytes(joined), "a, , c");
  StringRecord* single[] = {a.Record()};
  MORVstring one = MORVstring::Adopt(Join(RecordArrayItem, single, 0, Ascii(", ").Record()));
  // A single item is returned as the same record, without a copy.
  EXPECT_EQ(one.Record(), a.Record());
  MORVstring wide = Utf16(u"w");
  StringRecord* mixed[] = {a.Record(), wide.Record()};
  // One ASCII and one UTF-16 item are joined in UTF-16, so the a widens to two bytes. A null
  // separator puts nothing between them.
  MORVstring both = MORVstring::Adopt(Join(RecordArrayItem, mixed, 1, nullptr));
  EXPECT_EQ(both.Encoding(), kEncodingUTF16);
  EXPECT_EQ(Bytes(both), std::string("a\0w\0", 4));
  EXPECT_EQ(Join(RecordArrayItem, items, -1, nullptr), nullptr);
}

TEST(NativeHelpersTest, MnemonicsKeyValuePairsAndContains) {
  const struct {
    const char* caption;
    const char* stripped;
    int32_t accelerator;
  } captions[] = {
      {"&File", "File", 'F'}, {"Save && Exit", "Save & Exit", 0}, {"a&&&b", "a&b", 'b'},
      {"&&", "&", 0},         {"&a&b", "ab", 'b'},                {"plain", "plain", 0},
  };
  for (const auto& c : captions) {
    // Starting at -1 shows that the function writes 0 itself when the caption has no accelerator.
    int32_t accelerator = -1;
    MORVstring stripped = CaptionWithoutMnemonics(Ascii(c.caption), &accelerator);
    // A doubled ampersand becomes one literal sign and marks nothing. In "a&&&b" the first two
    // give that sign and the third marks b. With several marks, as in "&a&b", all are removed and
    // the last one decides.
    EXPECT_EQ(Bytes(stripped), c.stripped) << c.caption;
    EXPECT_EQ(accelerator, c.accelerator) << c.caption;
  }
  MORVstring* keys = nullptr;
  MORVstring* values = nullptr;
  ASSERT_EQ(SplitKeyValuePairs(&keys, &values, Ascii("a=1;b;c=3=x"), Ascii("="), Ascii(";")), 2);
  // The piece "b" has no "=" and takes no place, so c moves up to index 1. Its value ends at the
  // next "=", which leaves "3" and drops the x.
  EXPECT_EQ(Bytes(keys[1]), "c");
  EXPECT_EQ(Bytes(values[1]), "3");
  EXPECT_TRUE(keys[2].IsEmpty());
  // Both arrays belong to the caller and must be freed with delete[].
  delete[] keys;
  delete[] values;
  // Text without the pair separator gives 0, even though it reads as one key and value.
  EXPECT_EQ(SplitKeyValuePairs(&keys, &values, Ascii("a=1"), Ascii("="), Ascii(";")), 0);
  // An empty search text is contained in any text, even in an empty one.
  EXPECT_TRUE(ContainsNoCase(MORVstring(), MORVstring()));
  EXPECT_TRUE(ContainsNoCase(Ascii("abc"), MORVstring()));
  EXPECT_FALSE(ContainsNoCase(MORVstring(), Ascii("a")));
  EXPECT_TRUE(ContainsNoCase(Ascii("aBc"), Ascii("bC")));
  // Positions count from 0. The accented letter takes two bytes, so the a is at 2 when counted in
  // bytes (true) and at 1 when counted in characters (false).
  EXPECT_EQ(FindNoCaseIndex(Utf8("\xC3\xA9" "a"), Ascii("A"), true), 2);
  EXPECT_EQ(FindNoCaseIndex(Utf8("\xC3\xA9" "a"), Ascii("A"), false), 1);
  // The search begins at byte 2 and so passes over the a at 0, but the result still counts from
  // the start of the text. No match gives -1.
  EXPECT_EQ(FindBytesIndex(2, Ascii("abcabc"), Ascii("a")), 3);
  EXPECT_EQ(FindBytesIndex(0, Ascii("abc"), Ascii("z")), -1);
}

}  // namespace
