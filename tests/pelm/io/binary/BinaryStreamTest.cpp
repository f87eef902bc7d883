/*
 * Exercises BinaryStream over its two kinds of storage: files on disk, opened, created or adopted
 * from C run-time handles, and MemoryBlocks edited in place. Both share one set of calls but
 * differ in their rules at the end of the data, on nil arguments and after closing, so each kind
 * has its own fixture and its own expected messages. File tests release the stream before reading
 * the file back, because releasing it closes the file. Expected raises are checked straight after
 * the call that causes them, and many tests then check that a refused call left the position or
 * size as it should be.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>

#include "pelm/data/MemoryBlockSupport.h"
#include "pelm/io/IoTestSupport.h"
#include "pelm/io/binary/BinaryStreamObject.h"

namespace {

class BinaryStreamFile : public IoTest {
 protected:
  // The FolderItem lives only for the duration of this call. A refused open gives an empty
  // reference, which tests as false.
  ObjectRef Open(const std::wstring& name, int32_t lockMode) {
    return ObjectRef::Adopt(BinaryStream_Open(Item(name).Get(), lockMode));
  }
  ObjectRef Create(const std::wstring& name) {
    return ObjectRef::Adopt(BinaryStream_Create(Item(name).Get()));
  }
};

TEST_F(BinaryStreamFile, FileMakersAreBigEndianUntilToldAndTypedReadsFollowWrites) {
  {
    ObjectRef stream = Create(L"order.bin");
    EXPECT_FALSE(BinaryStream_LittleEndian(stream.Get()));
    BinaryStream_WriteUInt32(stream.Get(), 1);
    // Any nonzero value counts as true, so 2 switches the order just as 1 would.
    BinaryStream_SetLittleEndian(stream.Get(), 2);
    EXPECT_TRUE(BinaryStream_LittleEndian(stream.Get()));
    BinaryStream_WriteUInt32(stream.Get(), 1);
    BinaryStream_SetLittleEndian(stream.Get(), 0);
    BinaryStream_WriteDouble(stream.Get(), 1.5);
    BinaryStream_WriteUInt16(stream.Get(), -2);
  }
  // The explicit length of 18 is needed because the data holds zero bytes. It is 4 bytes
  // big-endian, 4 little-endian, 8 for the double (1.5 is 3FF8 followed by zeros) and 2 for -2.
  EXPECT_EQ(folder_.Read(L"order.bin"),
            std::string("\0\0\0\1\1\0\0\0\x3F\xF8\0\0\0\0\0\0\xFF\xFE", 18));

  ObjectRef stream = Open(L"order.bin", 2);
  // Lock mode 2 keeps the content and starts at 0, so this replaces only the first four bytes. The
  // next read takes bytes 4 to 7, stored as 01 00 00 00, and being big-endian again in the new
  // stream it gives 0x01000000.
  BinaryStream_WriteUInt32(stream.Get(), 0xA1B2C3D4u);
  EXPECT_EQ(int32_t(BinaryStream_ReadUInt32(stream.Get())), 0x01000000) << "read straight after a write";
  EXPECT_EQ(BinaryStream_ReadDouble(stream.Get()), 1.5);
  EXPECT_EQ(BinaryStream_ReadInt16(stream.Get()), -2);
  BinaryStream_SetPosition(stream.Get(), 0);
  // Big-endian order puts the highest byte of A1B2C3D4 first.
  EXPECT_EQ(BinaryStream_ReadUInt8(stream.Get()), 0xA1);
  ExpectNothingRaised();
}

TEST_F(BinaryStreamFile, LockModesRefuseWhatTheyDoNotAllow) {
  folder_.Write(L"data.bin", "abcd");
  ObjectRef reading = Open(L"data.bin", 0);
  EXPECT_EQ(BinaryStream_ReadUInt8(reading.Get()), 'a');
  ExpectNothingRaised();
  BinaryStream_WriteUInt8(reading.Get(), 1);
  ExpectIOError("File is not writeable");
  BinaryStream_Flush(reading.Get());
  ExpectIOError("File is not writeable");
  BinaryStream_SetLength(reading.Get(), 1);
  ExpectIOError("File is not writeable");
  // Lets go of the file before it is opened again for writing.
  reading = ObjectRef();

  ObjectRef writing = Open(L"data.bin", 1);
  EXPECT_EQ(BinaryStream_Length(writing.Get()), 0) << "lock mode 1 empties the file";
  EXPECT_EQ(BinaryStream_Read(writing.Get(), 1), nullptr);
  ExpectIOError("File is not readable");
  writing = ObjectRef();

  // For a bad lock mode the error number is the mode that was passed; the refusals below carry 0.
  EXPECT_FALSE(Open(L"data.bin", 3));
  ExpectIOError("Bad LockMode", 3);
  EXPECT_FALSE(Open(L"missing.bin", 0));
  ExpectIOError("This file could not be opened");
  EXPECT_FALSE(Create(L"no folder\\x.bin"));
  ExpectIOError("This file could not be created");
}

TEST_F(BinaryStreamFile, AClosedStreamAnswersNotOpen) {
  ObjectRef stream = Create(L"closed.bin");
  BinaryStream_Close(stream.Get());
  ExpectNothingRaised();
  EXPECT_TRUE(BinaryStream_IsClosed(stream.Get()));
  // A closed stream reports the end of the file, so a loop that reads until EOF stops instead of
  // running on.
  EXPECT_TRUE(BinaryStream_EOF(stream.Get()));
  BinaryStream_Close(stream.Get());
  ExpectIOError("File already closed");
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
  // its own type and the list could not be deduced.
  for (auto call : {+[](RuntimeObject* s) { BinaryStream_Length(s); },
                    +[](RuntimeObject* s) { BinaryStream_Position(s); },
                    +[](RuntimeObject* s) { BinaryStream_SetPosition(s, 0); },
                    +[](RuntimeObject* s) { BinaryStream_Flush(s); },
                    +[](RuntimeObject* s) { BinaryStream_Handle(s, 2); }}) {
    call(stream.Get());
    ExpectIOError("File is not open");
  }
  ObjectRef utf8 = NewEncoding("UTF-8");
  // Nil text is nothing to write and is accepted even on a closed stream. Likewise handle type 1
  // answers 0 here, while type 2 raised in the loop above.
  BinaryStream_WriteText(stream.Get(), nullptr, utf8.Get());
  EXPECT_EQ(BinaryStream_Handle(stream.Get(), 1), 0u);
  ExpectNothingRaised();
  BinaryStream_Handle(stream.Get(), 3);
  ExpectIOError("The handle type requested is not supported");
  // The missing encoding is reported although the stream is closed too, so the arguments are
  // checked before the state.
  BinaryStream_WriteText(stream.Get(), TextOf("x").Buffer(), nullptr);
  ExpectRaised("NilObjectException", "The 'encoding' parameter cannot be Nil");
}

TEST_F(BinaryStreamFile, TheEndOfTheFileAndCountsThatCannotBeRead) {
  folder_.Write(L"short.bin", "ab");
  ObjectRef stream = Open(L"short.bin", 0);
  // Only two of the four bytes exist. The result is 0 rather than a value made from part of the
  // data.
  EXPECT_EQ(int32_t(BinaryStream_ReadUInt32(stream.Get())), 0);
  ExpectIOError("Error reading");
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 2) << "the short read moved to the end";
  EXPECT_TRUE(BinaryStream_EOF(stream.Get()));
  ObjectRef utf8 = NewEncoding("UTF-8");
  // Asking for zero bytes at the end is no error: it gives an empty block, not null.
  ObjectRef empty = ObjectRef::Adopt(BinaryStream_Read(stream.Get(), 0));
  EXPECT_EQ(MemoryBlock_Size(empty.Get()), 0);
  EXPECT_EQ(Utf8Adopted(BinaryStream_ReadText(stream.Get(), 0, utf8.Get())), "");
  ExpectNothingRaised();
  BinaryStream_SetPosition(stream.Get(), 0);
  EXPECT_EQ(BinaryStream_Read(stream.Get(), -1), nullptr);
  ExpectRaised("OutOfBoundsException", "The count cannot be negative");
  // The count is far beyond the two bytes present, so this fails as a short read and, like the one
  // above, leaves the position at the end.
  EXPECT_EQ(BinaryStream_ReadText(stream.Get(), INT32_MAX, utf8.Get()), nullptr)
      << "no more than the file holds is allocated";
  ExpectIOError("Error reading");
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 2);
  // This stream is read-only, yet the nil block is what gets reported. Over a MemoryBlock a nil
  // write is ignored instead.
  BinaryStream_Write(stream.Get(), nullptr);
  ExpectRaised("NilObjectException");
}

// The file is sparse: 3 GB of length take no room on the disk.
TEST_F(BinaryStreamFile, AReadLargerThanMemoryIsOutOfMemoryAndReadsNothing) {
  ObjectRef stream = Create(L"huge.bin");
  // 3221225472 bytes is more than INT32_MAX, so the count requested below lies wholly inside the
  // file and the failure can only come from the allocation. It also shows that lengths go beyond
  // 32 bits.
  BinaryStream_SetLength(stream.Get(), 3ll << 30);
  ExpectNothingRaised();
  EXPECT_EQ(BinaryStream_Read(stream.Get(), INT32_MAX), nullptr);
  ExpectRaised("OutOfMemoryException");
  // The memory is asked for before any byte is consumed, so the caller can retry with a smaller
  // count from the same place.
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 0);
}

TEST_F(BinaryStreamFile, SetLengthCutsAndGrowsWhileLengthKeepsThePosition) {
  ObjectRef stream = Create(L"length.bin");
  BinaryStream_WriteUInt64(stream.Get(), 0x0102030405060708ull);
  // Moves away from both ends, so that a Length which seeks to the end without coming back would
  // be noticed.
  BinaryStream_SetPosition(stream.Get(), 3);
  EXPECT_EQ(BinaryStream_Length(stream.Get()), 8);
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 3);
  BinaryStream_SetLength(stream.Get(), 5);
  EXPECT_EQ(BinaryStream_Length(stream.Get()), 5);
  BinaryStream_SetLength(stream.Get(), 10);
  EXPECT_EQ(BinaryStream_Length(stream.Get()), 10);
  EXPECT_FALSE(BinaryStream_EOF(stream.Get()));
  ExpectNothingRaised();
  stream = ObjectRef();
  // The cut to 5 drops the bytes 6, 7 and 8; growing to 10 fills with zeros and does not bring
  // them back.
  EXPECT_EQ(folder_.Read(L"length.bin"), std::string("\1\2\3\4\5\0\0\0\0\0", 10));
}

TEST_F(BinaryStreamFile, HandlesOfTheCRunTimeAreAdopted) {
  folder_.Write(L"handle.bin", std::string("\1\0\0\0", 4));
  FILE* file = _wfopen(folder_.Path(L"handle.bin").c_str(), L"rb+");
  ASSERT_TRUE(file);
  // Type 1 is a FILE pointer and type 2, used below, a descriptor. Unlike streams from Open and
  // Create, an adopted one starts little-endian, so 01 00 00 00 reads as 1.
  ObjectRef fromFile = ObjectRef::Adopt(BinaryStream_FromHandle(uint32_t(uintptr_t(file)), 1));
  EXPECT_TRUE(BinaryStream_LittleEndian(fromFile.Get()));
  EXPECT_EQ(BinaryStream_Handle(fromFile.Get(), 1), uint32_t(uintptr_t(file)));
  EXPECT_EQ(int32_t(BinaryStream_ReadUInt32(fromFile.Get())), 1);
  fromFile = ObjectRef();  // closes the FILE

  int descriptor = _wopen(folder_.Path(L"handle.bin").c_str(), _O_RDWR | _O_BINARY);
  ASSERT_GE(descriptor, 0);
  ObjectRef fromDescriptor = ObjectRef::Adopt(BinaryStream_FromHandle(uint32_t(descriptor), 2));
  EXPECT_EQ(BinaryStream_Handle(fromDescriptor.Get(), 2), uint32_t(descriptor));
  // Little-endian order stores 02 03 over the first two bytes; the file keeps its length of 4.
  BinaryStream_WriteUInt16(fromDescriptor.Get(), 0x0302);
  EXPECT_EQ(BinaryStream_Length(fromDescriptor.Get()), 4);
  ExpectNothingRaised();
  fromDescriptor = ObjectRef();
  EXPECT_EQ(folder_.Read(L"handle.bin"), std::string("\2\3\0\0", 4));

  EXPECT_EQ(BinaryStream_FromHandle(uint32_t(descriptor), 5), nullptr);
  ExpectIOError("The handle type is not supported", 5);
  // The next call needs a dead descriptor. The C run time reuses numbers, so a file left open
  // since the close could have been given this one.
  ASSERT_EQ(_get_osfhandle(descriptor), -1) << "the descriptor was closed with its stream";
  EXPECT_EQ(BinaryStream_FromHandle(uint32_t(descriptor), 2), nullptr);
  ExpectIOError("This file could not be opened", EBADF);
}

TEST_F(BinaryStreamFile, PathsBeyondTheCodePageAreCreatedReopenedAndAppended) {
  // The first name exists in Western code pages and the second does not, so a path narrowed on the
  // way would fail for at least one of them there.
  for (const std::wstring name : {L"caf\u00e9.bin", L"\u6587\u4ef6.bin"}) {
    ObjectRef created = Create(name);
    ASSERT_TRUE(created) << Utf8Of(name);
    BinaryStream_WriteUInt8(created.Get(), 'a');
    created = ObjectRef();
    ObjectRef appending = Open(name, 2);
    // Lock mode 2 starts at the beginning, so appending needs this step; without it 'b' would
    // overwrite 'a'.
    BinaryStream_SetPosition(appending.Get(), BinaryStream_Length(appending.Get()));
    BinaryStream_WriteUInt8(appending.Get(), 'b');
    appending = ObjectRef();
    EXPECT_TRUE(FolderItem_Exists(Item(name).Get()));
    EXPECT_EQ(folder_.Read(name), "ab") << Utf8Of(name);
  }
  ExpectNothingRaised();
}

class BinaryStreamBlock : public IoTest {
 protected:
  // The stream works on the caller's block itself, so the tests can watch writes, growth and cuts
  // through the block they passed in.
  static ObjectRef Over(const ObjectRef& block) {
    ObjectRef stream = ObjectRef::Adopt(RuntimeNewObject(LayerClass("Pelm.IO.BinaryStream")));
    BinaryStream_ConstructorFromMemoryBlock(stream.Get(), block.Get());
    return stream;
  }
};

TEST_F(BinaryStreamBlock, ReadsStayInsideAndPositionsKeepTheirRange) {
  ObjectRef block = OwnedBlock({1, 0, 0, 0});
  ObjectRef stream = Over(block);
  EXPECT_EQ(BinaryStream_Length(stream.Get()), 4);
  EXPECT_FALSE(BinaryStream_EOF(stream.Get()));
  EXPECT_EQ(int32_t(BinaryStream_ReadUInt32(stream.Get())), 1);
  EXPECT_TRUE(BinaryStream_EOF(stream.Get()));
  ExpectNothingRaised();
  // Unlike a short read from a file, a refused typed read here leaves the position where it was.
  EXPECT_EQ(BinaryStream_ReadUInt8(stream.Get()), 0);
  ExpectRaised("OutOfBoundsException");
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 4);

  // The position may equal the length, which is where a write that grows the block begins; 5 is
  // one too far for 4 bytes.
  BinaryStream_SetPosition(stream.Get(), 4);
  ExpectNothingRaised();
  for (int64_t bad : {int64_t(5), int64_t(-1)}) {
    BinaryStream_SetPosition(stream.Get(), bad);
    ExpectRaised("OutOfBoundsException", "newPosition is out of range");
  }
  BinaryStream_SetPosition(stream.Get(), 2);
  ObjectRef utf8 = NewEncoding("UTF-8");
  // Two bytes remain after position 2, so 3 is one too many. A negative count gets the same
  // message here, while files have one of their own.
  for (int32_t count : {3, -1}) {
    EXPECT_EQ(BinaryStream_Read(stream.Get(), count), nullptr);
    ExpectRaised("OutOfBoundsException", "Bytes to read exceeds MemoryBlock size");
    EXPECT_EQ(BinaryStream_ReadText(stream.Get(), count, utf8.Get()), nullptr);
    ExpectRaised("OutOfBoundsException", "Bytes to read exceeds MemoryBlock size");
  }
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 2);
  // Changes the block's order after the stream was made, to show that the copy takes the order in
  // force at the read.
  MemoryBlock_SetLittleEndian(block.Get(), 0);
  ObjectRef read = ObjectRef::Adopt(BinaryStream_Read(stream.Get(), 2));
  EXPECT_EQ(BytesOf(read), Bytes({0, 0}));
  EXPECT_FALSE(MemoryBlock_LittleEndian(read.Get())) << "the copy keeps the block's order";
  BinaryStream_SetLength(stream.Get(), 1);
  // The position may thus lie beyond the end after a cut: here it is 4 in a block of 1 byte.
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 4) << "cutting the block leaves the position";
  BinaryStream_SetLength(stream.Get(), -1);
  ExpectRaised("OutOfBoundsException", "newLength is out of range");
  BinaryStream_Handle(stream.Get(), 1);
  ExpectIOError("The handle type requested is not supported");
}

TEST_F(BinaryStreamBlock, RawWritesGrowTheBlockAndTypedWritesDoNot) {
  ObjectRef block = OwnedBlock({0, 0, 0, 0});
  ObjectRef stream = Over(block);
  BinaryStream_SetPosition(stream.Get(), 2);
  ObjectRef ten = OwnedBlock({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // Ten bytes from position 2 end at 12, so the first two bytes stay and the block grows from 4 to
  // 12.
  BinaryStream_Write(stream.Get(), ten.Get());
  EXPECT_EQ(MemoryBlock_Size(block.Get()), 12);
  EXPECT_EQ(BinaryStream_Position(stream.Get()), 12);
  ExpectNothingRaised();
  // The position is at the very end, and a typed write needs its bytes to exist already. It is
  // refused whole and the size stays 12.
  BinaryStream_WriteUInt32(stream.Get(), 7);
  ExpectRaised("OutOfBoundsException");
  EXPECT_EQ(MemoryBlock_Size(block.Get()), 12);
  BinaryStream_Write(stream.Get(), nullptr);
  ObjectRef utf8 = NewEncoding("UTF-8");
  // The text is one character but two bytes in UTF-8, and text grows the block as raw writes do:
  // 12 becomes 14.
  BinaryStream_WriteText(stream.Get(), TextOf("\xC3\xA9").Buffer(), utf8.Get());
  EXPECT_EQ(MemoryBlock_Size(block.Get()), 14);
  ExpectNothingRaised();

  uint8_t buffer[4] = {};
  // A size of -1 marks a borrowed block whose size is unknown, so there is no count of bytes to
  // copy from it.
  ObjectRef unsized = BorrowedBlock(buffer, -1);
  BinaryStream_Write(stream.Get(), unsized.Get());
  ExpectIOError("Cannot write a MemoryBlock of unknown size");
  ObjectRef overUnsized = Over(unsized);
  // With no known size there is no upper limit to check, so the far position is accepted. The
  // caller must come back inside the real buffer before writing.
  BinaryStream_SetPosition(overUnsized.Get(), 100000);
  BinaryStream_SetPosition(overUnsized.Get(), 1);
  BinaryStream_WriteUInt16(overUnsized.Get(), 0x0201);
  ExpectNothingRaised();
  // 0x0201 is stored as 01 at index 1 and 02 at index 2, and 1 * 10 + 2 gives 12, so one number
  // checks both bytes and their order.
  EXPECT_EQ(buffer[1] * 10 + buffer[2], 12);
  BinaryStream_SetLength(overUnsized.Get(), 1);
  ExpectIOError("Cannot set the length of a MemoryBlock with unknown size");
}

TEST_F(BinaryStreamBlock, TypedValuesFollowBothByteOrders) {
  struct Case {
    bool blockLittle, streamLittle;
    Bytes stored;
  };
  // 258 is 0x0102. The two flags combine: when block and stream agree the low byte comes first,
  // giving 2, 1, and when they differ the high byte does, giving 1, 2.
  for (const Case& c : {Case{true, true, {2, 1}}, Case{true, false, {1, 2}},
                        Case{false, true, {1, 2}}, Case{false, false, {2, 1}}}) {
    ObjectRef block = OwnedBlock({0, 0});
    MemoryBlock_SetLittleEndian(block.Get(), c.blockLittle);
    ObjectRef stream = Over(block);
    BinaryStream_SetLittleEndian(stream.Get(), c.streamLittle);
    BinaryStream_WriteUInt16(stream.Get(), 258);
    EXPECT_EQ(BytesOf(block), c.stored) << c.blockLittle << c.streamLittle;
    BinaryStream_SetPosition(stream.Get(), 0);
    // Reading applies the same combination as writing, so the value returns in all four cases.
    EXPECT_EQ(BinaryStream_ReadInt16(stream.Get()), 258);
  }
  ExpectNothingRaised();
}

TEST_F(BinaryStreamBlock, ClosingDropsTheBlockOnly) {
  ObjectRef block = OwnedBlock({1});
  ObjectRef stream = Over(block);
  BinaryStream_Close(stream.Get());
  EXPECT_TRUE(BinaryStream_IsClosed(stream.Get()));
  EXPECT_TRUE(BinaryStream_EOF(stream.Get()));
  // Flushing a closed stream over a block is silent, whereas a closed file stream raises.
  BinaryStream_Flush(stream.Get());
  ExpectNothingRaised();
  BinaryStream_Close(stream.Get());
  ExpectIOError("Stream already closed");
  BinaryStream_SetPosition(stream.Get(), 0);
  ExpectIOError("Cannot perform this operation on a closed stream");
  ObjectRef utf8 = NewEncoding("UTF-8");
  // Even a count of zero raises once the stream is closed, though at the end of an open file it
  // gives empty text.
  BinaryStream_ReadText(stream.Get(), 0, utf8.Get());
  ExpectIOError("Cannot perform this operation on a closed stream");
  // Closing gives up only the stream's hold on the block; the owner's data is unchanged.
  EXPECT_EQ(BytesOf(block), Bytes({1}));

  BinaryStream_ConstructorFromMemoryBlock(LayerObject("Pelm.IO.BinaryStream").Get(), nullptr);
  ExpectRaised("NilObjectException", "MemoryBlock cannot be Nil");
  EXPECT_EQ(BinaryStream_Create(nullptr), nullptr);
  ExpectRaised("NilObjectException", "FolderItem cannot be Nil");
}

}  // namespace
