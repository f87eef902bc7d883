/*
 * Checks how variant boxes and auto words turn into one another, and when a boxed array may be
 * assigned as an array of a given element type. Values go through one conversion, or there and
 * back, and are compared by type, bits or text. VariantRef holds the box references, while the
 * string, structure and currency words are released by hand with RuntimeUnlockAuto. A refused call
 * still returns, so the exception is read afterwards through Raised.
 */
#include "support/VariantTestSupport.h"
#include "values/auto/AutoConversions.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantAuto.h"

namespace {

using VariantAuto = VariantTest;

TEST_F(VariantAuto, BoxesBecomeAutosOfTheirType) {
  VariantRef color(ColorToVariant(0x00112233));
  // The colour moves up eight bits, from 0x00112233 to 0x11223300, and the low byte becomes 0x27.
  EXPECT_EQ(VariantToAuto(color.get()), 0x11223327u);
  VariantRef big(UInt32ToVariant(0xFFFFFFFF));
  AutoWord asInt32 = VariantToAuto(big.get());
  EXPECT_EQ(AutoTypeOf(asInt32), AutoTypes::Int32) << "UInt32 boxes read as Int32";
  VariantRef text = StringVariant("word");
  AutoWord s = VariantToAuto(text.get());
  EXPECT_EQ(AutoTypeOf(s), AutoTypes::String);
  RuntimeUnlockAuto(s);
  EXPECT_EQ(VariantToAuto(nullptr), 0u);
}

TEST_F(VariantAuto, AutosBecomeBoxesOfTheirType) {
  // The word 0x15 is an encoding, not the number 21: shifted right by two bits it gives the 5
  // expected below.
  VariantRef five(AutoToVariant(0x15));
  EXPECT_EQ(VarType(five.get()), kVarInt32);
  EXPECT_EQ(VariantToInt32(five.get()), 5);
  VariantRef byte(AutoToVariant(RuntimeCreateAutoFromUInt8(200)));
  EXPECT_EQ(VariantToUInt32(byte.get()), 200u);
  AutoWord money = RuntimeCreateAutoFromCurrency(15000);
  VariantRef boxed(AutoToVariant(money));
  EXPECT_EQ(VariantToCurrency(boxed.get()), 15000);
  RuntimeUnlockAuto(money);
}

TEST_F(VariantAuto, StructuresKeepNameAndBytesBothWays) {
  MORVstring name("Point", kEncodingASCII), data("abcd", kEncodingASCII);
  VariantRef box(StructureToVariant(name.Record(), data.Record()));
  AutoWord word = VariantToAuto(box.get());
  VariantRef back(AutoToVariant(word));
  // Released before back is read, since the new box must not depend on the word.
  RuntimeUnlockAuto(word);
  EXPECT_EQ(TextOf(VariantToString(back.get())), "abcd");
  VariantStructureTypeCheck(back.get(), MORVstring("point", kEncodingASCII).Record());
  EXPECT_EQ(Raised(), "") << "structure names compare without case";
  VariantStructureTypeCheck(back.get(), MORVstring("Size", kEncodingASCII).Record());
  EXPECT_EQ(Raised(), "TypeMismatchException");
  // Zero filled, so the two copied bytes end as a C string and a third copied byte would show.
  char copy[8] = {};
  EXPECT_TRUE(PluginStructureFromVariant(back.get(), copy, 2));
  EXPECT_STREQ(copy, "ab");
}

TEST_F(VariantAuto, ArraysAssignWhenTheirElementsMapAlike) {
  const int32_t accepted[] = {RuntimeArray::kInteger, RuntimeArray::kUInt32, RuntimeArray::kInt8,
                              RuntimeArray::kUInt16};
  for (int32_t type : accepted) {
    VariantRef array(&CreateArray(1, type, 1)->header);
    VariantRef assigned(VariantArrayAssignmentWithTypeCheck(RuntimeArray::kInteger, array.get()));
    EXPECT_EQ(assigned.get(), array.get()) << type;
  }
  VariantRef doubles(&CreateArray(1, RuntimeArray::kDouble, 1)->header);
  EXPECT_EQ(VariantArrayAssignmentWithTypeCheck(RuntimeArray::kInteger, doubles.get()), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
  // Cleared so that the next check needs an exception of its own.
  ClearLastRaisedException();
  VariantRef number(Int32ToVariant(3));
  EXPECT_EQ(VariantArrayAssignmentWithTypeCheck(RuntimeArray::kInteger, number.get()), nullptr);
  EXPECT_EQ(Raised(), "TypeMismatchException");
}

}  // namespace
