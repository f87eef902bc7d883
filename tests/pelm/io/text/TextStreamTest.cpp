/*
 * Exercises the text stream functions on real files and compares text, byte positions and raised
 * errors. The input tests put exact bytes on disk through folder_, open them and take text out
 * with Read, ReadLine or ReadAll; the output test writes through a stream and reads the bytes back
 * with folder_. Failures show up as a raised exception, so a call meant to fail is followed by
 * ExpectRaised or ExpectIOError before the next stream call.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <vector>

#include "pelm/io/IoTestSupport.h"
#include "pelm/io/text/TextStreamObjects.h"

namespace {

class TextStreams : public IoTest {
 protected:
  // Gives an empty ObjectRef when the open fails, which the missing file check relies on. The
  // local reference to the encoding ends on return, so the reads that follow depend on the stream
  // keeping the encoding alive.
  ObjectRef OpenInput(const std::wstring& name, const char* encoding = "UTF-8") {
    ObjectRef codec = NewEncoding(encoding);
    return ObjectRef::Adopt(TextInputStream_Open(Item(name).Get(), codec.Get()));
  }
  // Every line ReadLine gives until EOF, then one more.
  static std::vector<std::string> Lines(const ObjectRef& stream) {
    std::vector<std::string> lines;
    // The limit of 20 ends the loop even if EOF never turns true, so a broken reader fails the
    // comparison instead of hanging.
    while (!TextInputStream_EOF(stream.Get()) && lines.size() < 20)
      lines.push_back(Utf8Adopted(TextInputStream_ReadLine(stream.Get())));
    // Reading past the end must give an empty text and raise nothing, which is why the expected
    // lists close with "".
    lines.push_back(Utf8Adopted(TextInputStream_ReadLine(stream.Get())));
    return lines;
  }
  using Strings = std::vector<std::string>;
};

TEST_F(TextStreams, LinesEndAtCrLfCrOrLf) {
  // CR LF has to count as one end: taken as two it would put an empty line between "a" and "b".
  folder_.Write(L"mixed.txt", "a\r\nb\rc\nd");
  EXPECT_EQ(Lines(OpenInput(L"mixed.txt")), Strings({"a", "b", "c", "d", ""}));
  // The LF after "y" ends that line without starting another, so EOF is true at once and the last
  // "" comes from the extra read.
  folder_.Write(L"final.txt", "x\n\ny\n");
  EXPECT_EQ(Lines(OpenInput(L"final.txt")), Strings({"x", "", "y", ""}));
  folder_.Write(L"empty.txt", "");
  EXPECT_EQ(Lines(OpenInput(L"empty.txt")), Strings({""}));
  ExpectNothingRaised();
}

TEST_F(TextStreams, WideEncodingsEndLinesOnWholeCodeUnits) {
  struct Case {
    const char* encoding;
    // The length goes with each literal because the bytes hold zeros, where a plain C string would
    // stop.
    std::string bytes;
  };
  // U+010A and U+0D0A hold the bytes of CR and LF in either order.
  const Case cases[] = {
      {"UTF-16LE", std::string("\x0A\x01\x0D\x00\x0A\x00\x0A\x0D\x0A\x00", 10)},
      {"UTF-16BE", std::string("\x01\x0A\x00\x0D\x00\x0A\x0D\x0A\x00\x0D", 10)},
      {"UTF-32LE", std::string("\x0A\x01\0\0\x0D\0\0\0\x0A\0\0\0\x0A\x0D\0\0", 16)},
      {"UTF-32BE", std::string("\0\0\x01\x0A\0\0\0\x0A\0\0\x0D\x0A\0\0\0\x0D", 16)},
  };
  for (const Case& c : cases) {
    folder_.Write(L"wide.txt", c.bytes);
    // The expected texts are U+010A and U+0D0A in UTF-8. A search for single 0x0A or 0x0D bytes
    // would cut both characters apart.
    EXPECT_EQ(Lines(OpenInput(L"wide.txt", c.encoding)),
              Strings({"\xC4\x8A", "\xE0\xB4\x8A", ""}))
        << c.encoding;
  }
  ExpectNothingRaised();
}

TEST_F(TextStreams, ByteCountsAndPositionsAroundLines) {
  // Byte offsets: h is 0, the two bytes of é are 1 and 2, "llo" is 3 to 5, LF is 6 and "world"
  // starts at 7. Read counts bytes, not characters, so 3 bytes give two characters.
  folder_.Write(L"h.txt", "h\xC3\xA9llo\nworld");
  ObjectRef stream = OpenInput(L"h.txt");
  EXPECT_EQ(Utf8Adopted(TextInputStream_Read(stream.Get(), 3)), "h\xC3\xA9");
  EXPECT_EQ(TextInputStream_BytePosition(stream.Get()), 3);
  EXPECT_EQ(Utf8Adopted(TextInputStream_ReadLine(stream.Get())), "llo");
  EXPECT_EQ(TextInputStream_BytePosition(stream.Get()), 7);
  EXPECT_EQ(Utf8Adopted(TextInputStream_Read(stream.Get(), 2)), "wo") << "after the line's end";
  // Offset 2 is the second byte of é, which cannot start a character. Moving back also has to drop
  // whatever the earlier reads had taken ahead.
  TextInputStream_SetBytePosition(stream.Get(), 2);
  EXPECT_EQ(Utf8Adopted(TextInputStream_ReadAll(stream.Get())), "\xEF\xBF\xBDllo\nworld")
      << "a cut character is replaced";
  EXPECT_TRUE(TextInputStream_EOF(stream.Get()));
  ExpectNothingRaised();

  ObjectRef latin1 = NewEncoding("ISO-8859-1");
  // The same bytes C3 A9 now read as two Latin-1 characters, so a new encoding applies from the
  // current position on.
  TextInputStream_SetBytePosition(stream.Get(), 1);
  TextInputStream_SetEncoding(stream.Get(), latin1.Get());
  EXPECT_EQ(Utf8Adopted(TextInputStream_Read(stream.Get(), 2)), "\xC3\x83\xC2\xA9");
  ObjectRef encoding = ObjectRef::Adopt(TextInputStream_Encoding(stream.Get()));
  EXPECT_EQ(encoding.Get(), latin1.Get());
  TextInputStream_SetEncoding(stream.Get(), nullptr);
  ExpectRaised("NilObjectException", "Encoding cannot be Nil");
  TextInputStream_Close(stream.Get());
  TextInputStream_ReadLine(stream.Get());
  ExpectIOError("File is not open");
  TextInputStream_Close(stream.Get());
  ExpectIOError("File already closed");
}

// The file is sparse: 3 GB of zeros after the first line take no room on the
// disk, and the second line is longer than a 32-bit process can hold.
TEST_F(TextStreams, ALineLongerThanMemoryIsOutOfMemoryAndLeavesTheStreamAtItsStart) {
  folder_.Write(L"huge.txt", "ab\n");
  // Share mode 0 keeps others from opening the file, so this handle has to be closed before
  // OpenInput.
  HANDLE file = CreateFileW(folder_.Path(L"huge.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER length;
  // The ll suffix makes the shift 64 bits wide; 3 << 30 does not fit an int.
  length.QuadPart = 3ll << 30;
  ASSERT_TRUE(SetFilePointerEx(file, length, nullptr, FILE_BEGIN) && SetEndOfFile(file));
  CloseHandle(file);

  ObjectRef stream = OpenInput(L"huge.txt");
  EXPECT_EQ(Utf8Adopted(TextInputStream_ReadLine(stream.Get())), "ab");
  // The zeros hold no line end, so this line runs from byte 3 to the end of the file, 3221225469
  // bytes.
  EXPECT_EQ(Utf8Adopted(TextInputStream_ReadLine(stream.Get())), "");
  ExpectRaised("OutOfMemoryException", "The line is longer than memory can hold");
  EXPECT_EQ(TextInputStream_BytePosition(stream.Get()), 3);
  // The stream stays usable after the failure: the next two zero bytes read as two U+0000
  // characters.
  EXPECT_EQ(Utf8Adopted(TextInputStream_Read(stream.Get(), 2)), std::string(2, '\0'));
  ExpectNothingRaised();
}

TEST_F(TextStreams, MakersCheckTheirArgumentsAndAdoptHandles) {
  ObjectRef utf8 = NewEncoding("UTF-8");
  // Both arguments are bad here, and the Nil encoding is the one reported, so it is checked before
  // the file is opened.
  EXPECT_EQ(TextInputStream_Open(Item(L"missing.txt").Get(), nullptr), nullptr);
  ExpectRaised("NilObjectException", "Encoding cannot be Nil");
  EXPECT_EQ(TextInputStream_Open(nullptr, utf8.Get()), nullptr);
  ExpectRaised("NilObjectException", "FolderItem cannot be Nil");
  EXPECT_FALSE(OpenInput(L"missing.txt"));
  ExpectIOError("This file could not be opened");

  LayerObject byHandle("Pelm.IO.TextInputStream");
  TextInputStream_Constructor(byHandle.Get(), 0, 3, utf8.Get());
  ExpectIOError("The handle type is not supported", 3);
  folder_.Write(L"fd.txt", "one\ntwo");
  int descriptor = _wopen(folder_.Path(L"fd.txt").c_str(), _O_RDONLY | _O_BINARY);
  // Constructs again on the object whose first construction was refused. The descriptor is left to
  // the stream from here on, so the test does not close it.
  TextInputStream_Constructor(byHandle.Get(), uint32_t(descriptor), 2, utf8.Get());
  EXPECT_EQ(TextInputStream_Handle(byHandle.Get(), 2), uint32_t(descriptor));
  EXPECT_EQ(Utf8Adopted(TextInputStream_ReadLine(byHandle.Get())), "one");
  ExpectNothingRaised();
}

TEST_F(TextStreams, OutputCreatesAppendsAndEndsLinesWithTheDelimiter) {
  ObjectRef utf16 = NewEncoding("UTF-16LE");
  ObjectRef utf8 = NewEncoding("UTF-8");
  // These 12 bytes are longer than the 6 written below, so a Create that did not empty the file
  // would leave a tail.
  folder_.Write(L"out.txt", "old contents");
  {
    ObjectRef out = ObjectRef::Adopt(TextOutputStream_Create(Item(L"out.txt").Get(), utf8.Get()));
    EXPECT_EQ(Utf8Adopted(TextOutputStream_Delimiter(out.Get())), "\r\n");
    TextOutputStream_WriteLine(out.Get(), TextOf("a").Buffer());
    // With an empty delimiter WriteLine adds nothing after "b".
    TextOutputStream_SetDelimiter(out.Get(), TextOf("").Buffer());
    TextOutputStream_WriteLine(out.Get(), TextOf("b").Buffer());
    // Applies to later writes only: "a" and "b" stay single bytes, while é becomes E9 00.
    TextOutputStream_SetEncoding(out.Get(), utf16.Get());
    TextOutputStream_Write(out.Get(), TextOf("\xC3\xA9").Buffer());
    TextOutputStream_Flush(out.Get());
    ExpectNothingRaised();
  }
  EXPECT_EQ(folder_.Read(L"out.txt"), std::string("a\r\nb\xE9\x00", 6));
  {
    // A new stream starts with the CR LF delimiter again; the empty one belonged to the earlier
    // stream.
    ObjectRef out = ObjectRef::Adopt(TextOutputStream_Append(Item(L"out.txt").Get(), utf8.Get()));
    TextOutputStream_WriteLine(out.Get(), TextOf("c").Buffer());
    TextOutputStream_Close(out.Get());
    TextOutputStream_Write(out.Get(), TextOf("d").Buffer());
    ExpectIOError("File is not open");
  }
  // The "d" written after Close must not reach the file. The literal is split because c is a hex
  // digit and would join the \x00 escape.
  EXPECT_EQ(folder_.Read(L"out.txt"), std::string("a\r\nb\xE9\x00" "c\r\n", 9));
  // Unlike Create, Append refuses a missing file and must not leave an empty one behind.
  EXPECT_EQ(TextOutputStream_Append(Item(L"new.txt").Get(), utf8.Get()), nullptr);
  ExpectIOError("This file could not be opened");
  EXPECT_FALSE(folder_.Exists(L"new.txt"));
}

}  // namespace
