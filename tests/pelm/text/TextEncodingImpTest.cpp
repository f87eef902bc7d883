/*
 * Converts text to bytes and back through the TextEncoding functions and checks results,
 * substitutions and errors. The helpers wrap plain strings and byte lists in runtime objects and
 * unwrap the answers, so a test states only values. A failed call does not throw in C++: it
 * returns null and leaves a recorded exception, which the test must consume with ExpectRaised
 * before it makes the next conversion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pelm/PelmTestSupport.h"
#include "pelm/data/MemoryBlockSupport.h"
#include "pelm/text/TextEncodingObject.h"

namespace {

// The length is passed along in UTF-16 units, so a zero unit inside the text does not cut it
// short.
std::u16string Units(const Text& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

Text FromUnits(const std::u16string& units) {
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                   uint32_t(units.size())));
}

// The bytes are copied by length while the adopted string still holds them.
std::string MessageOf(RuntimeObject* exception) {
  MORVstring message = MORVstring::Adopt(RuntimeExceptionMessageGetter(exception));
  return std::string(reinterpret_cast<const char*>(message.DataPtr()), message.ByteLength());
}

class TextEncoding : public LayerTest {
 protected:
  // A TextEncoding object as TextEncoding_FromIANAName makes it.
  static ObjectRef Named(const char* name) {
    return ObjectRef::Adopt(TextEncoding_FromIANAName(TextOf(name).Buffer()));
  }
  static Bytes Encoded(RuntimeObject* encoding, const std::u16string& text, bool lossy) {
    ObjectRef block = ObjectRef::Adopt(
        TextEncoding_ConvertTextToData(encoding, FromUnits(text).Buffer(), lossy));
    // A missing block and a recorded exception must go together. An exception left over from an
    // earlier call would break this check, even for a good conversion.
    EXPECT_EQ(bool(block), RaiseCount() == 0);
    // A failure and an empty success both come out as empty bytes, so a test expecting a failure
    // follows up with ExpectRaised.
    return block ? BytesOf(block) : Bytes();
  }
  static std::u16string Decoded(RuntimeObject* encoding, const Bytes& bytes, bool lossy) {
    ObjectRef block = OwnedBlock(bytes);
    return Units(Text::Adopt(TextEncoding_ConvertDataToText(encoding, block.Get(), lossy)));
  }
};

TEST_F(TextEncoding, AliasesAnswerIcusIanaName) {
  struct {
    const char* alias;
    const char* iana;
  } cases[] = {{"utf8", "UTF-8"}, {"latin1", "ISO_8859-1:1987"}, {"cp1252", "windows-1252"}};
  for (const auto& c : cases) {
    ObjectRef encoding = Named(c.alias);
    // Stops the test at a null encoding, because the next line uses the object.
    ASSERT_TRUE(encoding) << c.alias;
    EXPECT_EQ(Utf8Adopted(TextEncoding_IANAName(encoding.Get())), c.iana);
  }
  ExpectNothingRaised();
}

// ASCII has no euro sign: strict conversion gives up entirely and does not return the "a" before
// it, while lossy conversion puts the substitute byte 0x1A in its place. In the other direction
// 0x80 cannot start a UTF-8 character, so it is an error or becomes U+FFFD.
TEST_F(TextEncoding, StopOrSubstituteInBothDirections) {
  ObjectRef ascii = Named("us-ascii");
  EXPECT_EQ(Encoded(ascii.Get(), u"a\u20ac", false), Bytes());
  ExpectRaised("RuntimeException", "Encountered invalid character.");
  EXPECT_EQ(Encoded(ascii.Get(), u"a\u20ac", true), Bytes({'a', 0x1A}));
  ObjectRef utf8 = Named("UTF-8");
  EXPECT_EQ(Decoded(utf8.Get(), {'a', 0x80, 'b'}, false), u"");
  ExpectRaised("RuntimeException", "Encountered invalid character.");
  EXPECT_EQ(Decoded(utf8.Get(), {'a', 0x80, 'b'}, true), u"a\ufffdb");
  EXPECT_EQ(Encoded(utf8.Get(), u"\u00e9", false), Bytes({0xC3, 0xA9}));
  EXPECT_EQ(Decoded(utf8.Get(), {0xC3, 0xA9}, false), u"\u00e9");
  ExpectNothingRaised();
}

// A name that no converter answers to is accepted at creation and fails only when a converter is
// needed. Null text counts as empty and gives a block of size 0 with null data; zero bytes raise
// even for UTF-8.
TEST_F(TextEncoding, EmptyTextNeedsNoConverterButZeroBytesFail) {
  ObjectRef unknown = Named("no-such-charset");
  ASSERT_TRUE(unknown) << "a well-formed name is kept as given";
  ObjectRef block = ObjectRef::Adopt(TextEncoding_ConvertTextToData(unknown.Get(), nullptr, false));
  ASSERT_TRUE(block);
  EXPECT_EQ(MemoryBlock_Size(block.Get()), 0);
  EXPECT_EQ(MemoryBlock_Data(block.Get()), nullptr);
  ExpectNothingRaised();
  EXPECT_EQ(Encoded(unknown.Get(), u"a", false), Bytes());
  ExpectRaised("RuntimeException", "The text could not be represented in this encoding.");
  EXPECT_EQ(TextEncoding_IANAName(unknown.Get()), nullptr);
  ExpectRaised("RuntimeException", "Cannot retrieve IANA name from encoding name");
  ObjectRef utf8 = Named("UTF-8");
  EXPECT_EQ(Decoded(utf8.Get(), {}, false), u"");
  ExpectRaised("RuntimeException", "An unexpected failure occurred when converting data to text.");
}

TEST_F(TextEncoding, DataArgumentsAreChecked) {
  ObjectRef utf8 = Named("UTF-8");
  EXPECT_EQ(TextEncoding_ConvertDataToText(utf8.Get(), nullptr, false), nullptr);
  ExpectRaised("NilObjectException", "The 'data' parameter cannot be Nil.");
  uint8_t bytes[] = {'a', 0};
  // The size -1 stands for unknown. The zero byte at the end of the array is not taken as a
  // terminator.
  ObjectRef unsized = BorrowedBlock(bytes, -1);
  EXPECT_EQ(TextEncoding_ConvertDataToText(utf8.Get(), unsized.Get(), false), nullptr);
  ExpectRaised("UnsupportedOperationException", "Cannot convert a MemoryBlock with unknown size.");
}

// The limit is tested on both sides: 59 characters make an object, 60 and 118 raise. The names are
// otherwise meaningless, so nothing here depends on a converter being found.
TEST_F(TextEncoding, NamesMustBeNonEmptyAndFitFiftyNineCharacters) {
  std::string edge(59, 'x');
  struct {
    std::string name;
    const char* message;  // null: an object is made
  } cases[] = {{"", "Encoding name cannot be empty"},
               {edge, nullptr},
               {edge + "x", "Invalid encoding name"},
               {edge + edge, "Invalid encoding name"}};
  for (const auto& c : cases) {
    ObjectRef encoding = Named(c.name.c_str());
    EXPECT_EQ(bool(encoding), c.message == nullptr) << c.name.size();
    if (!c.message) continue;
    EXPECT_EQ(RaiseCount(), 1u);
    EXPECT_EQ(RaisedClass(), "RuntimeException");
    EXPECT_EQ(MessageOf(Raised()), c.message) << "the name checks set the message";
    // Resets the record, so that the count of 1 holds for the next row too.
    ClearLastRaisedException();
  }
}

}  // namespace
