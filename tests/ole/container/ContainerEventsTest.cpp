/*
 * Fires events from a test control into the sink that an OLEContainer connects, and checks what
 * the EventTriggered handler gets and what returns to the control. Connection points are chosen
 * before OpenHost, which makes the container subscribe; Fire or Clicked then sends an event. The
 * handler is swapped through TheContainerScript, and the default one writes its arguments to
 * gArguments. The handler sees the arguments in declaration order from element 1, with Nil in
 * element 0, while DISPPARAMS holds them last first.
 */
#include "app/views/WindowAccessors.h"
#include "ole/container/ContainerTestSupport.h"
#include "ole/container/OLEContainer.h"
#include "support/CaseName.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

constexpr char kOtherEventsText[] = "{5F1C8A31-2D7E-4B6A-9E11-3A507C214404}";
constexpr char kTestEventsText[] = "{5F1C8A31-2D7E-4B6A-9E11-3A507C214401}";

// What the last EventTriggered got: "UBound: element 0, element 1, ...".
std::string gArguments;

// An event without arguments still passes an array with its Nil element 0, so it is recorded as
// "0: Nil". Returning null gives the event no result.
Variant Record(RuntimeObject*, StringRecord*, ArrayObject* parameters) {
  int32_t upper = RuntimeUBound(parameters);
  gArguments = std::to_string(upper) + ":";
  for (int32_t i = 0; i <= upper; ++i) gArguments += " " + Describe(ElementOf(parameters, i));
  return nullptr;
}

// Takes over the caller's reference, which is unlocked once the array has the value; callers pass
// newly made Variants and must not use them afterwards. The cast requires 32-bit pointers.
void Put(ArrayObject* parameters, int32_t index, Variant value) {
  RuntimeDirectWriteObjectArray(parameters, index, reinterpret_cast<uint32_t>(value));
  RuntimeUnlockObject(value);
}

VARIANT Int32Argument(int32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return argument;
}

class ContainerEvents : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    gArguments.clear();
    // A test may put its own handler here, before or after the window opens, since it is looked up
    // when an event fires.
    TheContainerScript().eventTriggered = Record;
  }
  HRESULT Fire(DISPID id, std::vector<VARIANT> args = {}, VARIANT* result = nullptr) {
    return control_.Fire(id, args, result);
  }
  // Taking the lines empties that log, so each call reports the events since the last one. It is
  // separate from the log TakeLog returns, where the control writes its own steps; reading one
  // leaves the other.
  std::string Events() {
    std::string text;
    for (const std::string& line : TakeLogLines())
      if (line.find("EventTriggered") != std::string::npos) text += line + "\n";
    return text;
  }
  void Subscribe(const char* text) {
    OLEContainerSubscribe(host_, MORVstring(text, kEncodingASCII).Record());
  }
};

TEST_F(ContainerEvents, TheFirstPointThatAcceptsIsTaken) {
  // The first point refuses, the second accepts and gets the sink, and the third is not even
  // asked.
  control_.points.Set({false, true, true}, kTestEventsIid);
  OpenHost();
  const auto& points = control_.points.All();
  EXPECT_EQ(points[0]->sink, nullptr);
  EXPECT_NE(points[1]->sink, nullptr);
  EXPECT_EQ(points[2]->advises, 0);
  Fire(1);
  EXPECT_EQ(Events(), "Host EventTriggered Ping\n");
  EXPECT_EQ(gArguments, "0: Nil");
}

// Subscribing ends the current subscription first; names then come from
// the new interface.
TEST_F(ContainerEvents, ASubscriptionReplacesTheCurrentOne) {
  // DISPID 1 is Ping on the first interface and Pong on the second, so the name in the log tells
  // which one the container is using.
  control_.points.Set({true}, kTestEventsIid);
  control_.points.Add(true, kOtherTestEventsIid);
  OpenHost();
  Fire(1);
  EXPECT_EQ(Events(), "Host EventTriggered Ping\n");
  Subscribe(kOtherEventsText);
  const auto& points = control_.points.All();
  EXPECT_EQ(points[0]->unadvises, 1);
  EXPECT_NE(points[1]->sink, nullptr);
  Fire(1);
  EXPECT_EQ(Events(), "Host EventTriggered Pong\n");
  Subscribe(kTestEventsText);
  Fire(1);
  EXPECT_EQ(Events(), "Host EventTriggered Ping\n");
}

// One way to end a subscription. Subscribe drops the current connection even when its text leads
// to no new one, so each row must leave the control without a sink.
struct EndingCase {
  const char* name;
  bool subscribe;  // else Unsubscribe
  const char* text;
};

class SubscriptionEnd : public ContainerEvents, public testing::WithParamInterface<EndingCase> {};

TEST_P(SubscriptionEnd, LeavesNoSubscription) {
  OpenHost();
  ASSERT_NE(control_.Sink(), nullptr);
  if (GetParam().subscribe)
    Subscribe(GetParam().text);
  else
    OLEContainerUnsubscribe(host_, MORVstring(GetParam().text, kEncodingASCII).Record());
  EXPECT_EQ(control_.Sink(), nullptr);
  EXPECT_EQ(control_.points.All()[0]->unadvises, 1);
  // The failure comes from the control, which has no sink left to call.
  EXPECT_EQ(Fire(1), E_FAIL);
  EXPECT_EQ(Events(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SubscriptionEnd,
                         testing::Values(EndingCase{"EmptyText", true, ""},
                                         EndingCase{"NotAnIdentifier", true, "{nonsense}"},
                                         EndingCase{"PointTheControlLacks", true, "{5F1C8A31-2D7E-4B6A-9E11-3A507C214499}"},
                                         EndingCase{"UnsubscribeWhateverTheText", false, "anything"}),
                         CaseName());

TEST_F(ContainerEvents, StockEventsAreNamedAndOtherNegativeOnesDropped) {
  OpenHost();
  // The first four ids have stock names. -613 and -1 are negative ids without one and fire
  // nothing, and neither does the positive 77.
  for (DISPID id : {-607, -606, -600, -612, -613, -1, 77}) Fire(id);
  EXPECT_EQ(Events(),
            "Host EventTriggered MouseUp\nHost EventTriggered MouseMove\nHost EventTriggered Click\n"
            "Host EventTriggered TopToBottom\n");
}

// A click fires Changed(x, "click", ByRef counter): the first declared
// argument is element 1; the handler's value goes back into the counter.
TEST_F(ContainerEvents, ArgumentsArriveInDeclarationOrderAndByRefValuesGoBack) {
  TheContainerScript().eventTriggered = [](RuntimeObject* control, StringRecord* name, ArrayObject* parameters) {
    Record(control, name, parameters);
    // Element 3 is the counter, passed by reference, so 42 replaces the 1 it arrived with.
    Put(parameters, 3, Int32ToVariant(42));
    Put(parameters, 1, Int32ToVariant(-5));  // by value: nothing goes back
    return Int32ToVariant(7);
  };
  OpenHost();
  TakeLog();
  control_.Clicked(12, 3);
  EXPECT_EQ(Events(), "Host EventTriggered Changed\n");
  // UBound 3 stands for three arguments after the Nil: 12 comes from Clicked, then the text, then
  // the counter as it was before the handler changed it.
  EXPECT_EQ(gArguments, "3: Nil Int32 12 String click Int32 1");
  EXPECT_EQ(TakeLog(), "Changed answered 3 counter 42\n");
}

struct WriteBackCase {
  const char* name;
  VARTYPE type;      // the by-reference target's type
  bool inVariant;    // VT_BYREF|VT_VARIANT holding a value of that type
  const char* after;  // the target as Describe shows it
};

class ByReferenceWriteBack : public ContainerEvents, public testing::WithParamInterface<WriteBackCase> {};

// The handler sets the argument to the Double 3.75 (or the String "new").
TEST_P(ByReferenceWriteBack, WritesTheBaseType) {
  const WriteBackCase& c = GetParam();
  TheContainerScript().eventTriggered = [](RuntimeObject*, StringRecord*, ArrayObject* parameters) -> Variant {
    // The handler picks its answer by the type it received: the VT_BSTR row arrives as a String
    // and gets a String, the others get the Double.
    bool text = VarType(ElementOf(parameters, 1)) == kVarString;
    Put(parameters, 1, text ? StringVariant("new").release() : DoubleToVariant(3.75));
    return nullptr;
  };
  OpenHost();
  VARIANT value;
  VariantInit(&value);
  value.vt = c.type;
  if (c.type == VT_BSTR) value.bstrVal = SysAllocString(L"old");
  if (c.type == VT_I2) value.iVal = 1;
  VARIANT argument;
  VariantInit(&argument);
  if (c.inVariant) {
    // Here the pointer leads to a whole VARIANT with its own type, which the write-back has to
    // keep: a Short must not turn into a Double.
    argument.vt = VT_BYREF | VT_VARIANT;
    argument.pvarVal = &value;
  } else {
    argument.vt = VT_BYREF | c.type;
    // The members of a VARIANT's union share one address, so a pointer to llVal serves for
    // whichever type the row names.
    argument.byref = &value.llVal;
  }
  Fire(1, {argument});
  EXPECT_EQ(Describe(value), c.after);
  VariantClear(&value);
}

// The Double 3.75 loses its fraction in the integer targets, stays whole in Single and Double, and
// becomes -1 in a Boolean because it is not zero. Currency and Date targets are not written at
// all.
INSTANTIATE_TEST_SUITE_P(Table, ByReferenceWriteBack,
                         testing::Values(WriteBackCase{"Short", VT_I2, false, "2 3"},
                                         WriteBackCase{"ShortInVariantStaysShort", VT_I2, true, "2 3"},
                                         WriteBackCase{"Long", VT_I4, false, "3 3"},
                                         WriteBackCase{"Single", VT_R4, false, "4 3.75"},
                                         WriteBackCase{"Double", VT_R8, true, "5 3.75"},
                                         WriteBackCase{"Boolean", VT_BOOL, false, "11 -1"},
                                         WriteBackCase{"StringReplacesTheOldOne", VT_BSTR, false, "8 new"},
                                         WriteBackCase{"CurrencyIsLeft", VT_CY, false, "6 0"},
                                         WriteBackCase{"DateIsLeft", VT_DATE, true, "7 0"}),
                         CaseName());

// A by-reference object gets the OLEObject's server; the one it held is let go.
TEST_F(ContainerEvents, AnObjectGoesBackAsItsServer) {
  // Static, so that the handler can reach it without a capture.
  static TestServer replacement;
  TheContainerScript().eventTriggered = [](RuntimeObject*, StringRecord*, ArrayObject* parameters) -> Variant {
    RuntimeObject* object = NewOLEObject();
    OLEObjectIDispatchConstructor(object, &replacement);
    Put(parameters, 1, object);
    return nullptr;
  };
  OpenHost();
  TestServer original;
  IDispatch* target = &original;
  // The by-reference slot owns a reference to the object it holds, and the write-back releases it:
  // original goes from 2 back to 1.
  original.AddRef();
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BYREF | VT_DISPATCH;
  argument.ppdispVal = &target;
  ULONG before = replacement.References();
  Fire(1, {argument});
  EXPECT_EQ(target, static_cast<IDispatch*>(&replacement));
  EXPECT_EQ(original.References(), 1u);
  // The one added reference belongs to target. The OLEObject made by the handler held another,
  // which is gone with the event's parameters.
  EXPECT_EQ(replacement.References(), before + 1);
  target->Release();
}

// What a control hands over is not trusted.
TEST_F(ContainerEvents, MalformedParametersFireWithoutWhatTheyLack) {
  OpenHost();
  IDispatch* sink = control_.Sink();
  // Three arguments are announced but there is no array to read, so the event fires as if it had
  // none.
  DISPPARAMS counted = {nullptr, nullptr, 3, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &counted, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gArguments, "0: Nil");
  // The names do not reorder anything: 8 is named 0 and 9 is named 1, yet 9 arrives first because
  // the slots are read last first.
  VARIANT named[2] = {Int32Argument(8), Int32Argument(9)};
  DISPID names[2] = {0, 1};
  DISPPARAMS withNames = {named, names, 2, 2};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &withNames, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gArguments, "2: Nil Int32 9 Int32 8");
  VARIANT empty[3];
  // Null targets arrive as Nil, while the plain VT_BSTR with a null pointer arrives as an empty
  // String, null being a valid empty BSTR. Read last first, the String is element 1.
  empty[0].vt = VT_BYREF | VT_BSTR, empty[0].pbstrVal = nullptr;
  empty[1].vt = VT_BYREF | VT_VARIANT, empty[1].pvarVal = nullptr;
  VariantInit(&empty[2]);
  empty[2].vt = VT_BSTR, empty[2].bstrVal = nullptr;
  TheContainerScript().eventTriggered = [](RuntimeObject* control, StringRecord* name, ArrayObject* parameters) {
    Record(control, name, parameters);
    // Writes to all three elements, so the write-back meets both null targets and must pass them
    // over.
    for (int32_t i = 1; i <= 3; ++i) Put(parameters, i, Int32ToVariant(i));
    return nullptr;
  };
  DISPPARAMS pointers = {empty, nullptr, 3, 0};
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &pointers, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gArguments, "3: Nil String  Nil Nil");
  gArguments.clear();
  EXPECT_EQ(sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(gArguments, "0: Nil");
}

// A sink the control keeps past the end fires nothing: not while the
// control is closed, nor afterwards.
TEST_F(ContainerEvents, NothingFiresDuringOrAfterTheDestruction) {
  OpenHost();
  IDispatch* kept = control_.Sink();
  // The test's reference keeps the sink alive after the container has disconnected it; without it
  // the later Invoke would use a freed object.
  kept->AddRef();
  DISPPARAMS none = {};
  // Fires from inside the control's closing, when the container is only partly taken down.
  control_.onClose = [kept, &none] { kept->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr); };
  OLEContainerDestroyObject(host_);
  // The detached sink still answers S_OK, so a control that calls late sees no error, but no event
  // reaches the handler.
  EXPECT_EQ(kept->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Events(), "");
  // The callback refers to none and kept, which end with this test, so it is removed before they
  // do.
  control_.onClose = nullptr;
  // A count of 0 shows that the test held the last reference and the container kept none.
  EXPECT_EQ(kept->Release(), 0u);
}

// The handler closes the window: the event ends, the pane goes afterwards,
// and the control is let go.
TEST_F(ContainerEvents, AHandlerMayCloseTheWindow) {
  static RuntimeObject* gWindow;
  TheContainerScript().eventTriggered = [](RuntimeObject*, StringRecord*, ArrayObject* parameters) -> Variant {
    RuntimeCloseWindow(gWindow);
    // Runs after the window is closed: the parameters must outlive the close, and the value still
    // has to reach the counter.
    Put(parameters, 3, Int32ToVariant(5));
    return nullptr;
  };
  OpenHost();
  gWindow = window_;
  TakeLog();
  control_.Clicked(1, 1);
  // The control is closed and loses its site before its own Clicked gets the answer, and the 5
  // arrives all the same.
  EXPECT_EQ(TakeLog(), "Close 1\nSetClientSite null\nChanged answered 0 counter 5\n");
  // The test's own reference is what remains; the container has let go of the control.
  EXPECT_EQ(control_.References(), 1u);
  RuntimeUnlockObject(window_);
  // The reference was given up on the line above, so the member must not go on pointing to the
  // window.
  window_ = nullptr;
}

}  // namespace
