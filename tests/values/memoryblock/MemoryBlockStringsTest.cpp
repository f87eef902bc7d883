#include <string>

#include "values/NumbersTestSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

std::string Text(StringRecord* record) {
  MORVstring s = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

TEST_F(MemoryBlockTest, FixedLengthStringsPadWithZeros) {
  ObjectRef block = Block({9, 9, 9, 9, 9});
  memorySetString(block.get(), 0, 5, Ascii("ab").Record());
  EXPECT_EQ(Contents(block.get()), (Bytes{'a', 'b', 0, 0, 0}));
  memorySetString(block.get(), 3, 2, Ascii("xyz").Record());
  EXPECT_EQ(Contents(block.get()), (Bytes{'a', 'b', 0, 'x', 'y'}));
  memorySetString(block.get(), 0, -1, Ascii("q").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  ClearLastRaisedException();
  memorySetString(block.get(), 4, 2, Ascii("q").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(Contents(block.get())[4], 'y');
}

TEST_F(MemoryBlockTest, FixedLengthStringsCarryTheGivenEncoding) {
  ObjectRef block = Block({'a', 0, 'b', 'c'});
  StringRecord* undetermined = memoryGetString(block.get(), 1, 3, nullptr);
  EXPECT_EQ(RecordEncoding(undetermined), kEncodingUndetermined);
  EXPECT_EQ(Text(undetermined), std::string("\0bc", 3));
  using TextEncodingFields = uint32_t[6];  // base, variant, format, 1, code, list index
  RuntimeClass* encodingClass =
      MakeBuiltinClass<TextEncodingFields>("TextEncoding", nullptr, nullptr);
  ObjectRef utf8(RuntimeNewObject(encodingClass));
  (*NativeFieldsOf<TextEncodingFields>(utf8.get()))[4] = kEncodingUTF8;
  StringRecord* labelled = memoryGetString(block.get(), 2, 2, utf8.get());
  EXPECT_EQ(RecordEncoding(labelled), kEncodingUTF8);
  EXPECT_EQ(Text(labelled), "bc");
  EXPECT_EQ(memoryGetString(block.get(), 2, 3, nullptr), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  ClearLastRaisedException();
  uint8_t foreignBytes[4] = {'x', 'y'};
  ObjectRef foreign(PtrToMemoryBlock(foreignBytes));
  EXPECT_EQ(memoryGetString(foreign.get(), 0, -1, nullptr), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException") << "a negative length is refused for every block";
  utf8.reset();
  RuntimeDestroyClass(encodingClass);
}

TEST_F(MemoryBlockTest, CStringsNeedTheirTerminatorInsideTheBlock) {
  ObjectRef block = Block({'h', 'i', 0, 'x'});
  StringRecord* s = memoryGetCString(block.get(), 0);
  EXPECT_EQ(RecordEncoding(s), kEncodingUndetermined);
  EXPECT_EQ(Text(s), "hi");
  EXPECT_EQ(memoryGetCString(block.get(), 3), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException") << "no NUL before the end";
  ClearLastRaisedException();
  EXPECT_EQ(memoryGetCString(block.get(), 4), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  ClearLastRaisedException();
  memorySetCString(block.get(), 1, Ascii("abc").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException") << "the terminator would not fit";
  memorySetCString(block.get(), 1, Ascii("ab").Record());
  EXPECT_EQ(Contents(block.get()), (Bytes{'h', 'a', 'b', 0}));
}

TEST_F(MemoryBlockTest, CStringsOverForeignMemoryAreAscii) {
  char text[] = "foreign";
  ObjectRef block(PtrToMemoryBlock(text));
  StringRecord* s = memoryGetCString(block.get(), 2);
  EXPECT_EQ(RecordEncoding(s), kEncodingASCII);
  EXPECT_EQ(Text(s), "reign");
}

TEST_F(MemoryBlockTest, PascalStrings) {
  ObjectRef block = Block({3, 'a', 'b', 'c', 9});
  EXPECT_EQ(Text(memoryGetPString(block.get(), 0)), "abc");
  EXPECT_EQ(memoryGetPString(block.get(), 4), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException") << "length byte 9 runs past the end";
  ClearLastRaisedException();
  memorySetPString(block.get(), 2, Ascii("xyz").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  memorySetPString(block.get(), 1, Ascii("xy").Record());
  EXPECT_EQ(Contents(block.get()), (Bytes{3, 2, 'x', 'y', 9}));
}

TEST_F(MemoryBlockTest, LongPascalStringIsCutTo255Bytes) {
  ObjectRef block(newMemoryBlock(300));
  memorySetUInt8(block.get(), 256, 0xEE);
  std::string text(300, 'z');
  MORVstring s = MORVstring::FromBytes(text.data(), 300, kEncodingASCII);
  memorySetPString(block.get(), 0, s.Record());
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(memoryGetUInt8(block.get(), 0), 255);
  EXPECT_EQ(memoryGetUInt8(block.get(), 255), 'z');
  EXPECT_EQ(memoryGetUInt8(block.get(), 256), 0xEE) << "neighbouring data kept";
  EXPECT_EQ(Text(memoryGetPString(block.get(), 0)), std::string(255, 'z'));
}

TEST_F(MemoryBlockTest, WideStringsInBothByteOrders) {
  for (bool littleEndian : {true, false}) {
    ObjectRef block(newMemoryBlock(8));
    memorySetUInt8(block.get(), 6, 0x77);
    MemoryBlockLittleEndianSetter(block.get(), 0, littleEndian);
    memorySetWString(block.get(), 0, Ascii("ab").Record());
    Bytes expected =
        littleEndian ? Bytes{'a', 0, 'b', 0, 0, 0, 0x77, 0} : Bytes{0, 'a', 0, 'b', 0, 0, 0x77, 0};
    EXPECT_EQ(Contents(block.get()), expected);
    StringRecord* s = memoryGetWString(block.get(), 0);
    EXPECT_EQ(RecordEncoding(s), kEncodingUTF16);
    EXPECT_EQ(Text(s), std::string("a\0b\0", 4));
  }
}

TEST_F(MemoryBlockTest, WideStringEdges) {
  ObjectRef block = Block({'a', 0, 'b', 0});
  memorySetWString(block.get(), 0, nullptr);
  EXPECT_EQ(Contents(block.get()), (Bytes{'a', 0, 'b', 0})) << "empty writes nothing";
  EXPECT_EQ(memoryGetWString(block.get(), 0), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException") << "no zero unit before the end";
  ClearLastRaisedException();
  memorySetWString(block.get(), 0, Ascii("a").Record());
  EXPECT_EQ(Contents(block.get()), (Bytes{'a', 0, 0, 0}));
  memorySetWString(block.get(), 2, Ascii("a").Record());
  EXPECT_EQ(Raised(), "OutOfBoundsException");
}

TEST_F(MemoryBlockTest, WideStringsConvertFromOtherEncodings) {
  ObjectRef block(newMemoryBlock(8));
  MORVstring utf8("\xC3\xA9", kEncodingUTF8);  // e acute
  memorySetWString(block.get(), 0, utf8.Record());
  EXPECT_EQ(memoryGetUInt16(block.get(), 0), 0xE9);
  EXPECT_EQ(memoryGetUInt16(block.get(), 2), 0);
  MORVstring raw("xy", kEncodingUndetermined);
  memorySetWString(block.get(), 0, raw.Record());
  EXPECT_EQ(memoryGetUInt16(block.get(), 2), 'y')
      << "undetermined bytes read as the system encoding";
}

}  // namespace
