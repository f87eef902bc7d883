/*
 * Checks how an OLEParameter turns its Value or ValueArray into a VARIANT, and how a by-reference
 * argument brings the server's writes back. The conversion tests call ComVariantFromVariant
 * directly and need no server. The by-reference tests prepare writes for argument slots, make a
 * call on object_ and then read the parameter's value or the array it was given. Slots run last
 * argument first, so the first parameter has the highest slot.
 */
#include "ole/automation/OLEParameter.h"

#include "ole/automation/AutomationTestSupport.h"
#include "ole/variant/ComVariantConversion.h"

namespace {

using OLEParameterConversion = OleTest;

TEST_F(OLEParameterConversion, TypesNarrowTheValue) {
  // Values too large for the type keep their low bits: 70000 - 65536 = 4464 as VT_I2, 300 - 256 =
  // 44 as VT_I1, and -1 becomes 65535 as VT_UI2. Currency is scaled by 10000, so 2 is stored as
  // 20000, and a true VT_BOOL is -1.
  struct Case {
    int32_t type;
    double value;
    const char* expected;
  } cases[] = {
      {VT_I2, 70000, "2 4464"},       {VT_I4, -3, "3 -3"},        {VT_R4, 0.5, "4 0.5"},
      {VT_R8, 0.25, "5 0.25"},        {VT_CY, 2, "6 20000"},      {VT_BOOL, 1, "11 -1"},
      {VT_I1, 300, "16 44"},          {VT_UI1, 257, "17 1"},      {VT_UI2, -1, "18 65535"},
      {VT_UI4, -1, "19 4294967295"},  {VT_I8, -9, "20 -9"},       {VT_UI8, 9, "21 9"},
      {VT_NULL, 1, "1"},              {VT_BSTR, 12, "8 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The two floating-point types start from a Double, since the cast to int32_t would turn 0.5
    // and 0.25 into 0.
    VariantRef value(c.type == VT_R4 || c.type == VT_R8 ? DoubleToVariant(c.value)
                                                       : Int32ToVariant(static_cast<int32_t>(c.value)));
    VariantRef parameter(NewParameter(value.get(), c.type));
    VARIANT converted = ComVariantFromVariant(parameter.get());
    EXPECT_EQ(Describe(converted), c.expected);
    // The caller owns the converted VARIANT; the VT_BSTR row has a string to free.
    VariantClear(&converted);
  }
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(OLEParameterConversion, RefusedTypesRaise) {
  VariantRef value(Int32ToVariant(1));
  for (int32_t type : std::initializer_list<int32_t>{VT_DATE, VT_DISPATCH, VT_ERROR, VT_VARIANT, VT_UNKNOWN, VT_DECIMAL, 15, 22}) {
    SCOPED_TRACE(type);
    // Cleared for each type, so every refusal has to raise by itself. It also has to leave
    // VT_EMPTY, which a caller can clear without harm.
    ClearLastRaisedException();
    VariantRef parameter(NewParameter(value.get(), type));
    VARIANT converted = ComVariantFromVariant(parameter.get());
    EXPECT_EQ(converted.vt, VT_EMPTY);
    EXPECT_EQ(Raised(), "OLEException");
    EXPECT_EQ(RaisedNumber(), 1);
    EXPECT_EQ(RaisedMessage(), "Invalid/Unsupported OLE Parameter Type");
  }
}

TEST_F(OLEParameterConversion, TheLastOfValueAndValueArrayIsSent) {
  VariantRef value(Int32ToVariant(5)), element(Int32ToVariant(6));
  ArrayObject* array = VariantArray({element.get(), nullptr});
  VariantRef parameter(NewParameter(value.get(), VT_I4));
  // Setting the array after Value makes the array count. Its elements are converted to the
  // parameter's Type, giving VT_ARRAY | VT_I4 and not an array of VARIANTs.
  OLEParameterValueArraySetter(parameter.get(), array);
  VARIANT converted = ComVariantFromVariant(parameter.get());
  ASSERT_EQ(converted.vt, VT_ARRAY | VT_I4);
  EXPECT_EQ(static_cast<LONG*>(converted.parray->pvData)[0], 6);
  VariantClear(&converted);
  // Setting Value again displaces the array, and the same parameter is sent as a plain "3 5".
  OLEParameterValueSetter(parameter.get(), value.get());
  converted = ComVariantFromVariant(parameter.get());
  EXPECT_EQ(Describe(converted), "3 5");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
}

using OLEParameterByReference = AutomationTest;

// The server sees pointers into the library's shadows and what it writes
// there comes back into each parameter's Value, by the type it was sent as.
TEST_F(OLEParameterByReference, WritesComeBackByType) {
  VariantRef zero(Int32ToVariant(0)), text(StringVariant("old")), yes(BooleanToVariant(1)), wide(Int32ToVariant(1));
  // Type 0 leaves the choice to the value: the Int32 goes out as VT_I4 and the String as VT_BSTR,
  // each with VT_BYREF. The last two parameters name their type.
  VariantRef asInt(NewParameter(zero.get(), 0, true));
  VariantRef asText(NewParameter(text.get(), 0, true));
  VariantRef asBool(NewParameter(yes.get(), VT_BOOL, true));
  VariantRef asUnsigned(NewParameter(wide.get(), VT_UI2, true));
  ArrayObject* params = VariantArray({nullptr, asInt.get(), asText.get(), asBool.get(), asUnsigned.get()});
  // Prepares what the server stores through the pointer in a slot. Four arguments are sent last
  // first, so asInt has slot 3 and asUnsigned slot 0. A string replaces the bits.
  auto write = [&](UINT slot, VARTYPE type, LONGLONG bits, const wchar_t* string = nullptr) {
    VARIANT value;
    VariantInit(&value);
    value.vt = type;
    value.llVal = bits;
    if (string) value.bstrVal = SysAllocString(string);
    server_.writes[slot] = value;
  };
  write(3, VT_I4, 7);
  write(2, VT_BSTR, 0, L"new");
  write(1, VT_BOOL, 0);
  write(0, VT_UI2, 65535);
  OLEObjectInvokeWithParamsNoReturnValue(object_, Name("Swap").Record(), params);
  EXPECT_EQ(LastCall().args[3].vt, VT_BYREF | VT_I4);
  EXPECT_EQ(LastCall().args[2].vt, VT_BYREF | VT_BSTR);
  EXPECT_EQ(Describe(OLEParameterFieldsOf(asInt.get())->value), "Int32 7");
  EXPECT_EQ(Describe(OLEParameterFieldsOf(asText.get())->value), "String new");
  // A VT_BOOL comes back as an Int32, although the Value started as a Boolean.
  EXPECT_EQ(Describe(OLEParameterFieldsOf(asBool.get())->value), "Int32 0");
  // All 16 bits are set in what was written; read as unsigned they must give 65535, not -1.
  EXPECT_EQ(VariantToUInt32(OLEParameterFieldsOf(asUnsigned.get())->value), 65535u);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
}

TEST_F(OLEParameterByReference, WideNumbersAndObjectsComeBack) {
  TestServer other;
  VariantRef zero(Int32ToVariant(0));
  VariantRef asDouble(NewParameter(zero.get(), VT_R8, true));
  VariantRef asLong(NewParameter(zero.get(), VT_I8, true));
  // An OLEObject without a server is enough to make the argument a by-reference VT_DISPATCH that
  // the server can fill.
  RuntimeObject* empty = NewOLEObject();
  VariantRef asObject(NewParameter(empty, 0, true));
  // The parameter keeps the object as its Value, so the test gives up its own reference already
  // here.
  RuntimeUnlockObject(empty);
  ArrayObject* params = VariantArray({nullptr, asDouble.get(), asLong.get(), asObject.get()});
  VARIANT write;
  VariantInit(&write);
  write.vt = VT_R8, write.dblVal = 2.5;
  server_.writes[2] = write;
  // This number does not fit in 32 bits, so a conversion that narrowed it would show.
  write.vt = VT_I8, write.llVal = -5000000000LL;
  server_.writes[1] = write;
  write.vt = VT_DISPATCH, write.pdispVal = &other;
  server_.writes[0] = write;
  OLEObjectInvokeWithParamsNoReturnValue(object_, Name("Swap").Record(), params);
  server_.writes.clear();
  EXPECT_EQ(LastCall().args[0].vt, VT_BYREF | VT_DISPATCH);
  EXPECT_EQ(Describe(OLEParameterFieldsOf(asDouble.get())->value), "Double 2.5");
  EXPECT_EQ(Describe(OLEParameterFieldsOf(asLong.get())->value), "Int64 -5000000000");
  RuntimeObject* written = OLEParameterFieldsOf(asObject.get())->value;
  EXPECT_EQ(OLEObjectGetHandle(written), &other);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
  // asObject still holds the OLEObject made for other, even with the params array gone. Setting
  // Value to Nil releases it, and other is back at the test's own reference.
  OLEParameterValueSetter(asObject.get(), nullptr);
  EXPECT_EQ(other.References(), 1u);
}

TEST_F(OLEParameterByReference, ValueArraysAreReadBack) {
  VariantRef one(Int32ToVariant(1)), two(Int32ToVariant(2));
  ArrayObject* values = VariantArray({one.get(), two.get()});
  VariantRef parameter(NewParameter(nullptr, VT_I4, true));
  // No Value was given: the array supplies the contents, and VT_I4 fixes the type of its elements.
  OLEParameterValueArraySetter(parameter.get(), values);
  ArrayObject* params = VariantArray({nullptr, parameter.get()});
  SAFEARRAY* answer = SafeArrayCreateVector(VT_I4, 0, 2);
  static_cast<LONG*>(answer->pvData)[0] = 10;
  static_cast<LONG*>(answer->pvData)[1] = 20;
  VARIANT write;
  VariantInit(&write);
  write.vt = VT_ARRAY | VT_I4;
  write.parray = answer;
  server_.writes[0] = write;
  OLEObjectInvokeWithParamsNoReturnValue(object_, Name("Swap").Record(), params);
  EXPECT_EQ(LastCall().args[0].vt, VT_BYREF | VT_ARRAY | VT_I4);
  // The answer is written into the very array the test passed in, so its holder sees 10 and 20
  // without asking the parameter.
  EXPECT_EQ(Describe(ElementOf(values, 0)) + "," + Describe(ElementOf(values, 1)), "Int32 10,Int32 20");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(values));
}

}  // namespace
