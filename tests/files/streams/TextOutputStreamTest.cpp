/*
 * Checks which bytes a text output stream sends to its back-end and how a refused write is
 * reported. The tests write strings through the exported functions, then compare the memory behind
 * the stream, so delimiter and encoding show up as exact bytes.
 */
#include "files/backends/StringMemoryMechanism.h"
#include "files/streams/StreamTestSupport.h"

namespace {

class TextOutput : public StreamTest {};

MORVstring Utf16Of(const char16_t* text) {
  MORVstring s;
  // The length counts UTF-16 units, not bytes.
  s.AssignUtf16(reinterpret_cast<const uint16_t*>(text), uint32_t(std::char_traits<char16_t>::length(text)));
  return s;
}

TEST_F(TextOutput, DelimiterDefaultsToCrLf) {
  ObjectRef stream = Over(StreamKind::TextOutput, "");
  MORVstring line("one", kEncodingUTF8);
  TextOutputStreamWriteLine(stream.get(), line.Record());
  TextOutputStreamDelimiterSetter(stream.get(), MORVstring("", kEncodingASCII).Record());
  TextOutputStreamWriteLine(stream.get(), line.Record());
  TextOutputStreamDelimiterSetter(stream.get(), MORVstring("|", kEncodingASCII).Record());
  TextOutputStreamWriteLine(stream.get(), line.Record());
  TextOutputStreamWriteLine(stream.get(), nullptr);
  TextOutputStreamWrite(stream.get(), nullptr);
  // The null line still writes its delimiter, which gives the second bar, while the null Write
  // adds nothing.
  EXPECT_EQ(Written(stream.get()), "one\r\none\r\none||");
  EXPECT_EQ(Bytes(TextOutputStreamDelimiterGetter(stream.get())), "|");
}

TEST_F(TextOutput, DelimiterFollowsTheTextsEncoding) {
  ObjectRef stream = Over(StreamKind::TextOutput, "");
  MORVstring wide = Utf16Of(u"hi");
  TextOutputStreamWriteLine(stream.get(), wide.Record());
  TextOutputStreamDelimiterSetter(stream.get(), MORVstring("\xC3\xA9", kEncodingUTF8).Record());
  TextOutputStreamWriteLine(stream.get(), wide.Record());
  // The delimiter is converted to the line's encoding: the two UTF-8 bytes C3 A9 become the single
  // unit E9 00. That makes 8 bytes for the first line and 6 for the second; the explicit 14 keeps
  // the embedded zeros.
  EXPECT_EQ(Written(stream.get()), std::string("h\0i\0\r\0\n\0h\0i\0\xE9\0", 14));
}

TEST_F(TextOutput, LastErrorSurvivesClose) {
  // A read-only view as its back-end refuses the write.
  ObjectRef stream(NewStreamObject(
      StreamKind::TextOutput, new StringMemoryMechanism(MORVstring("abc", kEncodingASCII))));
  EXPECT_EQ(TextOutputStreamLastErrorGetter(stream.get()), 0);
  TextOutputStreamWrite(stream.get(), MORVstring("x", kEncodingASCII).Record());
  EXPECT_EQ(TextOutputStreamLastErrorGetter(stream.get()), 100);
  TextOutputStreamClose(stream.get());
  EXPECT_EQ(TextOutputStreamLastErrorGetter(stream.get()), 100);
  // Has no expectation after it: writing to a closed stream just has to return.
  TextOutputStreamWriteLine(stream.get(), MORVstring("x", kEncodingASCII).Record());
}

}  // namespace
