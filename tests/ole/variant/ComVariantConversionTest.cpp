/*
 * Checks the conversions between the framework's Variants and COM's VARIANTs in both directions,
 * from scalars to arrays and pictures. The scalar tests are tables: each row builds an input,
 * converts it, and compares Describe's text of the result, so type and value are checked together.
 * Two kinds of ownership run through all of it: Variants are released with RuntimeUnlockObject or
 * a VariantRef, while a VARIANT that owns its content is released with VariantClear. A VARIANT
 * that only borrows test storage must not be cleared.
 */
#include "ole/variant/ComVariantConversion.h"

#include <functional>

#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "ole/OleTestSupport.h"
#include "ole/server/TestServer.h"
#include "values/date/ClassicDate.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

using ComVariantConversion = OleTest;

// VariantInit runs first so that no stray data is left, then the type is set and fill writes the
// union member that belongs to it. Without fill the VARIANT has just a type. Nothing is allocated
// here, so the result owns only what fill hands it.
VARIANT Make(VARTYPE type, std::function<void(VARIANT&)> fill = nullptr) {
  VARIANT value;
  VariantInit(&value);
  value.vt = type;
  if (fill) fill(value);
  return value;
}

TEST_F(ComVariantConversion, VariantsFromVariants) {
  // This is a plain static array and not an allocated BSTR, so no length stands in front of it.
  // The expected "ab" therefore has to come from stopping at the first zero. Being static, it can
  // be named by a lambda that captures nothing.
  static wchar_t embeddedZero[] = L"ab\0cd";
  LONG referenced = 42;
  VARIANT inner = Make(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; });
  // Some rows change the number. The unsigned 4000000000 does not fit Int32 and comes out as
  // 4000000000 - 4294967296 = -294967296, and ~1ull reads as -2. Date 0 is 30 December 1899, 1462
  // days before 1904, hence -1462 * 86400 = -126316800 seconds. Booleans follow the low byte: 1
  // and VARIANT_TRUE give 1, but 0x100, whose low byte is zero, gives 0.
  struct Case {
    const char* expected;
    VARIANT value;
  } cases[] = {
      {"Int32 -1", Make(VT_I2, [](VARIANT& v) { v.iVal = -1; })},
      {"Int32 -5", Make(VT_I1, [](VARIANT& v) { v.cVal = -5; })},
      {"Int32 65535", Make(VT_UI2, [](VARIANT& v) { v.uiVal = 65535; })},
      {"Int32 65", Make(VT_UI1, [](VARIANT& v) { v.bVal = 65; })},
      {"Int32 -294967296", Make(VT_UI4, [](VARIANT& v) { v.ulVal = 4000000000u; })},
      {"Int64 -2", Make(VT_UI8, [](VARIANT& v) { v.ullVal = ~1ull; })},
      {"Double 1.5", Make(VT_R4, [](VARIANT& v) { v.fltVal = 1.5f; })},
      {"Currency 123456", Make(VT_CY, [](VARIANT& v) { v.cyVal.int64 = 123456; })},
      {"Double -126316800", Make(VT_DATE, [](VARIANT& v) { v.date = 0; })},
      {"Boolean 1", Make(VT_BOOL, [](VARIANT& v) { v.boolVal = 1; })},
      {"Boolean 1", Make(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; })},
      {"Boolean 0", Make(VT_BOOL, [](VARIANT& v) { v.boolVal = 0x100; })},
      {"String ab", Make(VT_BSTR, [](VARIANT& v) { v.bstrVal = embeddedZero; })},
      {"String ", Make(VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; })},
      // Types without a Variant of their own go through their text.
      {"String ", Make(VT_EMPTY)},
      {"Nil", Make(VT_ERROR, [](VARIANT& v) { v.scode = DISP_E_PARAMNOTFOUND; })},
      {"Nil", Make(0x7F)},
      {"Nil", Make(VT_VARIANT)},
      {"Int32 42", Make(VT_BYREF | VT_I4, [&](VARIANT& v) { v.plVal = &referenced; })},
      {"Nil", Make(VT_BYREF | VT_I4, [](VARIANT& v) { v.plVal = nullptr; })},
      {"Boolean 1", Make(VT_BYREF | VT_VARIANT, [&](VARIANT& v) { v.pvarVal = &inner; })},
      {"Nil", Make(VT_DISPATCH, [](VARIANT& v) { v.pdispVal = nullptr; })},
  };
  // The inputs are not cleared after use. Their BSTR is the static array and their references
  // point at locals, so VariantClear would try to free memory that was never allocated for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.value));
    VariantRef result(VariantFromComVariant(&c.value));
    EXPECT_EQ(Describe(result.get()), c.expected);
  }
}

TEST_F(ComVariantConversion, VariantsToVariants) {
  MORVstring accented("h\xC3\xA9llo", kEncodingUTF8);
  // The expected text starts with the VARTYPE number, for instance 3 for VT_I4 or 8 for VT_BSTR.
  // An unsigned 4000000000 goes out as VT_I4 with the same bits, so it reads -294967296. 1 January
  // 2000 is day 36526 counted from 30 December 1899, and true becomes -1, COM's VARIANT_TRUE.
  struct Case {
    const char* expected;
    Variant value;
  } cases[] = {
      {"3 5", Int32ToVariant(5)},
      {"3 -294967296", UInt32ToVariant(4000000000u)},
      {"20 -7", Int64ToVariant(-7)},
      {"4 2.5", SingleToVariant(2.5f)},
      {"5 0.1", DoubleToVariant(0.1)},
      {"6 15000", CurrencyToVariant(15000)},
      {"7 36526", NewDateFromFields(2000, 1, 1, 0, 0, 0)},
      {"8 h\xC3\xA9llo", StringToVariant(accented.Record())},
      {"11 -1", BooleanToVariant(1)},
      {"11 0", BooleanToVariant(0)},
      {"0", ColorToVariant(0xFF0000)},
      {"0", PtrToVariant(1234)},
      {"0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    VARIANT converted = ComVariantFromVariant(c.value);
    EXPECT_EQ(Describe(converted), c.expected);
    // Colors, pointers and Nil have no counterpart and give VT_EMPTY silently. An array of colors,
    // by contrast, raises.
    EXPECT_EQ(LastRaisedException().count, 0u);
    // Input and output are released separately: the VARIANT owns what the conversion allocated,
    // such as the BSTR, and the Variant still belongs to the table. The last row passes null to
    // the unlock.
    VariantClear(&converted);
    RuntimeUnlockObject(c.value);
  }
}

TEST_F(ComVariantConversion, DatesKeepTheirSecondsOutAndBack) {
  // The values lie on both sides of the OLE day zero, which is -126316800 here. The first is
  // before it and has a time of day, the delicate case: in a negative OLE date the fraction still
  // counts forward from the start of the day.
  for (double seconds : {-4000000000.0, -126316800.0, 0.0, 3786825600.0}) {
    RuntimeObject* date = NewDateFromFields(1904, 1, 1, 0, 0, 0);
    dateTotalSecondsSetter(date, 0, seconds);
    VARIANT converted = ComVariantFromVariant(date);
    VariantRef back(VariantFromComVariant(&converted));
    // The VARIANT holds days as a double, so seconds are divided by 86400 and multiplied back. The
    // tolerance of a millisecond absorbs that rounding.
    EXPECT_NEAR(VariantToDouble(back.get()), seconds, 0.001) << seconds;
    RuntimeUnlockObject(date);
  }
}

TEST_F(ComVariantConversion, FrameworkArraysBecomeSafeArrays) {
  // The last two arguments are upper bounds, not sizes, so this array has 2 by 3 elements.
  ArrayObject* numbers = CreateArray(2, RuntimeArray::kDouble, 1, 2);
  using Set2 = void(ArrayObject*, double, int32_t, int32_t);
  // The setter is stored without its signature, which depends on element type and rank. The cast
  // must match both, with the value before the indices, or the call would pass its arguments
  // wrongly.
  ArraySlotAs<Set2>(numbers->ops->set)(numbers, 12.5, 1, 2);
  VARIANT converted = ComVariantFromVariant(reinterpret_cast<Variant>(numbers));
  // The type is asserted, not just expected, because parray is a valid union member only for an
  // array.
  ASSERT_EQ(converted.vt, VT_ARRAY | VT_R8);
  ASSERT_EQ(SafeArrayGetDim(converted.parray), 2u);
  LONG upper1 = 0, upper2 = 0;
  SafeArrayGetUBound(converted.parray, 1, &upper1);
  SafeArrayGetUBound(converted.parray, 2, &upper2);
  EXPECT_EQ(upper1, 1);
  EXPECT_EQ(upper2, 2);
  // These are the upper bounds of both dimensions, so the last element is read. Swapped indices
  // would fall outside the first dimension instead of passing by luck.
  LONG at[2] = {1, 2};
  double element = 0;
  SafeArrayGetElement(converted.parray, at, &element);
  EXPECT_EQ(element, 12.5);
  VariantClear(&converted);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(numbers));

  // Nil elements of a Variant array stay VT_EMPTY; a Date becomes VT_DATE.
  RuntimeObject* date = NewDateFromFields(2000, 1, 1, 0, 0, 0);
  ArrayObject* mixed = VariantArray({nullptr, date});
  converted = ComVariantFromVariant(reinterpret_cast<Variant>(mixed));
  ASSERT_EQ(converted.vt, VT_ARRAY | VT_VARIANT);
  VARIANT* elements = nullptr;
  SafeArrayAccessData(converted.parray, reinterpret_cast<void**>(&elements));
  EXPECT_EQ(Describe(elements[0]), "0");
  EXPECT_EQ(Describe(elements[1]), "7 36526");
  // The access locks the array, and a locked SAFEARRAY cannot be destroyed. It has to end before
  // VariantClear.
  SafeArrayUnaccessData(converted.parray);
  VariantClear(&converted);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(mixed));
  RuntimeUnlockObject(date);
}

TEST_F(ComVariantConversion, ArraysOfColorsAreRefused) {
  ArrayObject* colors = CreateArray(1, RuntimeArray::kColor, 2);
  VARIANT converted = ComVariantFromVariant(reinterpret_cast<Variant>(colors));
  // The refusal leaves VT_EMPTY as well as an exception, so there is no half-built array to clear.
  EXPECT_EQ(converted.vt, VT_EMPTY);
  EXPECT_EQ(Raised(), "OLEException");
  EXPECT_EQ(RaisedNumber(), 1);
  EXPECT_EQ(RaisedMessage(), "Invalid/Unsupported Array Type");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(colors));
}

// What a SAFEARRAY from a server gives: one dimension only, bytes as
// one-character Strings, null BSTRs as Nil elements.
TEST_F(ComVariantConversion, SafeArraysBecomeVariantArrays) {
  SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, 3);
  std::memcpy(bytes->pvData, "ABC", 3);
  VARIANT value = Make(VT_ARRAY | VT_UI1, [&](VARIANT& v) { v.parray = bytes; });
  VariantRef array(VariantFromComVariant(&value));
  // The list is a borrowed view of the object that array owns. It dies at the next reset and must
  // be fetched again after it.
  auto* list = reinterpret_cast<ArrayObject*>(array.get());
  ASSERT_EQ(RuntimeUBound(list), 2);
  EXPECT_EQ(Describe(ElementOf(list, 0)) + Describe(ElementOf(list, 2)), "String AString C");
  VariantClear(&value);

  SAFEARRAY* texts = SafeArrayCreateVector(VT_BSTR, 0, 2);
  // A new vector starts zeroed, so element 0 stays a null BSTR. The allocated string belongs to
  // the SAFEARRAY from here on and is freed with it by VariantClear.
  static_cast<BSTR*>(texts->pvData)[1] = SysAllocString(L"two");
  value = Make(VT_ARRAY | VT_BSTR, [&](VARIANT& v) { v.parray = texts; });
  array.reset(VariantFromComVariant(&value));
  list = reinterpret_cast<ArrayObject*>(array.get());
  EXPECT_EQ(Describe(ElementOf(list, 0)) + "," + Describe(ElementOf(list, 1)), "Nil,String two");
  VariantClear(&value);

  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  SAFEARRAY* square = SafeArrayCreate(VT_I4, 2, bounds);
  SAFEARRAY* none = SafeArrayCreateVector(VT_I4, 0, 0);
  // Two dimensions, no elements and no array at all each give a null Variant. The VARIANT only
  // borrows the array here, which is destroyed directly below.
  for (SAFEARRAY* refused : {square, none, static_cast<SAFEARRAY*>(nullptr)}) {
    value = Make(VT_ARRAY | VT_I4, [&](VARIANT& v) { v.parray = refused; });
    EXPECT_EQ(VariantFromComVariant(&value), nullptr);
    if (refused) SafeArrayDestroy(refused);
  }
}

// Descriptors a server may hand over: more elements than an array can hold,
// or elements narrower than their type. Nothing is read past the data.
TEST_F(ComVariantConversion, MalformedSafeArraysAreNotRead) {
  LONG data[2] = {5, 6};
  SAFEARRAY* forged = nullptr;
  // Only the descriptor is allocated, so bounds, element size and data pointer can be set freely.
  // The data is the local array above.
  ASSERT_EQ(SafeArrayAllocDescriptor(1, &forged), S_OK);
  forged->pvData = data;
  forged->cbElements = 4;
  // With 4 bytes each, 0x40000000 elements need 0x100000000 bytes, which wraps to 0 in 32 bits.
  // The count itself has to be refused, as a wrapped size would look harmless.
  forged->rgsabound[0] = {0x40000000, 0};
  VARIANT value = Make(VT_ARRAY | VT_I4, [&](VARIANT& v) { v.parray = forged; });
  EXPECT_EQ(VariantFromComVariant(&value), nullptr);
  // Two bytes cannot hold a VT_I4. The result keeps the length of two elements, but they are Nil
  // instead of numbers read across the element borders.
  forged->cbElements = 2;
  forged->rgsabound[0] = {2, 0};
  VariantRef narrow(VariantFromComVariant(&value));
  auto* list = reinterpret_cast<ArrayObject*>(narrow.get());
  ASSERT_EQ(RuntimeUBound(list), 1);
  EXPECT_EQ(ElementOf(list, 0), nullptr);
  // The data is on the stack, so it is detached and only the descriptor is freed. Destroying the
  // whole array would try to free the local.
  forged->pvData = nullptr;
  SafeArrayDestroyDescriptor(forged);
}

TEST_F(ComVariantConversion, ExportsCopyAndLeaveReferencesAlone) {
  EXPECT_EQ(QVVariantToCOMVARIANT(nullptr), nullptr);
  VariantRef five(Int32ToVariant(5));
  RuntimeObject* block = QVVariantToCOMVARIANT(five.get());
  ASSERT_NE(block, nullptr);
  MemoryBlockFields* fields = MemoryBlockFieldsOf(block);
  // 16 bytes is the size of a VARIANT when pointers have 32 bits.
  EXPECT_EQ(fields->size, 16);
  EXPECT_EQ(Describe(*reinterpret_cast<VARIANT*>(fields->data)), "3 5");
  RuntimeUnlockObject(block);

  TestServer server;
  // The VARIANT takes no reference on the server, so it must not be cleared. The count goes from 1
  // to 2 through the OLEObject alone and back to 1 when that object is released.
  VARIANT dispatch = Make(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &server; });
  RuntimeObject* object = COMVARIANTToQVVariant(&dispatch);
  EXPECT_EQ(Describe(object), "OLEObject");
  EXPECT_EQ(OLEObjectGetHandle(object), &server);
  EXPECT_EQ(server.References(), 2u);
  RuntimeUnlockObject(object);
  EXPECT_EQ(server.References(), 1u);
}

TEST_F(ComVariantConversion, PicturesCrossAsPictureObjects) {
  RuntimeObject* picture = newPicture(4, 3, 32);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, 0x00336699);
  RuntimeGraphicsFillRect(g, 0, 0, 4, 3);
  RuntimeUnlockObject(g);
  VARIANT converted = ComVariantFromVariant(picture);
  ASSERT_EQ(converted.vt, VT_DISPATCH);
  VariantRef back(VariantFromComVariant(&converted));
  // The VARIANT is cleared before the picture is read, so the result has to stand on references of
  // its own.
  VariantClear(&converted);
  ASSERT_TRUE(ClassRefIsa(back.get(), PictureClassRef()));
  EXPECT_EQ(pictureWidthGetter(back.get()), 4);
  EXPECT_EQ(pictureHeightGetter(back.get()), 3);
  g = pictureGraphicsGetter(back.get());
  // In a picture of 4 by 3 pixels, (3, 2) is the last one. It would miss the color if a row or
  // column were lost on the way.
  EXPECT_EQ(graphicsPixelGetter(g, 3, 2), 0x00336699u);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

}  // namespace
