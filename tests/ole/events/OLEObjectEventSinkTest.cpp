/*
 * Checks how an OLE object receives a COM server's events and passes them to the runtime's event
 * handler. Attach gives the TestServer its connection points and builds the object on it, Fire
 * sends an event from the server, and Handler records the call in gSeen and can answer it, write
 * to the arguments or release the object. gSeen and gEventHandler are globals, so SetUp sets both
 * anew before each test. Several tests end on the server's reference count, where 1 means that the
 * object no longer holds it.
 */
#include "ole/events/OLEObjectEventSink.h"

#include "ole/OleTestSupport.h"
#include "ole/server/TestServer.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

// What the last EventTriggered saw, and what the handler does.
struct Seen {
  int calls = 0;
  std::string name;
  std::string arguments;  // "UBound: element 0, element 1, ..."
  Variant answer = nullptr;
  bool setFirstTrue = false;
  bool dropObject = false;
} gSeen;

// The upper bound is the last index, and element 0 stays Nil: an event without arguments is
// recorded as "0: Nil".
RuntimeObject* Handler(RuntimeObject* object, StringRecord* name, ArrayObject* arguments) {
  ++gSeen.calls;
  MORVstring text(name);
  gSeen.name.assign(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
  int32_t upper = RuntimeUBound(arguments);
  gSeen.arguments = std::to_string(upper) + ":";
  for (int32_t i = 0; i <= upper; ++i) gSeen.arguments += " " + Describe(ElementOf(arguments, i));
  if (gSeen.setFirstTrue) {
    Variant yes = BooleanToVariant(1);
    RuntimeDirectWriteObjectArray(arguments, 1, reinterpret_cast<uint32_t>(yes));
    // The element is read back after the handler has returned, so the array's own reference has to
    // keep the value alive.
    RuntimeUnlockObject(yes);
  }
  if (gSeen.dropObject) RuntimeUnlockObject(object);
  // The caller gets a reference of its own; the test keeps the one it holds on the answer.
  RuntimeLockObject(gSeen.answer);
  return gSeen.answer;
}

class OLEObjectEvents : public OleTest {
 protected:
  void SetUp() override {
    OleTest::SetUp();
    gSeen = Seen();
    gEventHandler = Handler;
    server_.typeInfo = MakeTestTypeInfo(L"_TestServer");
    ASSERT_NE(server_.typeInfo, nullptr);
  }
  // Runs before server_ is destroyed, so the object can still let go of it. Tests that give up the
  // object themselves set object_ to null, or it would be released twice.
  void TearDown() override { RuntimeUnlockObject(object_); }
  void Attach(const std::vector<bool>& points) {
    // Has to come first: the constructor does the connecting, and the sink is expected right after
    // it.
    server_.SetConnectionPoints(points);
    object_ = NewOLEObject();
    OLEObjectIDispatchConstructor(object_, &server_);
  }
  HRESULT Fire(DISPID id, std::vector<VARIANT> args = {}, VARIANT* result = nullptr) {
    return server_.Fire(id, args, result);
  }

  TestServer server_;
  RuntimeObject* object_ = nullptr;
};

TEST_F(OLEObjectEvents, ConnectToTheFirstPointThatAccepts) {
  Attach({false, true, true});
  EXPECT_NE(server_.Sink(), nullptr);
  Fire(1);
  EXPECT_EQ(gSeen.calls, 1);
  EXPECT_EQ(gSeen.name, "Ping");
  EXPECT_EQ(gSeen.arguments, "0: Nil");

  TestServer refusing;
  refusing.typeInfo = MakeTestTypeInfo(L"_TestServer");
  // One hundred refusals come before the point that would accept, and the object is expected to
  // have given up by then, with no sink and no reference left behind.
  std::vector<bool> points(100, false);
  points.push_back(true);
  refusing.SetConnectionPoints(points);
  RuntimeObject* other = NewOLEObject();
  OLEObjectIDispatchConstructor(other, &refusing);
  EXPECT_EQ(refusing.Sink(), nullptr);
  RuntimeUnlockObject(other);
  EXPECT_EQ(refusing.References(), 1u);
}

TEST_F(OLEObjectEvents, StockDispatchIdsHaveTheirNames) {
  Attach({true});
  Fire(-607);
  EXPECT_EQ(gSeen.name, "MouseUp");
  Fire(-600);
  EXPECT_EQ(gSeen.name, "Click");
  Fire(-613);
  Fire(77);  // not in the event interface
  EXPECT_EQ(gSeen.calls, 2);
}

// The first declared argument (the last slot) is element 1; the handler's
// answer and what it leaves in the array go back to the server.
TEST_F(OLEObjectEvents, ArgumentsResultsAndWritesGoBack) {
  Attach({true});
  VARIANT_BOOL flag = VARIANT_FALSE;
  std::vector<VARIANT> args(3);
  for (VARIANT& arg : args) VariantInit(&arg);
  // Slots run backwards: slot 2, the flag, is element 1, slot 1 is element 2, and slot 0, the
  // number 3, is element 3.
  args[0].vt = VT_I4, args[0].lVal = 3;
  args[1].vt = VT_BSTR, args[1].bstrVal = SysAllocString(L"b");
  args[2].vt = VT_BYREF | VT_BOOL, args[2].pboolVal = &flag;
  VariantRef nine(Int32ToVariant(9));
  gSeen.answer = nine.get();
  gSeen.setFirstTrue = true;
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(Fire(2, args, &result), S_OK);
  EXPECT_EQ(gSeen.name, "Changed");
  EXPECT_EQ(gSeen.arguments, "3: Nil Boolean 0 String b Int32 3");
  EXPECT_EQ(flag, VARIANT_TRUE);
  // The leading 3 is VT_I4, the type of the result, and 9 is its value.
  EXPECT_EQ(Describe(result), "3 9");
  SysFreeString(args[1].bstrVal);

  // A Nil answer leaves the result alone.
  gSeen.answer = nullptr;
  gSeen.setFirstTrue = false;
  Fire(1, {}, &result);
  EXPECT_EQ(Describe(result), "3 9");
}

TEST_F(OLEObjectEvents, BoundStringsAreReplacedAndFreed) {
  Attach({true});
  BSTR text = SysAllocString(L"old");
  VARIANT inner;
  VariantInit(&inner);
  inner.vt = VT_BSTR;
  inner.bstrVal = SysAllocString(L"inner");
  std::vector<VARIANT> args(2);
  // Slot 0 is element 2 and so receives "second"; slot 1 is element 1 and receives "first".
  args[0].vt = VT_BYREF | VT_VARIANT, args[0].pvarVal = &inner;
  args[1].vt = VT_BYREF | VT_BSTR, args[1].pbstrVal = &text;
  gEventHandler = [](RuntimeObject*, StringRecord*, ArrayObject* arguments) -> RuntimeObject* {
    for (int32_t i : {1, 2}) {
      Variant fresh = StringVariant(i == 1 ? "first" : "second").release();
      RuntimeDirectWriteObjectArray(arguments, i, reinterpret_cast<uint32_t>(fresh));
      RuntimeUnlockObject(fresh);
    }
    return nullptr;
  };
  Fire(2, args);
  EXPECT_STREQ(text, L"first");
  EXPECT_EQ(inner.vt, VT_BSTR);
  EXPECT_STREQ(inner.bstrVal, L"second");
  // By now text points to the replacement; the string it held at first was the sink's to free.
  SysFreeString(text);
  VariantClear(&inner);
}

// What a server hands over is not trusted: a count without arguments, more
// named arguments than all, by-reference arguments without a target.
TEST_F(OLEObjectEvents, MalformedParamsFireWithoutWhatTheyLack) {
  Attach({true});
  IDispatch* sink = server_.Sink();
  // Three arguments and five names are claimed with both pointers null; the handler is to see an
  // array with element 0 alone.
  DISPPARAMS counted = {nullptr, nullptr, 3, 5};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &counted, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gSeen.arguments, "0: Nil");
  VARIANT nothing[2];
  nothing[0].vt = VT_BYREF | VT_BSTR, nothing[0].pbstrVal = nullptr;
  nothing[1].vt = VT_BYREF | VT_VARIANT, nothing[1].pvarVal = nullptr;
  gSeen.setFirstTrue = true;
  DISPPARAMS empty = {nothing, nullptr, 2, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &empty, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gSeen.arguments, "2: Nil Nil Nil");
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gSeen.calls, 3);
}

TEST_F(OLEObjectEvents, TheServerIsLetGoWithItsObject) {
  Attach({true});
  ASSERT_NE(server_.Sink(), nullptr);
  RuntimeUnlockObject(object_);
  object_ = nullptr;
  EXPECT_EQ(server_.Sink(), nullptr);
  EXPECT_EQ(server_.References(), 1u);
}

TEST_F(OLEObjectEvents, AHandlerMayDropItsObject) {
  Attach({true});
  gSeen.dropObject = true;
  RuntimeObject* object = object_;
  // The handler releases the test's reference during the event, so TearDown must not do it again.
  object_ = nullptr;
  (void)object;
  EXPECT_EQ(Fire(1), S_OK);
  EXPECT_EQ(gSeen.calls, 1);
  EXPECT_EQ(server_.Sink(), nullptr);
  EXPECT_EQ(server_.References(), 1u);
}

}  // namespace
