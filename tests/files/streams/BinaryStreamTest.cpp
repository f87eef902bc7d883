/*
 * Checks the BinaryStream functions over memory, a memory block, a string and a Win32 handle. The
 * tests of written data compare the stream's raw bytes with literals, so a fault shared by a
 * writer and its reader can't hide. Reads and writes use one position, which is why a test sets it
 * back before reading what it wrote. Depending on the call, trouble shows as a zero or null
 * result, a last error code, a raised exception or an assertion report.
 */
#include <windows.h>

#include <functional>

#include "files/streams/StreamTestSupport.h"
#include "support/AssertionWatcher.h"

namespace {

class BinaryStreams : public StreamTest {};

// Pairs one typed write with the read that must return the same value. Only the big-endian bytes
// are listed; the test derives the others.
struct WidthCase {
  const char* name;
  std::function<void(RuntimeObject*)> write;
  std::string bigEndian;
  std::function<bool(RuntimeObject*)> readsBack;
};

// Several values are wider than their type to show what is kept: 0x1FE is written as FE, 0x1ABCD
// as AB CD, and the boolean 7 as 1. The negative ones check the sign on reading, so the bytes FF
// FE must give -2 from ReadShort. Literals with zero bytes carry a length, as the string would
// otherwise end at the first of them.
const WidthCase kWidths[] = {
    {"Byte", [](RuntimeObject* s) { BinaryStreamWriteByte(s, 0x1FE); }, "\xFE",
     [](RuntimeObject* s) { return BinaryStreamReadByte(s) == 0xFE; }},
    {"Int8", [](RuntimeObject* s) { BinaryStreamWriteUInt8(s, -3); }, "\xFD",
     [](RuntimeObject* s) { return BinaryStreamReadInt8(s) == -3; }},
    {"Boolean", [](RuntimeObject* s) { BinaryStreamWriteBoolean(s, 7); }, "\x01",
     [](RuntimeObject* s) { return BinaryStreamReadBoolean(s) == 1; }},
    {"Short", [](RuntimeObject* s) { BinaryStreamWriteUInt16(s, -2); }, "\xFF\xFE",
     [](RuntimeObject* s) { return BinaryStreamReadShort(s) == -2; }},
    {"UInt16", [](RuntimeObject* s) { BinaryStreamWriteUInt16(s, 0x1ABCD); }, "\xAB\xCD",
     [](RuntimeObject* s) { return BinaryStreamReadUInt16(s) == 0xABCD; }},
    {"Long", [](RuntimeObject* s) { BinaryStreamWriteUInt32(s, 0x01020304); },
     std::string("\x01\x02\x03\x04", 4),
     [](RuntimeObject* s) { return BinaryStreamReadUInt32(s) == 0x01020304u; }},
    {"Int64", [](RuntimeObject* s) { BinaryStreamWriteUInt64(s, 0x0102030405060708ull); },
     std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8),
     [](RuntimeObject* s) { return BinaryStreamReadUInt64(s) == 0x0102030405060708ull; }},
    {"Float", [](RuntimeObject* s) { BinaryStreamWriteFloat(s, 1.5); },
     std::string("\x3F\xC0\x00\x00", 4),
     [](RuntimeObject* s) { return BinaryStreamReadFloat(s) == 1.5f; }},
    {"Double", [](RuntimeObject* s) { BinaryStreamWriteDouble(s, -2.0); },
     std::string("\xC0\x00\x00\x00\x00\x00\x00\x00", 8),
     [](RuntimeObject* s) { return BinaryStreamReadDouble(s) == -2.0; }},
};

TEST_F(BinaryStreams, EveryWidthInBothByteOrders) {
  for (const WidthCase& c : kWidths) {
    for (bool little : {false, true}) {
      // A fresh stream for each round, so that Written returns the bytes of this one write.
      ObjectRef stream = Over(StreamKind::Binary, "");
      BinaryStreamLittleEndianSetter(stream.get(), little);
      c.write(stream.get());
      std::string expected = c.bigEndian;
      // Each entry is a single number, so reversing all its bytes gives the other order: 01 02 03
      // 04 becomes 04 03 02 01.
      if (little) expected.assign(c.bigEndian.rbegin(), c.bigEndian.rend());
      EXPECT_EQ(Written(stream.get()), expected) << c.name << " little=" << little;
      // The write left the position at the end of the data.
      BinaryStreamSetPosition(stream.get(), 0, 0);
      EXPECT_TRUE(c.readsBack(stream.get())) << c.name << " little=" << little;
      // Being at the end shows that the read used up exactly as many bytes as the write produced.
      EXPECT_TRUE(BinaryStreamEOF(stream.get()));
    }
  }
}

TEST_F(BinaryStreams, BigEndianUntilToldOtherwise) {
  ObjectRef stream = Over(StreamKind::Binary, "");
  EXPECT_FALSE(BinaryStreamLittleEndianGetter(stream.get()));
  BinaryStreamWriteUInt32(stream.get(), 1);
  EXPECT_EQ(Written(stream.get()), std::string("\0\0\0\1", 4));
}

TEST_F(BinaryStreams, ShortReadsAnswerZeroAndConsume) {
  ObjectRef stream = Over(StreamKind::Binary, "abc");
  // Four bytes are wanted and three are left. The answer is 0 and not a partial number, yet the
  // three bytes are used up, so a caller who wants them must set the position back.
  EXPECT_EQ(BinaryStreamReadUInt32(stream.get()), 0u);
  EXPECT_EQ(BinaryStreamGetPosition(stream.get()), 3);
  EXPECT_TRUE(BinaryStreamEOF(stream.get()));
  EXPECT_EQ(BinaryStreamReadDouble(stream.get()), 0.0);
}

TEST_F(BinaryStreams, StringReads) {
  ObjectRef stream = Over(StreamKind::Binary, "abcd");
  ObjectRef utf8(GetEncodingObjectFromCode(kEncodingUTF8));
  // A count of zero or less gives null and moves nothing: the read after these two still gets all
  // four bytes.
  EXPECT_EQ(BinaryStreamRead(stream.get(), 0, nullptr), nullptr);
  EXPECT_EQ(BinaryStreamRead(stream.get(), -1, nullptr), nullptr);
  StringRecord* got = BinaryStreamRead(stream.get(), 0x7FFFFFFF, utf8.get());
  ASSERT_NE(got, nullptr) << "a count beyond the data reads what there is";
  EXPECT_EQ(got->mEncoding, kEncodingUTF8);
  EXPECT_EQ(Bytes(got), "abcd");
  EXPECT_EQ(BinaryStreamRead(stream.get(), 10, nullptr), nullptr) << "at the end";

  // The last argument is the new position, so the two bytes read from here are "bc".
  BinaryStreamSetPosition(stream.get(), 0, 1);
  got = BinaryStreamRead(stream.get(), 2, nullptr);
  // Without an encoding object the bytes are still returned, marked as undetermined.
  EXPECT_EQ(got->mEncoding, kEncodingUndetermined);
  EXPECT_EQ(Bytes(got), "bc");
  // One byte is left after "bc", so a request for 5 gives a text of length 1. At the end of the
  // data this function gives an empty text.
  Text text = Text::Adopt(BinaryStreamReadT(stream.get(), 5, utf8.get()));
  EXPECT_EQ(text.Length(), 1u);
  EXPECT_EQ(text.Units()[0], 'd');
  EXPECT_TRUE(Text::Adopt(BinaryStreamReadT(stream.get(), 5, utf8.get())).IsEmpty());
}

TEST_F(BinaryStreams, PascalStrings) {
  ObjectRef stream = Over(StreamKind::Binary, "");
  std::string long300(300, 'x');
  // Marks the last character that fits under a one-byte length. Finding L at the end of what is
  // read back shows that the cut falls after exactly 255 characters.
  long300[254] = 'L';
  MORVstring data = MORVstring::FromBytes(long300.data(), 300, kEncodingASCII);
  BinaryStreamWritePString(stream.get(), data.Record());
  // A null string is written as the length byte 0 with no text after it.
  BinaryStreamWritePString(stream.get(), nullptr);
  EXPECT_EQ(Written(stream.get()), "\xFF" + long300.substr(0, 255) + std::string(1, '\0'));
  BinaryStreamSetPosition(stream.get(), 0, 0);
  std::string back = Bytes(BinaryStreamReadPString(stream.get(), nullptr));
  EXPECT_EQ(back.size(), 255u);
  EXPECT_EQ(back.back(), 'L');
  EXPECT_EQ(BinaryStreamReadPString(stream.get(), nullptr), nullptr) << "length 0";
  // An empty string and the end of the data both answer null, so a caller has to ask for EOF to
  // tell them apart.
  EXPECT_EQ(BinaryStreamReadPString(stream.get(), nullptr), nullptr) << "nothing left";
}

TEST_F(BinaryStreams, WritesBytesAsStored) {
  ObjectRef stream = Over(StreamKind::Binary, "");
  // The two units must appear as 68 00 E9 00, with no conversion and no length in front. The
  // stream is big-endian by default, but that order does not swap the units of a text.
  const uint16_t units[] = {'h', 0x00E9};
  MORVstring wide;
  wide.AssignUtf16(units, 2);
  BinaryStreamWrite(stream.get(), wide.Record());
  BinaryStreamWrite(stream.get(), nullptr);
  EXPECT_EQ(Written(stream.get()), std::string("h\0\xE9\0", 4));
}

TEST_F(BinaryStreams, MemoryBlockStreamTakesItsByteOrder) {
  ObjectRef block(NewMemoryBlockWithBytes("\x01\x00\x00\x00", 4, true));
  ObjectRef stream = NewEmpty("BinaryStream");
  BinaryStringMemoryBlockCtor(stream.get(), block.get());
  // A stream starts out big-endian, so this order came from the block. The bytes 01 00 00 00 then
  // read as 1; in the other order they would give 0x01000000.
  EXPECT_TRUE(BinaryStreamLittleEndianGetter(stream.get()));
  EXPECT_EQ(BinaryStreamReadUInt32(stream.get()), 1u);
  EXPECT_EQ(BinaryStreamGetLength(stream.get()), 4);

  ObjectRef other = NewEmpty("BinaryStream");
  // A nil block raises and leaves the stream without a mechanism.
  BinaryStringMemoryBlockCtor(other.get(), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");
  EXPECT_EQ(MechanismOf(other.get()), nullptr);
}

TEST_F(BinaryStreams, StringViewRefusesWritesAndLastErrorSurvivesClose) {
  ObjectRef stream = NewEmpty("BinaryStream");
  MORVstring data("abc", kEncodingASCII);
  BinaryStringStringCtor(stream.get(), data.Record());
  EXPECT_EQ(BinaryStreamReadByte(stream.get()), 'a');
  EXPECT_EQ(BinaryStreamLastErrorGetter(stream.get()), 0);
  // A stream over a string takes no writes, and the refusal is reported through the last error.
  BinaryStreamWriteByte(stream.get(), 'x');
  EXPECT_EQ(BinaryStreamLastErrorGetter(stream.get()), 100);
  BinaryStreamClose(stream.get());
  // The error code has to outlive the back-end, so that it can be asked for after closing, and a
  // second Close must not reset it.
  BinaryStreamClose(stream.get());
  EXPECT_EQ(BinaryStreamLastErrorGetter(stream.get()), 100);
  EXPECT_TRUE(BinaryStreamEOF(stream.get())) << "no back-end: at the end";
  EXPECT_EQ(BinaryStreamGetLength(stream.get()), 0);
  EXPECT_EQ(BinaryStreamRead(stream.get(), 1, nullptr), nullptr);
}

TEST_F(BinaryStreams, DescriptorConstructor) {
  ObjectRef stream = NewEmpty("BinaryStream");
  // Here the second argument, 9, is what gets refused. The next attempt passes 1, which is
  // accepted further down, so there the invalid handle is the reason.
  BinaryStreamHandleCtor(stream.get(), 5, 9);
  EXPECT_EQ(Raised(), "UnsupportedFormatException");
  EXPECT_EQ(MechanismOf(stream.get()), nullptr);
  ClearLastRaisedException();
  BinaryStreamHandleCtor(stream.get(), reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE), 1);
  EXPECT_EQ(Raised(), "UnsupportedFormatException");
  EXPECT_EQ(BinaryStreamHandleGetter(stream.get(), 1), 0);

  // The NUL device gives a real handle to write to and leaves no file behind.
  HANDLE handle = CreateFileW(L"NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ClearLastRaisedException();
  // The same stream object is used again, which works because the failed attempts attached nothing
  // to it.
  BinaryStreamHandleCtor(stream.get(), reinterpret_cast<intptr_t>(handle), 1);
  EXPECT_EQ(Raised(), "");
  // The getter returns 32 bits, so the handle is cut to that size before comparing. Windows
  // handles carry no more than 32 significant bits, even in a 64-bit process.
  EXPECT_EQ(BinaryStreamHandleGetter(stream.get(), 1), int32_t(reinterpret_cast<intptr_t>(handle)));
  EXPECT_EQ(BinaryStreamHandleGetter(nullptr, 1), 0);
}

TEST_F(BinaryStreams, NilStreamsReportAndAnswerNeutrally) {
  // Has to exist before the calls below in order to collect their reports.
  AssertionWatcher watcher;
  EXPECT_EQ(BinaryStreamReadByte(nullptr), 0);
  EXPECT_EQ(BinaryStreamReadInt8(nullptr), 0);
  EXPECT_TRUE(BinaryStreamEOF(nullptr));
  EXPECT_EQ(BinaryStreamLastErrorGetter(nullptr), 0);
  EXPECT_EQ(TextInputStreamLastErrorGetter(nullptr), 0);
  TextOutputStreamFlush(nullptr);
  EXPECT_EQ(BinaryStreamReadUInt32(nullptr), 0u) << "no report for this one";
  std::vector<std::string> reports = watcher.Reports();
  // One entry for each report, in call order. Seven calls make six reports, because
  // BinaryStreamReadUInt32 stays silent on a null stream.
  const char* conditions[] = {"stream", "obj", "stream", "obj", "obj", "obj"};
  // Fatal, because the loop indexes conditions by report number and would run past its end if
  // there were more reports.
  ASSERT_EQ(reports.size(), std::size(conditions));
  for (size_t i = 0; i < reports.size(); ++i)
    EXPECT_NE(reports[i].find(std::string("Failure Condition: ") + conditions[i]),
              std::string::npos)
        << reports[i];
  // Index 3 is the fourth call, BinaryStreamLastErrorGetter, whose report also carries a message.
  EXPECT_NE(reports[3].find("No binary stream to get last error code on!"), std::string::npos);
}

}  // namespace
