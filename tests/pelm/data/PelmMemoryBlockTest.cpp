/*
 * Exercises the MemoryBlock_ functions on two kinds of block: owned ones, which hold their own
 * bytes and can be resized, and borrowed ones, which look into a buffer held by the test and may
 * have the unknown size -1. A failing call leaves an exception behind and, where it returns a
 * value, gives null or zero. The tests therefore follow a failing call with ExpectRaised, and use
 * ExpectNothingRaised to close a run of calls that should succeed. Most tests walk a table of
 * cases whose lambdas delay each call until the loop reaches it. After refused calls, several
 * tests also compare the block's bytes, to show that a failure leaves the block as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "pelm/PelmTestSupport.h"
#include "pelm/data/MemoryBlockSupport.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "strings/classic/StringLocks.h"

namespace {

class MemoryBlock : public LayerTest {};

// Reinterprets the pointer without copying, so the result lives no longer than the literal passed
// in. Both types hold 16-bit units.
const uint16_t* Wide(const char16_t* s) { return reinterpret_cast<const uint16_t*>(s); }

const char kUnsized[] = "This function requires a known MemoryBlock size";
const char kBorrowed[] = "Cannot resize a MemoryBlock that does not own its bytes";

TEST_F(MemoryBlock, ConstructorsMakeTheirKind) {
  uint8_t buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // A block of size 0 has a null data pointer, not a pointer to zero bytes. Slices and removals
  // that end up empty are held to the same rule further down.
  ObjectRef empty = NewBlock([](RuntimeObject* b) { MemoryBlock_ConstructorFromSize(b, 0); });
  EXPECT_EQ(MemoryBlock_Data(empty.Get()), nullptr);
  EXPECT_EQ(MemoryBlock_Size(empty.Get()), 0);
  EXPECT_EQ(BytesOf(NewBlock([](RuntimeObject* b) { MemoryBlock_ConstructorFromSize(b, 3); })),
            Bytes(3, 0));
  ObjectRef array = ByteArray({9, 8, 7});
  ObjectRef fromBytes = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.Core.MemoryBlock")));
  MemoryBlock_ConstructorFromBytes(fromBytes.Get(), AsArray(array));
  EXPECT_EQ(BytesOf(fromBytes), Bytes({9, 8, 7}));
  EXPECT_TRUE(MemoryBlock_LittleEndian(fromBytes.Get()));
  ExpectNothingRaised();

  // Size -1 marks a length that is unknown. The block still gives out its pointer, but nothing can
  // be checked against an end.
  ObjectRef unsized = BorrowedBlock(buffer, -1);
  EXPECT_EQ(MemoryBlock_Size(unsized.Get()), -1);
  EXPECT_EQ(MemoryBlock_Data(unsized.Get()), buffer);
  // Left trusts the count here, so the four bytes must really exist; buffer has eight.
  ObjectRef left = ObjectRef::Adopt(MemoryBlock_Left(unsized.Get(), 4));
  EXPECT_EQ(BytesOf(left), Bytes({1, 2, 3, 4})) << "an unsized block is copied without a test";
  // With no known end there is nothing to copy up to, so Mid returns another unsized view two
  // bytes further into the same buffer. On a sized block Mid returns a copy instead.
  ObjectRef mid = ObjectRef::Adopt(MemoryBlock_Mid(unsized.Get(), 2));
  EXPECT_EQ(MemoryBlock_Data(mid.Get()), buffer + 2);
  EXPECT_EQ(MemoryBlock_Size(mid.Get()), -1);
  ExpectNothingRaised();
  // Right counts back from the end, which an unsized block does not have, so it raises where Left
  // and Mid succeed.
  EXPECT_EQ(MemoryBlock_Right(unsized.Get(), 1), nullptr);
  ExpectRaised("UnsupportedOperationException", kUnsized);

  ObjectRef sized = BorrowedBlock(buffer, 3);
  ObjectRef sharing = ObjectRef::Adopt(MemoryBlock_Clone(sized.Get()));
  EXPECT_EQ(MemoryBlock_Data(sharing.Get()), buffer) << "a borrowed clone shares the bytes";
  EXPECT_EQ(MemoryBlock_Size(sharing.Get()), 3);
  // Cloning a block that owns its bytes copies them: the address differs while the contents
  // compare equal.
  ObjectRef own = ObjectRef::Adopt(MemoryBlock_Clone(fromBytes.Get()));
  EXPECT_NE(MemoryBlock_Data(own.Get()), MemoryBlock_Data(fromBytes.Get()));
  EXPECT_EQ(MemoryBlock_Compare(own.Get(), fromBytes.Get()), 0);

  MemoryBlock_ConstructorFromPtr(LayerObject("pelm.Core.MemoryBlock").Get(), nullptr);
  ExpectRaised("NilObjectException", "Cannot construct from a Nil pointer");
  ObjectRef emptyArray = ByteArray({});
  MemoryBlock_ConstructorFromBytes(LayerObject("pelm.Core.MemoryBlock").Get(), AsArray(emptyArray));
  ExpectRaised("OutOfBoundsException");
  // Here -1 does not mean an unknown size. The constructor that allocates treats it as a request
  // it cannot meet.
  MemoryBlock_ConstructorFromSize(LayerObject("pelm.Core.MemoryBlock").Get(), -1);
  ExpectRaised("OutOfMemoryException");
}

TEST_F(MemoryBlock, SlicesAreOwnedCopiesInTheSourcesByteOrder) {
  ObjectRef block = OwnedBlock({1, 2, 3, 4, 5});
  // A new block starts out little-endian, so the source is switched to big-endian. Otherwise a
  // slice that ignored its source's order would still pass.
  MemoryBlock_SetLittleEndian(block.Get(), false);
  struct Case {
    std::function<RuntimeObject*()> slice;
    Bytes expected;
  } cases[] = {
      {[&] { return MemoryBlock_Left(block.Get(), 2); }, {1, 2}},
      {[&] { return MemoryBlock_Left(block.Get(), 0); }, {}},
      {[&] { return MemoryBlock_Mid(block.Get(), 3); }, {4, 5}},
      {[&] { return MemoryBlock_Mid(block.Get(), 5); }, {}},
      {[&] { return MemoryBlock_MidWithLength(block.Get(), 1, 3); }, {2, 3, 4}},
      {[&] { return MemoryBlock_MidWithLength(block.Get(), 5, 0); }, {}},
      {[&] { return MemoryBlock_Right(block.Get(), 2); }, {4, 5}},
  };
  // The empty cases include Mid at offset 5 of a five-byte block: an offset equal to the size is
  // valid and yields an empty block, not an error.
  for (const Case& c : cases) {
    ObjectRef slice = ObjectRef::Adopt(c.slice());
    ASSERT_TRUE(slice);
    EXPECT_EQ(BytesOf(slice), c.expected);
    EXPECT_FALSE(MemoryBlock_LittleEndian(slice.Get()));
    if (c.expected.empty()) EXPECT_EQ(MemoryBlock_Data(slice.Get()), nullptr);
  }
  ExpectNothingRaised();
}

// Offsets and counts are unsigned, and no bounds sum may wrap past 2^32.
TEST_F(MemoryBlock, BoundsSumsNeverWrap) {
  ObjectRef block = OwnedBlock(Bytes(16, 0));
  ObjectRef other = OwnedBlock(Bytes(16, 0));
  const char* retrieve = "Amount to retrieve is greater than MemoryBlock size";
  const char* assign = "Amount to assign is greater than MemoryBlock size";
  // The negative arguments become large unsigned values chosen so that a 32-bit sum would wrap to
  // something small. For MidWithLength, -8 is 4294967288, and 8 + 4294967288 wraps to 0, which
  // would pass a test against 16. Likewise -2 plus the four bytes of a UInt32 wraps to 2, and -1
  // plus the three bytes of "ab" with its terminator also wraps to 2. Remove with 1 and 16 is the
  // plain overrun: 17 is past 16 without wrapping.
  struct Case {
    std::function<void()> call;
    const char* reason;  // null: none
  } cases[] = {
      {[&] { ObjectRef::Adopt(MemoryBlock_MidWithLength(block.Get(), 8, -8)); }, retrieve},
      {[&] { ObjectRef::Adopt(MemoryBlock_Left(block.Get(), -1)); }, retrieve},
      {[&] { ObjectRef::Adopt(MemoryBlock_Mid(block.Get(), -1)); }, retrieve},
      {[&] { MemoryBlock_Remove(block.Get(), 8, -8); }, "Bytes to remove overruns MemoryBlock bounds"},
      {[&] { MemoryBlock_Remove(block.Get(), 1, 16); }, "Bytes to remove overruns MemoryBlock bounds"},
      {[&] { MemoryBlock_MidAssignMemoryBlock(block.Get(), -1, 2, other.Get()); }, assign},
      {[&] { MemoryBlock_UInt32Value(block.Get(), -2); }, nullptr},
      {[&] { MemoryBlock_SetUInt64Value(block.Get(), -4, 1); }, nullptr},
      {[&] { MemoryBlock_SetCStringValue(block.Get(), -1, "ab"); }, "CString exceeds MemoryBlock size"},
      {[&] { MemoryBlock_SetWStringValue(block.Get(), -2, Wide(u"a")); }, "WString exceeds MemoryBlock size"},
  };
  for (const Case& c : cases) {
    c.call();
    ExpectRaised("OutOfBoundsException", c.reason ? c.reason : "");
  }
  // The setters would have left nonzero bytes and a removal would have shortened the block, so
  // this shows that the refused calls changed nothing.
  EXPECT_EQ(BytesOf(block), Bytes(16, 0));
}

TEST_F(MemoryBlock, IndexOfCountsFromTheOffset) {
  ObjectRef abc = OwnedBlock({0x41, 0x42, 0x43});
  ObjectRef bc = OwnedBlock({0x42, 0x43});
  ObjectRef c = OwnedBlock({0x43});
  // The result is measured from the offset, not from the start of the block. The byte 0x43 is at
  // index 2, so a search from offset 0 gives 2 and one from offset 1 gives 1. An offset of 3,
  // equal to the size, is accepted and gives -1 for not found; offset 4 raises, as the second
  // table shows.
  struct Case {
    int32_t offset;
    RuntimeObject* needle;
    int32_t expected;
  } cases[] = {{0, bc.Get(), 1}, {1, bc.Get(), 0}, {2, bc.Get(), -1}, {3, bc.Get(), -1},
               {0, abc.Get(), 0}, {1, c.Get(), 1},  {0, c.Get(), 2}};
  for (const Case& k : cases)
    EXPECT_EQ(MemoryBlock_IndexOf(abc.Get(), k.offset, k.needle), k.expected) << k.offset;
  ExpectNothingRaised();

  uint8_t buffer[4] = {};
  ObjectRef unsized = BorrowedBlock(buffer, -1);
  ObjectRef empty = OwnedBlock({});
  const char* invalid = "Pelm.Core.InvalidArgumentException";
  struct Error {
    RuntimeObject* self;
    int32_t offset;
    RuntimeObject* needle;
    const char* cls;
    const char* reason;
  } errors[] = {
      {unsized.Get(), 0, bc.Get(), invalid, "IndexOf requires a known MemoryBlock size"},
      {abc.Get(), 4, bc.Get(), invalid, "The search offset must be less than the MemoryBlock's size"},
      {abc.Get(), 0, nullptr, "NilObjectException", "The MemoryBlock to search for cannot be Nil"},
      {abc.Get(), 0, unsized.Get(), invalid, "The MemoryBlock to search for must have a known size"},
      {abc.Get(), 0, empty.Get(), invalid,
       "The IndexOf function's 'other' argument cannot be an empty MemoryBlock"},
  };
  for (const Error& e : errors) {
    // A failed search returns 0, which is also the result for a match right at the offset. A
    // caller can tell them apart by the exception, not by the number.
    EXPECT_EQ(MemoryBlock_IndexOf(e.self, e.offset, e.needle), 0);
    ExpectRaised(e.cls, e.reason);
  }
}

TEST_F(MemoryBlock, CompareOrdersBySizeThenUnsignedBytes) {
  uint8_t buffer[4] = {9, 9, 9, 9};
  ObjectRef shortView = BorrowedBlock(buffer, 2), longView = BorrowedBlock(buffer, 4);
  ObjectRef three = OwnedBlock({0xFF, 0xFF, 0xFF}), four = OwnedBlock({0, 0, 0, 0});
  ObjectRef low = OwnedBlock({1, 0x7F}), high = OwnedBlock({1, 0x80});
  ObjectRef unsized = BorrowedBlock(buffer + 1, -1);
  // Null sorts before a block. The two views start at the same address and compare equal although
  // their sizes are 2 and 4, so a shared address is decided before size. Otherwise size comes
  // first: three bytes of 0xFF sort before four zeros. At equal size the bytes compare as
  // unsigned, so 0x7F is below 0x80; read as signed, 0x80 would be -128 and the order would flip.
  // The unsized block sorts after the one of four bytes.
  struct Case {
    RuntimeObject* a;
    RuntimeObject* b;
    int32_t expected;
  } cases[] = {
      {nullptr, nullptr, 0},          {nullptr, four.Get(), -1},     {four.Get(), nullptr, 1},
      {shortView.Get(), longView.Get(), 0}, {three.Get(), four.Get(), -1}, {low.Get(), high.Get(), -1},
      {high.Get(), low.Get(), 1},     {unsized.Get(), four.Get(), 1}, {four.Get(), four.Get(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MemoryBlock_Compare(c.a, c.b), c.expected);
  // Equal bytes at different addresses must also give 0, which the cases with a shared address
  // cannot show.
  ObjectRef copy = OwnedBlock({1, 0x80});
  EXPECT_EQ(MemoryBlock_Compare(copy.Get(), high.Get()), 0);
}

TEST_F(MemoryBlock, JoiningAndRemovingAtTheEdges) {
  ObjectRef block = OwnedBlock({1, 2, 3});
  ObjectRef tail = OwnedBlock({8, 9});
  ObjectRef empty = OwnedBlock({});
  MemoryBlock_InsertMemoryBlock(block.Get(), 3, tail.Get());
  EXPECT_EQ(BytesOf(block), Bytes({1, 2, 3, 8, 9})) << "inserting at the size appends";
  // The block has grown to five bytes, so offset 5 would still append and 6 is the first one
  // refused.
  MemoryBlock_InsertMemoryBlock(block.Get(), 6, tail.Get());
  ExpectRaised("OutOfBoundsException", "Offset is greater than MemoryBlock size");
  ObjectRef array = ByteArray({7});
  // Inserting 7 at the front gives 7, 1, 2, 3, 8, 9. Removing two bytes at offset 2 then takes out
  // the 2 and the 3.
  MemoryBlock_InsertBytes(block.Get(), 0, AsArray(array));
  MemoryBlock_Remove(block.Get(), 2, 2);
  EXPECT_EQ(BytesOf(block), Bytes({7, 1, 8, 9}));
  // Source and destination are the same block. Growing it may move its bytes, so a source pointer
  // taken before the resize could no longer be used for the copy.
  MemoryBlock_AppendMemoryBlock(block.Get(), block.Get());
  EXPECT_EQ(BytesOf(block), Bytes({7, 1, 8, 9, 7, 1, 8, 9})) << "appending itself doubles it";
  // Neither call has anything to do, and neither is an error: the empty block adds no bytes, and
  // offset 8 equals the size, which is allowed for a count of zero.
  MemoryBlock_AppendMemoryBlock(block.Get(), empty.Get());
  MemoryBlock_Remove(block.Get(), 8, 0);
  ExpectNothingRaised();
  MemoryBlock_Remove(block.Get(), 0, -1);
  ExpectRaised("OutOfBoundsException", "Bytes to remove overruns MemoryBlock bounds");
  // Removing every byte brings back the null pointer and size 0 of a block constructed with size
  // 0.
  MemoryBlock_Remove(block.Get(), 0, 8);
  EXPECT_EQ(MemoryBlock_Data(block.Get()), nullptr);
  EXPECT_EQ(MemoryBlock_Size(block.Get()), 0);

  // Empty arrays are not treated alike. Appending one raises, and so does MidAssignBytes with a
  // count of zero, but LeftAssignBytes with a count of zero does nothing. A null array is a
  // different error with its own message.
  ObjectRef noBytes = ByteArray({});
  MemoryBlock_AppendBytes(block.Get(), AsArray(noBytes));
  ExpectRaised("OutOfBoundsException");
  MemoryBlock_LeftAssignBytes(block.Get(), 0, AsArray(noBytes));
  ExpectNothingRaised();
  MemoryBlock_MidAssignBytes(block.Get(), 0, 0, AsArray(noBytes));
  ExpectRaised("OutOfBoundsException");
  MemoryBlock_AppendBytes(block.Get(), nullptr);
  ExpectRaised("NilObjectException", "Cannot perform this operation with a Nil array");
  MemoryBlock_AppendMemoryBlock(block.Get(), nullptr);
  ExpectRaised("NilObjectException", "Cannot append a Nil MemoryBlock");
}

TEST_F(MemoryBlock, AssignersCopyIntoTheExistingBytes) {
  ObjectRef block = OwnedBlock({0, 0, 0, 0, 0});
  ObjectRef source = OwnedBlock({1, 2, 3});
  ObjectRef array = ByteArray({7, 8});
  // The bytes go from 0, 0, 0, 0, 0 to 1, 2, 0, 0, 0, then to 1, 2, 0, 7, 8. The last call copies
  // one byte from the start of source to offset 2, which gives 1, 2, 1, 7, 8.
  MemoryBlock_LeftAssignMemoryBlock(block.Get(), 2, source.Get());
  MemoryBlock_RightAssignBytes(block.Get(), 2, AsArray(array));
  MemoryBlock_MidAssignMemoryBlock(block.Get(), 2, 1, source.Get());
  EXPECT_EQ(BytesOf(block), Bytes({1, 2, 1, 7, 8}));
  ExpectNothingRaised();
  // Four bytes fit in the five-byte block but source has three, so the count is checked against
  // the source as well. The call below asks for three bytes of a two-byte array for the same
  // reason.
  MemoryBlock_LeftAssignMemoryBlock(block.Get(), 4, source.Get());
  ExpectRaised("OutOfBoundsException", "Amount to assign is greater than MemoryBlock size");
  MemoryBlock_MidAssignBytes(block.Get(), 0, 3, AsArray(array));
  ExpectRaised("OutOfBoundsException");
  MemoryBlock_RightAssignMemoryBlock(block.Get(), 1, nullptr);
  ExpectRaised("NilObjectException", "Cannot assign a Nil MemoryBlock");
  EXPECT_EQ(BytesOf(block), Bytes({1, 2, 1, 7, 8}));
}

// Borrowed bytes are never moved or freed: changing their length is refused,
// while a borrowed block may still shrink its own view.
TEST_F(MemoryBlock, BorrowedBytesAreNeverResized) {
  uint8_t buffer[4] = {1, 2, 3, 4};
  ObjectRef borrowed = BorrowedBlock(buffer, 4);
  ObjectRef other = OwnedBlock({5});
  ObjectRef array = ByteArray({6});
  std::function<void()> refused[] = {
      [&] { MemoryBlock_AppendMemoryBlock(borrowed.Get(), other.Get()); },
      [&] { MemoryBlock_AppendBytes(borrowed.Get(), AsArray(array)); },
      [&] { MemoryBlock_InsertMemoryBlock(borrowed.Get(), 1, other.Get()); },
      [&] { MemoryBlock_InsertBytes(borrowed.Get(), 0, AsArray(array)); },
      [&] { MemoryBlock_Remove(borrowed.Get(), 0, 1); },
  };
  // Appending, inserting and removing are all refused with one exception and one reason, whether
  // the new bytes come from a block or an array.
  for (const auto& call : refused) {
    call();
    ExpectRaised("UnsupportedOperationException", kBorrowed);
  }
  EXPECT_EQ(BytesOf(borrowed), Bytes({1, 2, 3, 4}));
  EXPECT_EQ(MemoryBlock_Data(borrowed.Get()), buffer);
  MemoryBlockData* data = MemoryBlockDataOf(borrowed.Get());
  // MemoryBlockResize reports failure through its result, which is why Valid is read here. Growing
  // a borrowed block to 5 fails; shrinking it to 2 changes the size and keeps the same pointer.
  EXPECT_FALSE(MemoryBlockResize(data, 5).Valid());
  ASSERT_TRUE(MemoryBlockResize(data, 2).Valid());
  EXPECT_EQ(MemoryBlock_Size(borrowed.Get()), 2);
  EXPECT_EQ(MemoryBlock_Data(borrowed.Get()), buffer);
  ObjectRef owned = OwnedBlock({1});
  // Writing one byte at offset 2 of a one-byte block makes it three bytes long, and the skipped
  // byte at offset 1 is filled with zero.
  ASSERT_TRUE(MemoryBlockWriteBytesAt(MemoryBlockDataOf(owned.Get()), 2, "\x09", 1).Valid());
  EXPECT_EQ(BytesOf(owned), Bytes({1, 0, 9})) << "a write past the end grows an owned block";
}

TEST_F(MemoryBlock, TypedValuesInBothByteOrders) {
  ObjectRef block = OwnedBlock(Bytes(8, 0));
  RuntimeObject* b = block.Get();
  // Results are compared as 64-bit patterns so that integers and floating-point values fit one
  // table. The signed read of 0x8001 must give -32767; the casts extend its sign, so a getter that
  // returned 32769 would fail.
  struct Case {
    uint32_t offset;
    std::function<void()> set;
    std::function<uint64_t()> get;
    uint64_t expected;
    Bytes little;  // the value's bytes at the offset, least significant first
  } cases[] = {
      {0, [&] { MemoryBlock_SetUInt32Value(b, 0, 1); }, [&] { return MemoryBlock_UInt32Value(b, 0); },
       1, {1, 0, 0, 0}},
      {1, [&] { MemoryBlock_SetUInt16Value(b, 1, 0x8001); },
       [&] { return uint64_t(int64_t(MemoryBlock_Int16Value(b, 1))); }, uint64_t(int64_t(-32767)),
       {1, 0x80}},
      {0, [&] { MemoryBlock_SetUInt64Value(b, 0, 0x0102030405060708ull); },
       [&] { return MemoryBlock_UInt64Value(b, 0); }, 0x0102030405060708ull,
       {8, 7, 6, 5, 4, 3, 2, 1}},
      {0, [&] { MemoryBlock_SetDoubleValue(b, 0, 2.0); },
       [&] { return std::bit_cast<uint64_t>(MemoryBlock_DoubleValue(b, 0)); },
       std::bit_cast<uint64_t>(2.0), {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {4, [&] { MemoryBlock_SetSingleValue(b, 4, 1.0f); },
       [&] { return uint64_t(std::bit_cast<uint32_t>(MemoryBlock_SingleValue(b, 4))); },
       std::bit_cast<uint32_t>(1.0f), {0, 0, 0x80, 0x3F}},
      {7, [&] { MemoryBlock_SetUInt8Value(b, 7, 0xFE); }, [&] { return MemoryBlock_UInt8Value(b, 7); },
       0xFE, {0xFE}},
  };
  for (bool little : {true, false}) {
    MemoryBlock_SetLittleEndian(b, little);
    for (const Case& c : cases) {
      // Clears all eight bytes so that nothing from the previous case remains. Zero is stored the
      // same way in both byte orders.
      MemoryBlock_SetUInt64Value(b, 0, 0);
      c.set();
      EXPECT_EQ(c.get(), c.expected) << little;
      Bytes stored = BytesOf(block);
      // The stored bytes are checked too, because a setter and getter that both ignored the byte
      // order would still agree with each other. For big-endian the expected bytes are reversed:
      // the UInt32 value 1 is stored as 0, 0, 0, 1.
      Bytes value(stored.begin() + c.offset, stored.begin() + c.offset + c.little.size());
      Bytes expected = c.little;
      if (!little) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(value, expected) << little;
    }
  }
  MemoryBlock_SetLittleEndian(b, true);
  MemoryBlock_SetDoubleValue(b, 0, 0.1);
  EXPECT_EQ(MemoryBlock_UInt64Value(b, 0), std::bit_cast<uint64_t>(0.1)) << "the Double's bits";
  ExpectNothingRaised();
  // Eight bytes from offset 1 would end at 9, one past the block. Offset 8 is likewise the first
  // one out of range for a single byte. Both reads return 0 besides raising.
  EXPECT_EQ(MemoryBlock_UInt64Value(b, 1), 0u);
  ExpectRaised("OutOfBoundsException");
  EXPECT_EQ(MemoryBlock_UInt8Value(b, 8), 0u);
  ExpectRaised("OutOfBoundsException");
}

TEST_F(MemoryBlock, CStringsNeedTheirTerminatorInsideTheBlock) {
  ObjectRef abc = OwnedBlock({0x41, 0x42, 0x43});
  ObjectRef aNul = OwnedBlock({0x41, 0x00, 0x43});
  // An offset equal to the size passes the offset check and fails for lack of a terminator; one
  // more fails the offset check itself. An offset that lands on the terminator gives an empty
  // string.
  struct Case {
    RuntimeObject* block;
    int32_t offset;
    const char* expected;  // null: raises with the reason
    const char* reason;
  } cases[] = {
      {abc.Get(), 0, nullptr, "Terminating NULL character was not found"},
      {aNul.Get(), 0, "A", ""},
      {aNul.Get(), 1, "", ""},
      {abc.Get(), 3, nullptr, "Terminating NULL character was not found"},
      {abc.Get(), 4, nullptr, "offset parameter exceeds MemoryBlock size"},
  };
  for (const Case& c : cases) {
    const char* s = MemoryBlock_CStringValue(c.block, c.offset);
    if (c.expected) {
      ASSERT_NE(s, nullptr);
      EXPECT_STREQ(s, c.expected);
      // The string comes back locked and must be unlocked by the caller once it has been read.
      RuntimeUnlockCString(s);
      ExpectNothingRaised();
    } else {
      EXPECT_EQ(s, nullptr);
      ExpectRaised("OutOfBoundsException", c.reason);
    }
  }
  ObjectRef three = OwnedBlock({5, 5, 5});
  MemoryBlock_SetCStringValue(three.Get(), 0, "");
  EXPECT_EQ(BytesOf(three), Bytes({5, 5, 5})) << "not even a terminator";
  // The terminator counts towards the size: "abc" needs four bytes, so it is refused by a block of
  // three and exactly fills a block of four.
  MemoryBlock_SetCStringValue(three.Get(), 0, "abc");
  ExpectRaised("OutOfBoundsException", "CString exceeds MemoryBlock size");
  ObjectRef four = OwnedBlock({5, 5, 5, 5});
  MemoryBlock_SetCStringValue(four.Get(), 0, "abc");
  EXPECT_EQ(BytesOf(four), Bytes({'a', 'b', 'c', 0}));
}

TEST_F(MemoryBlock, WideStringsFollowTheByteOrder) {
  ObjectRef seven = OwnedBlock(Bytes(7, 0));
  // Three units and the terminator take eight bytes, one more than this block has.
  MemoryBlock_SetWStringValue(seven.Get(), 0, Wide(u"abc"));
  ExpectRaised("OutOfBoundsException", "WString exceeds MemoryBlock size");
  // Filled with 0xFF so that the two zero bytes of the terminator can be seen to have been
  // written.
  ObjectRef eight = OwnedBlock(Bytes(8, 0xFF));
  MemoryBlock_SetLittleEndian(eight.Get(), false);
  MemoryBlock_SetWStringValue(eight.Get(), 0, Wide(u"ab\u20ac"));
  EXPECT_EQ(BytesOf(eight), Bytes({0, 'a', 0, 'b', 0x20, 0xAC, 0, 0}));
  // Reading turns the big-endian bytes back into units in native order. The string is copied for
  // the comparison before the pointer is unlocked.
  const uint16_t* back = MemoryBlock_WStringValue(eight.Get(), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back)), u"ab\u20ac");
  UnlockWString(back);
  // From offset 1 the remaining bytes, 0 and 'b', form a single unit that is not zero. The lone
  // zero byte must not be taken for a terminator.
  ObjectRef odd = OwnedBlock({'a', 0, 'b'});
  EXPECT_EQ(MemoryBlock_WStringValue(odd.Get(), 1), nullptr)
      << "a terminator must be a whole unit inside the block";
  ExpectRaised("OutOfBoundsException", "Terminating NULL character was not found");
}

}  // namespace
