/*
 * Checks how registered file types are stored, scored against file names and turned into the
 * filter text of a file dialog. The fixture's helpers turn plain strings into the spans and
 * strings the registry takes, and its results back into bytes a test can compare. Fixture tests
 * work on a registry of their own, so records from one test don't reach the next. The last test
 * goes through the exported functions and the registry shared by the process, and takes its record
 * out again.
 */
#include "files/filetypes/FileTypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/filetypes/FileTypes.h"

namespace {

MORVstring U8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), uint32_t(text.size()), kEncodingUTF8);
}
std::string Bytes(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}
// A literal with the NULs inside it (but not its terminator).
template <size_t N>
std::string Nuls(const char (&text)[N]) {
  return std::string(text, N - 1);
}
// Borrows the bytes of the string, so the string must outlive the span. A temporary made from a
// literal lasts to the end of the full expression, long enough for a call that takes the span as
// an argument.
TextSpan Span(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size())};
}

class FileTypeRegistryTest : public testing::Test {
 protected:
  void Add(const char* name, const char* extensions, const char* type = "????") {
    registry_.Register(U8(name), U8("ttxt"), U8(type), U8(extensions));
  }
  // Joins name and extensions with a colon, so two records whose names differ in case alone can
  // still be told apart. No match gives an empty string, while a record without extensions gives
  // "Any:".
  std::string Best(const std::string& name) {
    const FileTypeRecord* best = BestFileType(registry_, Span(name));
    return best ? Bytes(best->mName) + ":" + Bytes(best->mExtensions) : "";
  }
  bool Matches(const std::string& list, const std::string& name, uint32_t code) {
    return FileTypeListMatches(registry_, Span(list), Span(name), code);
  }
  std::string Filter(const std::string& list, std::string* extension = nullptr) {
    GrowableBytes filter;
    // A sentinel: if the builder reports no extension, this text comes back and shows that the
    // output was left alone.
    MORVstring found = U8("untouched");
    EXPECT_TRUE(BuildFileDialogFilter(registry_, Span(list), &filter, &found));
    if (extension) *extension = Bytes(found);
    return std::string(reinterpret_cast<const char*>(filter.Data()), filter.Length());
  }

  FileTypeRegistry registry_;
};

// A semicolon ends a field rather than opening the next one, so "A;" has one field and ";" has one
// empty field, while the doubled semicolon in "A;;B" yields an empty field in the middle.
TEST_F(FileTypeRegistryTest, ListFields) {
  struct Case {
    std::string list;
    std::vector<std::string> fields;
  } cases[] = {{"A;;B", {"A", "", "B"}}, {"A;", {"A"}}, {"", {}}, {";", {""}}, {"Text", {"Text"}}};
  for (const Case& c : cases) {
    std::vector<std::string> fields;
    // The cursor NextListField advances from call to call; it has to start at 0 for a new list.
    uint32_t position = 0;
    TextSpan field;
    while (NextListField(Span(c.list), &position, &field))
      fields.emplace_back(reinterpret_cast<const char*>(field.data), field.length);
    EXPECT_EQ(fields, c.fields) << c.list;
  }
  uint32_t position = 0;
  TextSpan field;
  EXPECT_FALSE(NextListField({nullptr, 0}, &position, &field)) << "a nil list";
}

TEST_F(FileTypeRegistryTest, RecordsByNameAndTheBestMatch) {
  EXPECT_EQ(Best("a.TXT"), "") << "an empty registry";
  Add("Any", "");
  EXPECT_EQ(Best("a.TXT"), "Any:");
  Add("Text", ".txt;.text");
  Add("text", ".txt");
  EXPECT_EQ(Best("a.TXT"), "Text:.txt;.text") << "3 beats 1; the earliest of equal scores";
  // The name is matched without regard to case: "TEXT" removes "Text", the earlier record, and
  // leaves "text" to win the next lookup.
  registry_.Deregister(U8("TEXT"));
  EXPECT_EQ(Best("a.TXT"), "text:.txt") << "only the first record of the name goes";
  registry_.Deregister(U8("missing"));
  EXPECT_EQ(Best("b.doc"), "Any:");
  Add("Trailing", ".md;");
  // The records are now Any, text and Trailing, so two steps from the first reach ".md;". Unlike
  // NextListField, the name match counts the empty piece after the last semicolon, and it scores 3
  // like a real extension.
  EXPECT_EQ(FileTypeMatchName(*registry_.First()->mNext->mNext, Span("whatever")), 3)
      << "an empty piece ends every name";
}

// A listed name can match through its registered record or by its own four characters. "TEXT"
// accepts a.bin when the code is 0x54455854, though .txt doesn't fit, and refuses it with another
// code. An unregistered name such as "Pictures" doesn't stop the names after it from being tried.
TEST_F(FileTypeRegistryTest, TypeListsMatchNamesAndCodes) {
  Add("Text", ".txt");
  Add("Binary", "", "BINA");
  struct Case {
    const char* list;
    const char* name;
    uint32_t code;
    bool matches;
  } cases[] = {
      {"????", "a.bin", 0, true},           {"Text", "a.txt", 0, true},
      {"Text", "a.bin", 0, false},          {"TEXT", "a.bin", 0x54455854, true},
      {"TEXT", "a.bin", 0x42494E41, false}, {"", "a.txt", 0, false},
      {"Pictures;Binary", "a.bin", 0, true}, {"Pic;Text", "A.TXT", 0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Matches(c.list, c.name, c.code), c.matches) << c.list << " " << c.name;
}

// An entry is a description and a pattern, both ended by a NUL, and two more NULs close the list.
// With an empty pattern, as for "Foo ()", that makes four NULs in a row.
TEST_F(FileTypeRegistryTest, TheDialogFilter) {
  Add("Text", ".txt;.text");
  Add("Pictures", ".png;.jpg");
  std::string extension;
  EXPECT_EQ(Filter("Text;Pictures", &extension),
            Nuls("Text (*.txt; *.text)\0*.txt;*.text\0Pictures (*.png; *.jpg)\0*.png;*.jpg\0\0\0"));
  EXPECT_EQ(extension, "png") << "the last listed type with a dotted extension";

  Add("Anything", "", "????");
  Add("Untyped", "", "");
  Add("Coded", "", "BINA");
  Add("Bare", "txt;md");
  struct Case {
    const char* list;
    std::string filter;
    const char* extension;
  } cases[] = {
      {"Foo", Nuls("Foo ()\0\0\0\0"), "untouched"},
      {"Anything", Nuls("Anything (*.*)\0*.*\0\0\0"), "untouched"},
      {"Untyped", Nuls("Untyped (*.*)\0*.*\0\0\0"), "untouched"},
      {"Coded", Nuls("Coded ()\0\0\0\0"), "untouched"},
      {"Bare", Nuls("Bare (*txt; *md)\0*txt;*md\0\0\0"), "untouched"},
  };
  for (const Case& c : cases) {
    // This call also refills extension, starting from the sentinel, so the check below must follow
    // it.
    EXPECT_EQ(Filter(c.list, &extension), c.filter) << c.list;
    EXPECT_EQ(extension, c.extension) << c.list;
  }
  // The length is given because the constructor would otherwise stop at the first NUL: 10
  // characters, a NUL, 5 characters and two NULs make 18.
  std::string ready("Text files\0*.txt\0\0", 18);
  EXPECT_EQ(Filter(ready, &extension), ready) << "a ready-made filter";
  EXPECT_EQ(extension, "untouched");
  EXPECT_EQ(Filter("", &extension), "");
}

// One entry per field, so the save dialog's picked index names the type the
// user saw.
TEST_F(FileTypeRegistryTest, TypeRecordListsLineUpWithTheFilter) {
  Add("Text", ".txt");
  Add("Pictures", ".png");
  // Holds pointers to records that stay in registry_; the test doesn't delete them.
  SimpleVector<const FileTypeRecord*> list;
  FileTypeListFromNames(registry_, &list, Span("Text;Foo;Pictures"));
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(Bytes(list[0]->mName), "Text");
  // An unknown name keeps its place as a null entry, so users of the list must check before they
  // follow a pointer.
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(Bytes(list[2]->mName), "Pictures");
  FileTypeListFromNames(registry_, &list, Span("Pictures"));
  EXPECT_EQ(list.Count(), 1u) << "emptied first";
}

// The first piece counts, even when it is empty: ";.x" gives "" and not "x". A comma ends a piece
// here as a semicolon does, blanks and tabs around it are dropped, and so is the leading dot.
TEST_F(FileTypeRegistryTest, PrimaryExtensions) {
  struct Case {
    const char* extensions;
    const char* primary;
  } cases[] = {{" .txt , .text;.doc", "txt"}, {"\t.md\t", "md"}, {"pdf", "pdf"}, {"", ""}, {";.x", ""}};
  for (const Case& c : cases) {
    FileTypeRecord record;
    record.mExtensions = U8(c.extensions);
    EXPECT_EQ(Bytes(FileTypePrimaryExtension(record)), c.primary) << c.extensions;
  }
}

TEST(ApplyFileExtension, Cases) {
  // An extension found in the accepted list stays, whatever its case; otherwise the part after the
  // last dot is replaced, so a.b.c becomes a.b.d. A dot at the very start, as in .profile, doesn't
  // begin an extension. The name of 300 units is cut to 256, since ".txt" needs 4 of the 260
  // allowed.
  struct Case {
    std::u16string name;
    const char16_t* accepted;
    const char16_t* extension;
    std::u16string result;
    bool changed;
  } cases[] = {
      {u"report.txt", u"pdf", u"pdf", u"report.pdf", true},
      {u"report.PDF", u"pdf", u"pdf", u"report.PDF", false},
      {u"archive", u"pdf", u"pdf", u"archive.pdf", true},
      {u"notes.tar", u"gz", u"gz", u"notes.gz", true},
      {u".profile", u"txt", u"txt", u".profile.txt", true},
      {u"a.b.c", u"", u"d", u"a.b.d", true},
      {u"keep.jpeg", u"jpg;jpeg", u"jpg", u"keep.jpeg", false},
      {u"x.pdf", u"pdf", u"", u"x.pdf", false},
      {std::u16string(300, u'n'), u"txt", u"txt", std::u16string(256, u'n') + u".txt", true},
  };
  for (const Case& c : cases) {
    std::u16string buffer = c.name;
    // The function writes in place, so the buffer needs room for the full limit of 260 units even
    // when the name is short.
    buffer.resize(std::max<size_t>(buffer.size(), 260));
    uint32_t length = uint32_t(c.name.size());
    std::u16string accepted(c.accepted), extension(c.extension);
    bool changed = ApplyFileExtension(buffer.data(), &length, 260, accepted.data(),
                                      uint32_t(accepted.size()), extension.data(),
                                      uint32_t(extension.size()));
    EXPECT_EQ(changed, c.changed) << c.result.size();
    EXPECT_EQ(buffer.substr(0, length), c.result);
  }
  // A surrogate pair at the cut goes whole; an extension longer than the
  // limit leaves the name alone.
  std::u16string pair = std::u16string(255, u'n') + u"\U0001F600";
  // The name is 255 units plus a pair, 257 in all. A cut at 256 would keep half of the pair, so it
  // moves back to 255 and the result has 259 units.
  pair.resize(260);
  uint32_t length = 257;
  ASSERT_TRUE(ApplyFileExtension(pair.data(), &length, 260, u"", 0, u"txt", 3));
  EXPECT_EQ(pair.substr(0, length), std::u16string(255, u'n') + u".txt");
  // ".long" needs 5 units and the limit is 4, so no cut of the name could make room.
  char16_t small[4] = u"ab";
  length = 2;
  EXPECT_FALSE(ApplyFileExtension(small, &length, 4, u"", 0, u"long", 4));
}

TEST(FileTypeExports, CodesAndTheProcessRegistry) {
  EXPECT_EQ(FourCharCodeFromString(U8("AB")), 0x41420000u);
  EXPECT_EQ(FourCharCodeFromString(U8("TEXTS")), 0x54455854u);
  EXPECT_EQ(FourCharCodeFromString(MORVstring()), 0x3F3F3F3Fu);
  RuntimeRegisterFileType(U8("Html").Record(), nullptr, nullptr, U8(".html;.htm").Record());
  MORVstring extension;
  MORVstring filter = BuildFileDialogFilter(MORVstring("Html", kEncodingASCII), &extension);
  EXPECT_EQ(Bytes(filter), Nuls("Html (*.html; *.htm)\0*.html;*.htm\0\0\0"));
  EXPECT_EQ(Bytes(extension), "html");
  EXPECT_EQ(Bytes(BestFileTypeName(U8("C:\\site\\index.HTM"))), "Html");
  EXPECT_TRUE(FileTypeListMatches(U8("html"), U8("page.html"), 0));
  // The process registry outlives this test, so the record has to go, or later lookups in the same
  // process would still find it.
  RuntimeDeregisterFileType(U8("HTML").Record());
  EXPECT_EQ(Bytes(BestFileTypeName(U8("index.htm"))), "");
}

}  // namespace
