#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TestClasses.h"
#include "core/exceptions/ExceptionData.h"
#include "core/loader/ImageLoaderWindows.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "core/exceptions/StackFrame.h"
#include "core/exceptions/StackWalk.h"
#include "strings/text/TextConversion.h"
#include "support/AssertionWatcher.h"
#include "values/arrays/RuntimeArray.h"

namespace {

RuntimeObject* gRaised = nullptr;
int gUnhandledCount = 0;

void KeepRaised(RuntimeObject* exception) {
  RuntimeLockObject(exception);
  RuntimeUnlockObject(gRaised);
  gRaised = exception;
}

void CountUnhandled(RuntimeObject*) { ++gUnhandledCount; }

std::string Bytes(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

std::string MessageOf(RuntimeObject* exception) {
  return Bytes(MORVstring::Adopt(RuntimeExceptionMessageGetter(exception)));
}

std::string ReasonOf(RuntimeObject* exception) {
  return Bytes(StringFromText(Text::Adopt(RuntimeExceptionReasonGetter(exception))));
}

// Keeps the last raised exception and counts what reaches the unhandled hook.
class Raising : public testing::Test {
 protected:
  void SetUp() override {
    SetExceptionRaisedHook(KeepRaised);
    SetUnhandledExceptionHook(CountUnhandled);
    gUnhandledCount = 0;
  }
  void TearDown() override {
    SetExceptionRaisedHook(nullptr);
    SetUnhandledExceptionHook(ReportUnhandledToStandardError);
    RuntimeUnlockObject(gRaised);
    gRaised = nullptr;
  }
  static RuntimeObject* NewException(GlueDecl* decl = &gRuntimeExceptionDecl) {
    return NewExceptionObject(decl);
  }
};

TEST_F(Raising, EveryRaiseReachesTheUnhandledHookAndReturns) {
  RaiseNilObjectException();
  ASSERT_NE(gRaised, nullptr);
  EXPECT_STREQ(gRaised->classPtr->name, "NilObjectException");
  EXPECT_EQ(RuntimeExceptionErrorNumberGetter(gRaised), 0);
  EXPECT_EQ(RuntimeExceptionMessageGetter(gRaised), nullptr) << "no message and no reason";
  EXPECT_EQ(gUnhandledCount, 1);
  EXPECT_EQ(gRaised->refCount, 1) << "the raiser dropped its reference";
}

TEST_F(Raising, NilIsNeitherRaisedNorReraisedNorUnhandled) {
  ClearLastRaisedException();
  RuntimeRaiseException(nullptr);
  RuntimeReraiseException(nullptr);
  RuntimeUnhandledException(nullptr);
  EXPECT_EQ(LastRaisedException().count, 0u);
  EXPECT_EQ(gUnhandledCount, 0);
}

TEST_F(Raising, NamedRaiseCarriesNumberAndMessage) {
  RaiseExceptionNamed("typemismatchexception", 7, "bad \xC3\xA9");
  ASSERT_NE(gRaised, nullptr);
  EXPECT_STREQ(gRaised->classPtr->name, "TypeMismatchException");
  EXPECT_TRUE(IsExceptionObject(gRaised));
  EXPECT_EQ(RuntimeExceptionErrorNumberGetter(gRaised), 7);
  EXPECT_EQ(MessageOf(gRaised), "bad \xC3\xA9");
  EXPECT_STREQ(LastRaisedException().message, "bad \xC3\xA9");
}

TEST_F(Raising, UnknownClassNameIsReportedAndRaisedAsRuntimeException) {
  AssertionWatcher watcher;
  RaiseExceptionNamed("NoSuchException", 1, "m");
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("no exception class NoSuchException"), std::string::npos);
  EXPECT_STREQ(gRaised->classPtr->name, "RuntimeException");
}

TEST_F(Raising, FunctionNotFoundNamesTheFunctionAndLibrary) {
  RuntimeRaiseFunctionNotFoundException("OpenThing", "thing.dll");
  EXPECT_STREQ(gRaised->classPtr->name, "FunctionNotFoundException");
  EXPECT_EQ(MessageOf(gRaised), "Could not load OpenThing from thing.dll.");
  RuntimeRaiseFunctionNotFoundException("Bad\xFF", "x.dll");
  EXPECT_EQ(MessageOf(gRaised), "Could not load Bad\xEF\xBF\xBD from x.dll.")
      << "names from outside are decoded lossily";
}

TEST_F(Raising, FailedCastsExplainThemselves) {
  TestClasses classes;
  RuntimeClass* iface = classes.MakeInterface("Drawable");
  RuntimeObject* object = TestClasses::New(classes.Make("Shape"));
  EXPECT_EQ(RuntimeCheckCast(object, classes.Make("Window")), nullptr);
  EXPECT_EQ(ReasonOf(gRaised), "Shape cannot be cast to Window");
  EXPECT_EQ(RuntimeLookupInterfaceVtable(object, iface), nullptr);
  EXPECT_EQ(MessageOf(gRaised), "Shape does not implement the Drawable interface");
  RuntimeUnlockObject(object);
}

TEST_F(Raising, MessageAndReasonDeriveFromEachOther) {
  RuntimeObject* e = NewException();
  MORVstring abc("abc", kEncodingASCII);
  RuntimeExceptionMessageSetter(e, abc.Record());
  EXPECT_EQ(ReasonOf(e), "abc");
  RuntimeExceptionReasonSetter(e, Text::FromUtf8("r\xC3\xA9").Buffer());
  EXPECT_EQ(MessageOf(e), "r\xC3\xA9") << "setting the reason clears the message";
  RuntimeExceptionMessageSetter(e, MORVstring("m", kEncodingASCII).Record());
  EXPECT_EQ(ReasonOf(e), "m") << "setting the message clears the reason";
  RuntimeUnlockObject(e);
}

TEST_F(Raising, UndecodableMessageGivesTheUndeterminedReason) {
  RuntimeObject* e = NewException();
  MORVstring unknown = MORVstring::FromBytes("abc", 3, kEncodingBareCodePage | 1);
  RuntimeExceptionMessageSetter(e, unknown.Record());
  EXPECT_EQ(ReasonOf(e), "Reason could not be determined.");
  RuntimeUnlockObject(e);
}

TEST_F(Raising, AccessorsOfNilRaiseNilObjectException) {
  EXPECT_EQ(RuntimeExceptionErrorNumberGetter(nullptr), 0);
  ASSERT_NE(gRaised, nullptr);
  EXPECT_STREQ(gRaised->classPtr->name, "NilObjectException");
}

TEST_F(Raising, WithoutUnhandledHookTheRaiseIsReportedAndStillReturns) {
  SetUnhandledExceptionHook(nullptr);
  AssertionWatcher watcher;
  RaiseOutOfBoundsException();
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: 0"), std::string::npos);
}

volatile int gAfterRaise = 0;

// Stands for a function of the compiled program that raises.
__attribute__((noinline)) void ImageFunction(RuntimeObject* e) {
  RuntimeRaiseException(e);
  gAfterRaise = gAfterRaise + 1;  // keeps the call a call, not a jump
}

// One symbol, "ImageFunction", at the start of a code section covering it.
class RaiseInImage : public Raising {
 protected:
  void SetUp() override {
    Raising::SetUp();
    ImageSection code{reinterpret_cast<uint8_t*>(&ImageFunction), 256, 0};
    ImageSection symbols{symbols_, sizeof symbols_, 0};
    TheLoader()->SetSections(code, {}, {}, symbols, {}, {});
  }
  void TearDown() override {
    TheLoader()->SetSections({}, {}, {}, {}, {}, {});
    Raising::TearDown();
  }
  uint8_t symbols_[4 + 8 + 14] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'I', 'm', 'a', 'g', 'e',
                                  'F', 'u', 'n', 'c', 't', 'i', 'o', 'n', 0};
};

TEST_F(RaiseInImage, StackNamesTheImageFunctionThatCalledTheRaise) {
  RuntimeObject* e = NewException();
  ImageFunction(e);
  const CallStackVector& stack = ExceptionDataOf(e)->callStack;
  ASSERT_GE(stack.count, 2u);
  const char* name;
  uint32_t offset;
  ASSERT_TRUE(LookupCodeSymbol(stack.items[0], &name, &offset));
  EXPECT_STREQ(name, "ImageFunction");
  EXPECT_GT(offset, 0u);
  EXPECT_FALSE(LookupCodeSymbol(stack.items[1], &name, &offset)) << "the test body is no image code";
  RuntimeUnlockObject(e);
}

TEST_F(RaiseInImage, ASecondRaiseRecordsOnlyTheNewStack) {
  RuntimeObject* e = NewException();
  ImageFunction(e);
  const CallStackVector& stack = ExceptionDataOf(e)->callStack;
  std::vector<uint32_t> first(stack.items, stack.items + stack.count);
  RuntimeRaiseException(e);
  std::vector<uint32_t> second(stack.items, stack.items + stack.count);
  ASSERT_EQ(second.size(), first.size() - 1);
  const char* name;
  uint32_t offset;
  EXPECT_FALSE(LookupCodeSymbol(second[0], &name, &offset)) << "raised from the test body";
  EXPECT_TRUE(std::equal(second.begin() + 1, second.end(), first.begin() + 2));
  RuntimeReraiseException(e);
  EXPECT_EQ(stack.count, second.size()) << "a re-raise keeps the stack";
  RuntimeUnlockObject(e);
}

// The program's own classes, with two fields of their own, made once and
// bound once for the whole process.
RuntimeClass* ProgramClass(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + 8;
  return cls;
}

struct ProgramClasses {
  RuntimeClass* root = ProgramClass("RUNTIMEEXCEPTION", nullptr);
  RuntimeClass* nil = ProgramClass("NilObjectException", root);
  RuntimeClass* frame = ProgramClass("Pelm.Core.StackFrame", nullptr);
  ProgramClasses() { BindGlueDeclarations(); }
};

const ProgramClasses& Bound() {
  static ProgramClasses classes;
  return classes;
}

TEST_F(Raising, BoundProgramClassesCarryTheExceptionDataPastTheirFields) {
  RuntimeClass* nil = Bound().nil;
  RaiseNilObjectException();
  ASSERT_EQ(gRaised->classPtr, nil);
  EXPECT_EQ(reinterpret_cast<char*>(ExceptionDataOf(gRaised)) - reinterpret_cast<char*>(gRaised),
            ptrdiff_t(sizeof(RuntimeObject) + 8));
  TestClasses late;
  late.Make("TypeMismatchException");
  BindGlueDeclarations();
  EXPECT_EQ(FindGlueDeclNamed("TypeMismatchException")->mClassPtr, nullptr)
      << "only the first binding does anything";
}

template <typename Element>
Element ElementAt(ArrayObject* array, int i) {
  return static_cast<Element*>(array->data)[i];
}

TEST_F(RaiseInImage, StackViewsNameImageAddressesOnly) {
  Bound();
  RuntimeObject* e = NewException();
  ImageFunction(e);
  const CallStackVector& stack = ExceptionDataOf(e)->callStack;
  ArrayObject* names = RuntimeExceptionStack(e);
  ASSERT_EQ(RuntimeUBound(names), int32_t(stack.count) - 1);
  EXPECT_EQ(Bytes(MORVstring(ElementAt<StringRecord*>(names, 0))), "ImageFunction");
  EXPECT_EQ(ElementAt<StringRecord*>(names, 1), nullptr);
  ArrayObject* frames = RuntimeException_CallStack(e);
  ASSERT_EQ(RuntimeUBound(frames), int32_t(stack.count) - 1);
  RuntimeObject* inner = ElementAt<RuntimeObject*>(frames, 0);
  RuntimeObject* outer = ElementAt<RuntimeObject*>(frames, 1);
  EXPECT_EQ(StackFrame_Address(outer), stack.items[1]);
  EXPECT_EQ(StackFrame_Name(outer), nullptr);
  Text name = Text::Adopt(StackFrame_Name(inner));
  EXPECT_EQ(Bytes(StringFromText(name)), "ImageFunction");
  RuntimeUnlockObject(&names->header);
  RuntimeUnlockObject(&frames->header);
  RuntimeUnlockObject(e);
}

TEST_F(Raising, AnExceptionNeverRaisedHasEmptyStackViews) {
  Bound();
  RuntimeObject* e = NewException();
  for (ArrayObject* array : {RuntimeExceptionStack(e), RuntimeException_CallStack(e)}) {
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(RuntimeUBound(array), -1);
    RuntimeUnlockObject(&array->header);
  }
  RuntimeUnlockObject(e);
}

}  // namespace
