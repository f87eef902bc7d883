/*
 * Exercises reading text by line, by count and to the end, over back-ends that hold known bytes.
 * Lines collects a whole stream through the EOF and ReadLine pair, while Trickle shortens each
 * back-end read so that line ends and UTF-16 units fall across reads. The remaining tests follow
 * the state a stream keeps between calls: its default encoding, its buffered block, its logical
 * position and whether it is closed.
 */
#include <vector>

#include "files/streams/StreamTestSupport.h"
#include "strings/text/TextValue.h"

namespace {

// Delivers at most `chunk` bytes a Read, as a pipe or a slow medium may.
class Trickle : public GrowableMemoryMechanism {
 public:
  explicit Trickle(uint32_t chunk) : chunk_(chunk) {}
  // A short count here doesn't mean the end of the data, so the stream has to keep reading until
  // it has a whole line.
  bool Read(void* buffer, uint32_t count, uint32_t* actual) override {
    return GrowableMemoryMechanism::Read(buffer, count < chunk_ ? count : chunk_, actual);
  }

 private:
  uint32_t chunk_;
};

class TextInput : public StreamTest {
 protected:
  static std::vector<std::string> Lines(RuntimeObject* stream, RuntimeObject* encoding = nullptr) {
    std::vector<std::string> lines;
    while (!TextInputStreamEOF(stream)) lines.push_back(Bytes(TextInputStreamReadLine(stream, encoding)));
    return lines;
  }
  static ObjectRef Trickling(const std::string& bytes, uint32_t chunk) {
    auto* trickle = new Trickle(chunk);
    trickle->Write(bytes.data(), uint32_t(bytes.size()));
    trickle->SetPosition(0);
    return ObjectRef(NewStreamObject(StreamKind::TextInput, trickle));
  }
  static std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes;
    for (char16_t unit : text) {
      // Splits each unit by value, so the result doesn't depend on the machine's byte order:
      // U+0D0A gives 0A 0D in little-endian and 0D 0A in big-endian.
      char low = char(unit & 0xFF), high = char(unit >> 8);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  }
};

TEST_F(TextInput, MixedLineEnds) {
  ObjectRef stream = Over(StreamKind::TextInput, "a\r\nb\rc\n\nd");
  // CR LF counts as one end, a lone CR or LF as one each, and the two LFs in a row give the empty
  // fourth line. The last line needs no line end.
  EXPECT_EQ(Lines(stream.get()), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  EXPECT_TRUE(TextInputStreamEOF(stream.get()));
  EXPECT_EQ(TextInputStreamReadLine(stream.get(), nullptr), nullptr);
}

TEST_F(TextInput, LineEndsSplitAcrossReads) {
  // The 1023 letters and the CR make 1024 bytes, so the LF is the first byte of the next block. It
  // must still be taken as part of the same line end, or an empty line would appear between the
  // two.
  const std::string crAtTheBlockEnd = std::string(1023, 'x') + "\r\ny";
  ObjectRef blocks = Over(StreamKind::TextInput, crAtTheBlockEnd);
  EXPECT_EQ(Lines(blocks.get()), (std::vector<std::string>{std::string(1023, 'x'), "y"}));

  // With one byte a read each CR arrives without its successor. The final CR has none at all, and
  // it ends "cd" without adding an empty third line.
  ObjectRef bytes = Trickling("ab\r\ncd\r", 1);
  EXPECT_EQ(Lines(bytes.get()), (std::vector<std::string>{"ab", "cd"}));

  // Three bytes a read leave half a UTF-16 unit at the end of each block.
  ObjectRef wide = Trickling(Utf16(u"ab\r\ncd\u0D0A!", false), 3);
  // The first line end is the four bytes 0D 00 0A 00, and U+0D0A is stored as 0A 0D. Line ends
  // therefore have to be matched on whole units, not single bytes.
  ObjectRef utf16(GetEncodingObjectFromCode(kEncodingUTF16));
  EXPECT_EQ(Lines(wide.get(), utf16.get()),
            (std::vector<std::string>{Utf16(u"ab", false), Utf16(u"cd\u0D0A!", false)}))
      << "U+0D0A holds a CR and an LF byte but ends no line";
}

TEST_F(TextInput, Utf16BigEndianLines) {
  ObjectRef stream = Over(StreamKind::TextInput, Utf16(u"x\r\ny", true));
  ObjectRef bigEndian(GetEncodingObjectFromCode(kEncodingUTF16BE));
  StringRecord* first = TextInputStreamReadLine(stream.get(), bigEndian.get());
  EXPECT_EQ(first->mEncoding, kEncodingUTF16BE);
  // The length is given because the first byte is zero; a plain literal would stop there and
  // compare as empty.
  EXPECT_EQ(Bytes(first), std::string("\0x", 2));
  // The T variant hands back a Text, whose unit compares equal to 'y' although the stream stores
  // the letter as 00 79.
  Text second = Text::Adopt(TextInputStreamReadLineT(stream.get(), bigEndian.get()));
  ASSERT_EQ(second.Length(), 1u);
  EXPECT_EQ(second.Units()[0], 'y');
  EXPECT_TRUE(TextInputStreamEOF(stream.get()));
}

TEST_F(TextInput, EncodingDefaultsToUtf8) {
  ObjectRef stream = Over(StreamKind::TextInput, "one\ntwo");
  ObjectRef encoding(TextInputStreamEncodingGetter(stream.get()));
  EXPECT_EQ(GetEncodingFromTEObject(encoding.get()), kEncodingUTF8);
  StringRecord* line = TextInputStreamReadLine(stream.get(), nullptr);
  EXPECT_EQ(line->mEncoding, kEncodingUTF8);
  StringRelease(line);
  // A null encoding replaces the UTF-8 default instead of restoring it: the next line is labelled
  // as undetermined.
  TextInputStreamEncodingSetter(stream.get(), nullptr);
  line = TextInputStreamReadLine(stream.get(), nullptr);
  EXPECT_EQ(line->mEncoding, kEncodingUndetermined);
  StringRelease(line);
}

TEST_F(TextInput, PositionCountsTheBufferAndSettingItRereads) {
  ObjectRef stream = Over(StreamKind::TextInput, "ab\ncd");
  EXPECT_EQ(TextInputStreamGetPosition(stream.get()), 0);
  EXPECT_EQ(Bytes(TextInputStreamReadLine(stream.get(), nullptr)), "ab");
  // Three bytes are used up, "ab" and its LF, although the back-end has already delivered all
  // five. The stream's position is what the caller has consumed, not what was fetched.
  EXPECT_EQ(TextInputStreamGetPosition(stream.get()), 3);
  EXPECT_EQ(Memory(stream.get())->Position(), 5) << "the block holds the rest";
  EXPECT_FALSE(TextInputStreamEOF(stream.get())) << "buffered bytes remain";
  EXPECT_EQ(Bytes(TextInputStreamReadAll(stream.get(), nullptr)), "cd");
  EXPECT_TRUE(TextInputStreamEOF(stream.get()));
  // Moving the position after the end must also drop what was buffered, so that reading starts
  // again from the first byte.
  TextInputStreamSetPosition(stream.get(), 0, 0);
  EXPECT_EQ(Bytes(TextInputStreamReadLine(stream.get(), nullptr)), "ab");
}

TEST_F(TextInput, CountedReads) {
  std::string data;
  for (int i = 0; i < 3000; ++i) data += char('a' + i % 26);
  ObjectRef stream = Over(StreamKind::TextInput, "x\n" + data);
  EXPECT_EQ(Bytes(TextInputStreamReadLine(stream.get(), nullptr)), "x");
  // Zero and negative counts give an empty result and consume nothing: the read of 10 below still
  // begins at the first letter of data.
  EXPECT_EQ(TextInputStreamRead(stream.get(), 0, nullptr), nullptr);
  EXPECT_EQ(TextInputStreamRead(stream.get(), -5, nullptr), nullptr);
  EXPECT_TRUE(Text::Adopt(TextInputStreamReadT(stream.get(), -5, nullptr)).IsEmpty());
  EXPECT_EQ(Bytes(TextInputStreamRead(stream.get(), 10, nullptr)), data.substr(0, 10));
  EXPECT_EQ(Bytes(TextInputStreamRead(stream.get(), 2000, nullptr)), data.substr(10, 2000))
      << "more than the block: the rest straight from the back-end";
  // Two bytes for "x" and its LF, then 10 and 2000. Of the 3002 bytes in the stream this leaves
  // the 990 that ReadAllT returns.
  EXPECT_EQ(TextInputStreamGetPosition(stream.get()), 2012);
  Text rest = Text::Adopt(TextInputStreamReadAllT(stream.get(), nullptr));
  EXPECT_EQ(rest.Length(), 990u);
  EXPECT_EQ(TextInputStreamRead(stream.get(), 0x7FFFFFFF, nullptr), nullptr) << "nothing left";
}

TEST_F(TextInput, ClosedStreamAnswersNeutrally) {
  ObjectRef stream = Over(StreamKind::TextInput, "abc");
  TextInputStreamClose(stream.get());
  // A second close has to be harmless. Afterwards reads give null, and EOF is false rather than
  // true.
  TextInputStreamClose(stream.get());
  EXPECT_FALSE(TextInputStreamEOF(stream.get()));
  EXPECT_EQ(TextInputStreamReadLine(stream.get(), nullptr), nullptr);
  EXPECT_EQ(TextInputStreamReadAll(stream.get(), nullptr), nullptr);
  EXPECT_EQ(TextInputStreamGetPosition(stream.get()), 0);
  EXPECT_EQ(TextInputStreamLastErrorGetter(stream.get()), 0);
}

}  // namespace
