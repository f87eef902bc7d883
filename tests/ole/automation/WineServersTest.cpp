/*
 * Runs the OLEObject calls against real automation servers, created by ProgID, where the other
 * tests use a TestServer. The dictionary is filled, counted, searched and listed, which takes
 * methods, properties and an array result through one object. The scripting shell and network
 * objects then show a lookup that returns another object and a server without a type name.
 */
#include "ole/automation/OLEObject.h"
#include "ole/automation/OLEObjectOperators.h"
#include "ole/OleTestSupport.h"

namespace {

using WineServers = OleTest;

TEST_F(WineServers, DictionaryAddsCountsFindsAndListsItsKeys) {
  RuntimeObject* dictionary = NewOLEObject();
  OLEObjectProgramIDConstructor(dictionary, Name("Scripting.Dictionary").Record());
  ASSERT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
  EXPECT_EQ(TextOf(OLEObjectTypeName(dictionary)), "IDictionary");
  VariantRef a(StringVariant("a")), b(StringVariant("b")), one(Int32ToVariant(1)), two(Int32ToVariant(2));
  // Params are one-based, so element 0 is a Nil that is not sent. Key and item stand in
  // declaration order; the call reverses them.
  ArrayObject* first = VariantArray({nullptr, a.get(), one.get()});
  ArrayObject* second = VariantArray({nullptr, b.get(), two.get()});
  OLEObjectInvokeWithParamsNoReturnValue(dictionary, Name("Add").Record(), first);
  OLEObjectInvokeWithParamsNoReturnValue(dictionary, Name("Add").Record(), second);
  VariantRef count(OLEObjectPropertyGetter(dictionary, Name("Count").Record()));
  EXPECT_EQ(Describe(count.get()), "Int32 2");
  ArrayObject* key = VariantArray({nullptr, b.get()});
  // Item is a property with an argument. A call reaches it because one that wants a result also
  // asks for DISPATCH_PROPERTYGET.
  VariantRef item(OLEObjectInvokeWithParams(dictionary, Name("Item").Record(), key));
  EXPECT_EQ(Describe(item.get()), "Int32 2");
  VariantRef keys(OLEObjectInvoke(dictionary, Name("Keys").Record()));
  auto* list = reinterpret_cast<ArrayObject*>(keys.get());
  // These two checks assert, because the element reads below need an array with two entries.
  ASSERT_TRUE(VariantIsArray(keys.get()));
  ASSERT_EQ(RuntimeUBound(list), 1);
  EXPECT_EQ(Describe(ElementOf(list, 0)) + "," + Describe(ElementOf(list, 1)), "String a,String b");
  EXPECT_EQ(LastRaisedException().count, 0u);

  // A second Add of a key is the server's exception, without a description.
  OLEObjectInvokeWithParamsNoReturnValue(dictionary, Name("Add").Record(), first);
  EXPECT_EQ(RaisedNumber(), static_cast<int32_t>(DISP_E_EXCEPTION));
  EXPECT_EQ(RaisedMessage(), "Exception, (failed on \"Add\")");
  for (ArrayObject* array : {first, second, key}) RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(array));
  RuntimeUnlockObject(dictionary);
}

TEST_F(WineServers, LookupsChainThroughReturnedObjects) {
  RuntimeObject* shell = NewOLEObject();
  OLEObjectProgramIDConstructor(shell, Name("WScript.Shell").Record());
  ASSERT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
  ArrayObject* none = VariantArray({});
  RuntimeObject* environment = OLEObjectOperatorLookup(shell, Name("Environment").Record(), none);
  ASSERT_NE(OLEObjectFieldsOf(environment), nullptr);
  // The answer is an object, so the lookup gives an OLEObject with a server of its own and not a
  // value holder.
  EXPECT_FALSE(OLEObjectFieldsOf(environment)->holdsValue);
  EXPECT_NE(OLEObjectGetHandle(environment), nullptr);
  RuntimeUnlockObject(environment);
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(none));
  RuntimeUnlockObject(shell);

  RuntimeObject* network = NewOLEObject();
  OLEObjectProgramIDConstructor(network, Name("WScript.Network").Record());
  ASSERT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
  EXPECT_EQ(TextOf(OLEObjectTypeName(network)), "");
  RuntimeUnlockObject(network);
}

}  // namespace
