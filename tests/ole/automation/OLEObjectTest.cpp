/*
 * Sends calls, property reads and writes, and operator lookups through an OLEObject to a recording
 * TestServer, then compares what arrived and what came back. The fixture binds object_ to server_;
 * a test sets the reply or the refusal first, makes the call, and reads the recorded call in slot
 * order, which IDispatch keeps last argument first. Errors are reported through the last raised
 * exception, so tests that raise repeatedly clear it in between. Reference counts show at the end
 * who still holds a server.
 */
#include "ole/automation/OLEObject.h"

#include "ole/automation/AutomationTestSupport.h"
#include "ole/automation/OLEObjectOperators.h"

namespace {

using OLEObjectCalls = AutomationTest;
using OLEObjectFailures = AutomationTest;

TEST_F(OLEObjectCalls, OneBasedParamsGoLastFirstWithoutElementZero) {
  VariantRef ignored(Int32ToVariant(99)), a(Int32ToVariant(1)), b(StringVariant("two"));
  // Element 0 holds 99 so that sending it by mistake would show. Element 2, the String, lands in
  // slot 0 as "8 two" and element 1 in slot 1 as "3 1".
  ArrayObject* params = VariantArray({ignored.get(), a.get(), b.get()});
  Reply(VT_I4, 3);
  VariantRef result(OLEObjectInvokeWithParams(object_, Name("Add").Record(), params));
  EXPECT_EQ(Describe(result.get()), "Int32 3");
  EXPECT_EQ(LastCall().id, 1);
  // The caller cannot tell whether a name is a method or a property, so a call that wants a result
  // sets both flags. Without a return value, as further down, DISPATCH_METHOD goes alone.
  EXPECT_EQ(LastCall().flags, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  EXPECT_EQ(LastArguments(), "8 two|3 1");
  EXPECT_TRUE(LastCall().named.empty());
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));

  // UBound 0: nothing to send; UBound -1: the path without arguments.
  params = VariantArray({ignored.get()});
  OLEObjectInvokeWithParamsNoReturnValue(object_, Name("Add").Record(), params);
  EXPECT_EQ(LastCall().flags, DISPATCH_METHOD);
  EXPECT_EQ(LastArguments(), "");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
  params = VariantArray({});
  RuntimeUnlockObject(OLEObjectInvokeWithParams(object_, Name("Add").Record(), params));
  EXPECT_EQ(LastArguments(), "");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
  EXPECT_EQ(LastRaisedException().count, 0u);
}

// Named arguments take the first slots with their DISPIDs wherever they
// stand in the params; the others follow last first.
TEST_F(OLEObjectCalls, NamedArgumentsLeadWithTheirDispatchIds) {
  VariantRef x(Int32ToVariant(10)), y(Int32ToVariant(20)), z(Int32ToVariant(30));
  // The position counts from one, so 5 is sent as DISPID 4. The parameter stands in element 2 but
  // takes slot 0; 30 and 10 follow from elements 3 and 1.
  VariantRef named(NewParameter(y.get(), 0, false, 5));
  ArrayObject* params = VariantArray({nullptr, x.get(), named.get(), z.get()});
  OLEObjectInvokeWithParamsNoReturnValue(object_, Name("Echo").Record(), params);
  EXPECT_EQ(LastArguments(), "3 20|3 30|3 10");
  ASSERT_EQ(LastCall().named.size(), 1u);
  EXPECT_EQ(LastCall().named[0], 4);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
}

TEST_F(OLEObjectCalls, PropertiesGetAndPut) {
  Reply(VT_BSTR, 0);
  // Reply clears the previous answer and stores plain bits, so the string is put in after it. The
  // reply owns the string from here on.
  server_.reply.bstrVal = SysAllocString(L"text");
  VariantRef value(OLEObjectPropertyGetter(object_, Name("Value").Record()));
  EXPECT_EQ(Describe(value.get()), "String text");
  EXPECT_EQ(LastCall().flags, DISPATCH_PROPERTYGET);

  VariantRef five(Int32ToVariant(5));
  OLEObjectPropertySetter(object_, Name("Value").Record(), five.get());
  EXPECT_EQ(LastCall().flags, DISPATCH_PROPERTYPUT);
  EXPECT_EQ(LastArguments(), "3 5");
  ASSERT_EQ(LastCall().named.size(), 1u);
  // IDispatch expects the new value of a property put as a named argument under this id.
  EXPECT_EQ(LastCall().named[0], DISPID_PROPERTYPUT);

  // Index arguments follow the value, last first.
  VariantRef i(Int32ToVariant(1)), j(Int32ToVariant(2));
  ArrayObject* params = VariantArray({nullptr, i.get(), j.get()});
  OLEObjectPropertySetterWithParameters(object_, Name("Item").Record(), params, five.get());
  EXPECT_EQ(LastArguments(), "3 5|3 2|3 1");
  // Three arguments but one name: the value is named, while both index arguments stay positional.
  EXPECT_EQ(LastCall().named.size(), 1u);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(OLEObjectCalls, AnObjectValueIsPutByReferenceWhenAPutFails) {
  TestServer other;
  RuntimeObject* value = NewOLEObject();
  OLEObjectIDispatchConstructor(value, &other);
  // The refusal applies to a plain put. Because the value is an OLEObject, the setter tries again
  // with DISPATCH_PROPERTYPUTREF, which makes two recorded calls.
  server_.refuseFlags = DISPATCH_PROPERTYPUT;
  OLEObjectPropertySetter(object_, Name("Value").Record(), value);
  ASSERT_EQ(server_.calls.size(), 2u);
  EXPECT_EQ(server_.calls[1].flags, DISPATCH_PROPERTYPUTREF);
  EXPECT_EQ(server_.calls[1].args[0].pdispVal, &other);
  ClearLastRaisedException();
  // A plain value is not retried; by value or by reference makes one call.
  VariantRef five(Int32ToVariant(5));
  OLEObjectPropertySetter(object_, Name("Value").Record(), five.get());
  // Puts are still refused here, so a retry of the plain value would have brought the count to 4.
  EXPECT_EQ(server_.calls.size(), 3u);
  // Passing false asks for by reference at once: the put that would be refused is not tried first,
  // and one call is added.
  OLEObjectPropertySetterWithValue(object_, Name("Value").Record(), false, value);
  EXPECT_EQ(LastCall().flags, DISPATCH_PROPERTYPUTREF);
  EXPECT_EQ(server_.calls.size(), 4u);
  RuntimeUnlockObject(value);
  // The test's own reference is the one left, so neither the setters nor the recorded calls keep
  // other alive.
  EXPECT_EQ(other.References(), 1u);
}

// A call wanting a result is repeated as a plain method when the server
// refuses it, but a method that ran and raised does not run twice.
TEST_F(OLEObjectCalls, RepeatsAsAMethodUnlessTheServerRaised) {
  // The first attempt carries DISPATCH_METHOD | DISPATCH_PROPERTYGET and is refused for the second
  // flag; the repeat carries DISPATCH_METHOD alone and goes through.
  server_.refuseFlags = DISPATCH_PROPERTYGET;
  VariantRef result(OLEObjectInvoke(object_, Name("Add").Record()));
  ASSERT_EQ(server_.calls.size(), 2u);
  EXPECT_EQ(server_.calls[1].flags, DISPATCH_METHOD);
  // No reply was set, and a successful call without one gives an empty String, not Nil.
  EXPECT_EQ(Describe(result.get()), "String ");
  EXPECT_EQ(LastRaisedException().count, 0u);

  server_.refuseFlags = 0;
  server_.next = DISP_E_EXCEPTION;
  result.reset(OLEObjectInvoke(object_, Name("Fail").Record()));
  // One more call than before, not two: DISP_E_EXCEPTION means that the method has already run,
  // and repeating it could double its effects.
  EXPECT_EQ(server_.calls.size(), 3u);
  EXPECT_EQ(result.get(), nullptr);
  EXPECT_EQ(Raised(), "OLEException");
}

TEST_F(OLEObjectCalls, ArrayPropertiesGiveArraysAlways) {
  SAFEARRAY* numbers = SafeArrayCreateVector(VT_I4, 0, 2);
  static_cast<LONG*>(numbers->pvData)[1] = 8;
  Reply(VT_ARRAY | VT_I4, 0);
  // Set after Reply, which has just cleared the variant. The reply now owns the array, and the
  // later Reply(VT_I4, 3) destroys it.
  server_.reply.parray = numbers;
  ArrayObject* array = OLEObjectPropertyArrayGetter(object_, Name("Numbers").Record());
  ASSERT_EQ(RuntimeUBound(array), 1);
  EXPECT_EQ(Describe(ElementOf(array, 1)), "Int32 8");
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
  Reply(VT_I4, 3);
  array = OLEObjectPropertyArrayGetter(object_, Name("Numbers").Record());
  ASSERT_NE(array, nullptr);
  // An answer that is no array gives an array without elements (UBound -1) instead of null or an
  // array holding the 3.
  EXPECT_EQ(RuntimeUBound(array), -1);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
}

TEST_F(OLEObjectCalls, TypeNamesLoseTheirLeadingUnderscores) {
  // Without type information the name is empty.
  EXPECT_EQ(TextOf(OLEObjectTypeName(object_)), "");
  server_.typeInfo = MakeTestTypeInfo(L"__TestServer");
  ASSERT_NE(server_.typeInfo, nullptr);
  // Both leading underscores go, unlike the operator lookups below, which trim a single trailing
  // one.
  EXPECT_EQ(TextOf(OLEObjectTypeName(object_)), "TestServer");
}

TEST_F(OLEObjectCalls, ObjectsComeBackAsOLEObjectsAndDieWithTheirReferences) {
  TestServer child;
  Reply(VT_DISPATCH, 0);
  server_.reply.pdispVal = &child;
  // The reply needs a reference of its own, since VariantClear releases it at the end. This makes
  // 2 before the call and 3 once the result holds the child too.
  child.AddRef();
  RuntimeObject* result = OLEObjectInvoke(object_, Name("Child").Record());
  EXPECT_EQ(OLEObjectGetHandle(result), &child);
  EXPECT_EQ(child.References(), 3u);  // the test's, the reply's and the result's
  RuntimeUnlockObject(result);
  EXPECT_EQ(child.References(), 2u);
  RuntimeObject* copy = NewOLEObject();
  OLEObjectCopyConstructor(copy, object_);
  // A copy shares the server and takes its own reference, which unlocking the copy gives back.
  EXPECT_EQ(OLEObjectGetHandle(copy), &server_);
  RuntimeUnlockObject(copy);
  EXPECT_EQ(server_.References(), 2u);  // the test's and object_'s
  // child dies with this test body but server_ outlives it, so the reply must let go of the child
  // here.
  VariantClear(&server_.reply);
}

// One row of the failure table: next, code and description prepare the server's answer, number and
// message are what the OLEException must carry. The number is the HRESULT read as a signed 32-bit
// integer: DISP_E_EXCEPTION, 0x80020009, becomes -2147352567.
struct FailureCase {
  const char* name;
  const char* member;
  HRESULT next;
  WORD code;
  const wchar_t* description;
  int32_t number;
  const char* message;
};

// Each message ends with the member that failed. The row with code 1004 and a text shows both, the
// one with neither shows just "Exception", and E_FAIL has no text of its own, so its number stands
// in the message. The "Nope" row leaves next at S_OK because the name lookup is what fails.
TEST_F(OLEObjectFailures, RaiseTheHResultAndItsText) {
  const FailureCase cases[] = {
      {"unknown name", "Nope", S_OK, 0, nullptr, -2147352570, "Unknown name, (failed on \"Nope\")"},
      {"described exception", "Fail", DISP_E_EXCEPTION, 1004, L"Bad thing", -2147352567,
       "Exception code 1004: Bad thing, (failed on \"Fail\")"},
      {"bare exception", "Fail", DISP_E_EXCEPTION, 0, nullptr, -2147352567, "Exception, (failed on \"Fail\")"},
      {"type mismatch", "Fail", DISP_E_TYPEMISMATCH, 0, nullptr, -2147352571, "Type mismatch, (failed on \"Fail\")"},
      {"outside the table", "Fail", E_FAIL, 0, nullptr, -2147467259,
       "Unknown error: -2147467259, (failed on \"Fail\")"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each round so that a raise left by the previous row cannot satisfy the checks.
    ClearLastRaisedException();
    server_.next = c.next;
    server_.exceptionCode = c.code;
    server_.exceptionDescription = c.description;
    OLEObjectInvokeNoReturnValue(object_, Name(c.member).Record());
    EXPECT_EQ(Raised(), "OLEException");
    EXPECT_EQ(RaisedNumber(), c.number);
    EXPECT_EQ(RaisedMessage(), c.message);
  }
  // The next call that succeeds raises nothing.
  ClearLastRaisedException();
  OLEObjectInvokeNoReturnValue(object_, Name("Add").Record());
  EXPECT_EQ(LastRaisedException().count, 0u);
}

TEST_F(OLEObjectFailures, WithoutAServerEveryCallRaisesNumberOne) {
  RuntimeObject* empty = NewOLEObject();
  OLEObjectProgramIDConstructor(empty, Name("").Record());
  // Construction raises nothing here; the missing server is reported by the first call, with the
  // number 1 in place of an HRESULT.
  EXPECT_EQ(LastRaisedException().count, 0u);
  EXPECT_EQ(OLEObjectInvoke(empty, Name("Add").Record()), nullptr);
  EXPECT_EQ(Raised(), "OLEException");
  EXPECT_EQ(RaisedNumber(), 1);
  EXPECT_EQ(RaisedMessage(), "No automation server present");
  RuntimeUnlockObject(empty);

  ClearLastRaisedException();
  EXPECT_EQ(OLEObjectInvoke(nullptr, Name("Add").Record()), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");
  // After a failed call, a nil params array raises only NilObjectException.
  OLEObjectInvoke(object_, Name("Nope").Record());
  ClearLastRaisedException();
  OLEObjectInvokeWithParams(object_, Name("Add").Record(), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");
  EXPECT_EQ(LastRaisedException().count, 1u);
}

TEST_F(OLEObjectFailures, RefusedProgramIdsRaiseTheirHResult) {
  RuntimeObject* refused = NewOLEObject();
  OLEObjectProgramIDConstructor(refused, Name("QVTest.NoSuchServer").Record());
  EXPECT_EQ(Raised(), "OLEException");
  EXPECT_EQ(RaisedNumber(), -2147221005);
  // No member was being called, so the text lacks the "failed on" part that failed calls have.
  EXPECT_EQ(RaisedMessage(), "Invalid class string");
  RuntimeUnlockObject(refused);
}

using OLEObjectLookups = AutomationTest;

TEST_F(OLEObjectLookups, OneTrailingUnderscoreIsTrimmed) {
  VariantRef one(Int32ToVariant(1));
  ArrayObject* params = VariantArray({one.get()});
  OLEObjectNoReturnOperatorLookup(object_, Name("Add_").Record(), params);
  EXPECT_EQ(LastCall().id, 1);
  EXPECT_EQ(LastArguments(), "3 1");  // zero-based: element 0 is sent
  EXPECT_EQ(LastRaisedException().count, 0u);
  // With "Add_" known as 9, "Add__" reaches it after losing one underscore. Losing both would have
  // given id 1 again.
  server_.names[L"Add_"] = 9;
  OLEObjectNoReturnOperatorLookup(object_, Name("Add__").Record(), params);
  EXPECT_EQ(LastCall().id, 9);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(params));
}

TEST_F(OLEObjectLookups, ValuesComeBackInHoldersForTheOperators) {
  ArrayObject* none = VariantArray({});
  Reply(VT_I4, 3);
  // A lookup returns an OLEObject whatever the server answers: a plain value is wrapped in a
  // holder with holdsValue set, while an object such as Child below comes back bound to its
  // server.
  RuntimeObject* three = OLEObjectOperatorLookup(object_, Name("Value").Record(), none);
  ASSERT_NE(OLEObjectFieldsOf(three), nullptr);
  EXPECT_TRUE(OLEObjectFieldsOf(three)->holdsValue);
  VariantRef four(Int32ToVariant(4));
  VariantRef sum(OLEObjectOperatorAdd(three, four.get()));
  // The holder is the right operand here: 4 - 3 gives 1, where the add gives 3 + 4 = 7.
  VariantRef difference(OLEObjectOperatorSubtractRight(three, four.get()));
  VariantRef converted(OLEObjectOperatorConvert(three));
  EXPECT_EQ(Describe(sum.get()) + "," + Describe(difference.get()) + "," + Describe(converted.get()),
            "Int32 7,Int32 1,Int32 3");
  Reply(VT_I4, 4);
  RuntimeObject* other = OLEObjectOperatorLookup(object_, Name("Value").Record(), none);
  // Against the other holder's value: a holder itself compares by its address.
  VariantRef otherValue(OLEObjectOperatorConvert(other));
  EXPECT_LT(OLEObjectOperatorCompare(three, otherValue.get()), 0);
  EXPECT_EQ(OLEObjectOperatorCompare(three, converted.get()), 0);
  // A holder has no server of its own.
  OLEObjectInvoke(three, Name("Add").Record());
  EXPECT_EQ(RaisedNumber(), 1);

  TestServer child;
  Reply(VT_DISPATCH, 0);
  server_.reply.pdispVal = &child;
  child.AddRef();
  RuntimeObject* server = OLEObjectOperatorLookup(object_, Name("Child").Record(), none);
  EXPECT_FALSE(OLEObjectFieldsOf(server)->holdsValue);
  EXPECT_EQ(OLEObjectGetHandle(server), &child);
  for (RuntimeObject* object : {three, other, server}) RuntimeUnlockObject(object);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(none));
  // The lookup's reference went with the unlock above and the reply's goes here, which brings
  // child from 3 back to 1.
  VariantClear(&server_.reply);
  EXPECT_EQ(child.References(), 1u);
}

}  // namespace
