/*
 * Checks the frame through which exported methods reach their native implementation, the ErrorOr
 * cells that carry a value or an exception back, and the fields of ErrorException. A call goes
 * from the framework object to its glue data, from there to the implementation, and the ErrorOr it
 * answers is turned into a plain result or a raise. Reference counts are compared throughout,
 * since values and exceptions are shared between the cells, the raise and the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/exceptions/ExceptionData.h"
#include "pelm/PelmTestSupport.h"
#include "pelm/core/ErrorException.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/core/PelmFrame.h"
#include "support/AssertionWatcher.h"

namespace {

// A native data record whose implementation answers with a prepared result.
struct Answerer {
  RuntimeObject* failure = nullptr;
  int calls = 0;
  ErrorOr<Text> Text() {
    ++calls;
    // Inside this struct the name Text means the method, so the type has to be written with its
    // global scope.
    return failure ? ErrorOrFromError<::Text>(failure) : ErrorOrFromValue(TextOf("ok"));
  }
  ErrorOr<int64_t> Number() {
    ++calls;
    return failure ? ErrorOrFromError<int64_t>(failure) : ErrorOrFromValue<int64_t>(5);
  }
};
// FrameCall gets at the implementation through a pointer to this member, so any class can serve as
// long as its glue data is read with this layout. The pointer does not own the Answerer.
struct AnswererData {
  Answerer* imp;
};

const PelmClass kErrorException("pelm.Core.ErrorException");
const PelmClass kLocale("pelm.Core.Locale");

class Frame : public LayerTest {};

TEST_F(Frame, RaisesTheVeryExceptionTheImplementationMadeAndGivesTheZeroValue) {
  // The Locale only lends its class and its glue data, which is overwritten to point at the local
  // Answerer. The pointer is set back to null before the holder goes out of scope.
  LayerObject holder("pelm.Core.Locale");
  Answerer answerer;
  *GlueDataOf<AnswererData>(kLocale.Decl(), holder.Get()) = {&answerer};
  auto text = [&] {
    return FrameCall(kLocale, holder.Get(), &AnswererData::imp, [](Answerer& a) { return a.Text(); });
  };
  auto number = [&] {
    return FrameCall(kLocale, holder.Get(), &AnswererData::imp,
                     [](Answerer& a) { return a.Number(); });
  };
  EXPECT_EQ(Utf8Adopted(text()), "ok");
  EXPECT_EQ(number(), 5);
  ExpectNothingRaised();

  answerer.failure = NewReasonException(InvalidArgumentExceptionDecl(), "why");
  // The count before any raise is the baseline. Each failing call adds references for its result
  // and for the fixture, and ExpectRaised drops the fixture's, so the count must be back here at
  // the end.
  int32_t held = answerer.failure->refCount;
  EXPECT_EQ(text(), nullptr);
  EXPECT_EQ(Raised(), answerer.failure) << "not a copy or a wrapper";
  ExpectRaised("Pelm.Core.InvalidArgumentException", "why");
  EXPECT_EQ(number(), 0);
  EXPECT_EQ(Raised(), answerer.failure);
  ExpectRaised("Pelm.Core.InvalidArgumentException", "why");
  EXPECT_EQ(answerer.failure->refCount, held) << "each result dropped its reference";
  RuntimeUnlockObject(answerer.failure);
  *GlueDataOf<AnswererData>(kLocale.Decl(), holder.Get()) = {nullptr};
  EXPECT_EQ(number(), 0) << "no implementation: nothing to call";
  // Two successful and two failing calls make four. The call with a null implementation returned 0
  // without adding to them.
  EXPECT_EQ(answerer.calls, 4);
}

TEST_F(Frame, NilSelfIsReportedAndNothingIsCalled) {
  Answerer answerer;
  AssertionWatcher watcher;
  EXPECT_EQ(FrameCall(kLocale, nullptr, &AnswererData::imp, [](Answerer& a) { return a.Text(); }),
            nullptr);
  // An object of another class is treated like Nil: an assertion is reported, the zero value comes
  // back and no exception is raised. The two reports differ in the condition that failed.
  LayerObject other("pelm.Core.WeakRef");
  EXPECT_EQ(FrameCall(kLocale, other.Get(), &AnswererData::imp,
                      [](Answerer& a) { return a.Number(); }),
            0);
  EXPECT_EQ(answerer.calls, 0);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("Failure Condition: obj"), std::string::npos) << reports[0];
  EXPECT_NE(reports[1].find("RuntimeObjectIsa(obj, mClassPtr)"), std::string::npos) << reports[1];
  ExpectNothingRaised();
}

TEST_F(Frame, NilArgumentsRaiseNilObjectExceptionWithTheExportsReason) {
  int value = 0;
  // The argument is compared with null and not read, so the address of any variable will do.
  EXPECT_FALSE(FrameNilArgument(&value, "unused"));
  ExpectNothingRaised();
  EXPECT_TRUE(FrameNilArgument(nullptr, "The 'data' parameter cannot be Nil."));
  ExpectRaised("NilObjectException", "The 'data' parameter cannot be Nil.");
}

TEST_F(Frame, BuildersShareOrCopyWhatTheyHold) {
  RuntimeObject* exception = NewMessageException("message");
  ErrorOr<Text> failed = ErrorOrFromError<Text>(exception);
  ErrorOr<Text> copied = ErrorOrCopy(failed);
  // The three references are the test's own, the one in failed and the one in copied.
  EXPECT_EQ(exception->refCount, 3);
  EXPECT_EQ(*copied.ErrorSlot(), exception);
  EXPECT_EQ(ReasonOf(exception), "message");
  EXPECT_EQ(ExceptionDataOf(exception)->errorNumber, 0);
  Text value = TextOf("v");
  ErrorOr<Text> valid = ErrorOrFromValue(value);
  ErrorOr<Text> validCopy = ErrorOrCopy(valid);
  EXPECT_EQ(value.Buffer()->count, 3u) << "each cell holds a reference";
  // An error can move to a result of another value type, since only the exception is passed on and
  // it stays the same object.
  ErrorOr<int64_t> moved = ErrorOrPassError<int64_t>(failed);
  EXPECT_EQ(*moved.ErrorSlot(), exception);
  // A failure without an exception is still a failure: validity does not depend on the error slot
  // being filled.
  ErrorOr<Text> none = ErrorOrFromError<Text>(nullptr);
  EXPECT_FALSE(none.Valid());
  EXPECT_EQ(*none.ErrorSlot(), nullptr);
  RuntimeUnlockObject(exception);
}

class ErrorExceptionFields : public LayerTest {};

TEST_F(ErrorExceptionFields, FreshExceptionsAnswerNilAndTheirFieldsDieWithThem) {
  for (const char* name : {"pelm.Core.ErrorException", "Pelm.IO.IOException", "Pelm.Net.NetException"}) {
    RuntimeObject* e = NewExceptionObject(FindGlueDeclNamed(name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->classPtr, LayerClass(name));
    EXPECT_EQ(ErrorException_ErrorDomain(e), nullptr) << name;
    EXPECT_EQ(ErrorException_LocalizedReason(e), nullptr);
    EXPECT_EQ(ErrorException_UnderlyingError(e), nullptr);
    EXPECT_EQ(ErrorException_Handle(e), 0u);
    Text domain = TextOf("domain"), localized = TextOf("localized");
    RuntimeObject* underlying = NewMessageException("under");
    // The same class handle finds the fields in all three classes, so the derived exceptions share
    // the data of ErrorException.
    auto* data = FrameData<ErrorExceptionData>(kErrorException, e);
    // The fields are raw pointers that own a reference each. RetainGet supplies it for the Texts,
    // and the underlying exception is locked by hand below.
    data->errorDomain = domain.RetainGet();
    data->localizedReason = localized.RetainGet();
    data->underlyingError = underlying;
    RuntimeLockObject(underlying);
    EXPECT_EQ(Utf8Adopted(ErrorException_ErrorDomain(e)), "domain");
    EXPECT_EQ(Utf8Adopted(ErrorException_LocalizedReason(e)), "localized");
    RuntimeObject* read = ErrorException_UnderlyingError(e);
    EXPECT_EQ(read, underlying);
    // The getter returns a reference of its own, which has to be given back or the final count
    // would be 2.
    RuntimeUnlockObject(read);
    RuntimeUnlockObject(e);
    // Freeing the exception releases all three fields, so each count falls back to the one held by
    // this test.
    EXPECT_EQ(domain.Buffer()->count, 1u);
    EXPECT_EQ(localized.Buffer()->count, 1u);
    EXPECT_EQ(underlying->refCount, 1);
    RuntimeUnlockObject(underlying);
  }
}

}  // namespace
