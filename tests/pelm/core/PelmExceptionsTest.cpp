/*
 * Checks how framework exceptions are made and raised, and how a callable runs through the
 * exception helper. The raising tests read the process-wide record of the last exception, so it is
 * cleared before use. The helper is global too and is removed again at the end of its test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/text/TextConversion.h"

namespace {

std::string MessageOf(RuntimeObject* exception) {
  MORVstring message = MORVstring::Adopt(RuntimeExceptionMessageGetter(exception));
  return std::string(reinterpret_cast<const char*>(message.DataPtr()), message.ByteLength());
}

TEST(FrameworkException, ReasonReadsBackAsTheMessage) {
  ClearLastRaisedException();
  Text reason = Text::FromUtf8("abc");
  RaiseFrameworkException(BadDataExceptionDecl(), 12, reason);
  EXPECT_STREQ(LastRaisedException().className, "Pelm.Core.BadDataException");
  EXPECT_EQ(LastRaisedException().errorNumber, 12);
  EXPECT_STREQ(LastRaisedException().message, "abc");
  EXPECT_EQ(reason.Buffer()->count, 1u) << "the exception's reference went with it";
}

TEST(FrameworkException, NewLayerClassesDescendFromLogicException) {
  RuntimeObject* e = NewFrameworkException(InvalidArgumentExceptionDecl(), 0, Text::FromUtf8("r"));
  ASSERT_NE(e, nullptr);
  RuntimeClass* logic = ExceptionClassOf(LogicExceptionDecl());
  bool descends = false;
  // The class is not a direct match, so the chain of bases is walked up to its null end.
  for (RuntimeClass* cls = e->classPtr; cls; cls = cls->base) descends |= cls == logic;
  EXPECT_TRUE(descends);
  EXPECT_TRUE(IsExceptionObject(e));
  EXPECT_EQ(MessageOf(e), "r");
  RuntimeUnlockObject(e);
}

RuntimeObject* gHelperResult = nullptr;
int gCalls = 0;

void* CountCall(void*) {
  ++gCalls;
  return nullptr;
}

// Stands in for a real helper: it runs the callable and then reports whatever gHelperResult holds
// as the exception caught, with null for none.
RuntimeObject* CatchingHelper(void* (*callback)(void*), void* context) {
  callback(context);
  return gHelperResult;
}

TEST(ExceptionHelper, PassesTheCaughtExceptionOrNil) {
  // A pointer that is not null, and never followed, shows that the call itself writes Nil and does
  // not just leave the variable alone.
  RuntimeObject* caught = reinterpret_cast<RuntimeObject*>(1);
  gCalls = 0;
  CallThroughExceptionHelper(&caught, {CountCall, nullptr});
  EXPECT_EQ(caught, nullptr) << "without a helper the callable runs directly";
  RuntimeSetExceptionHelper(CatchingHelper);
  CallThroughExceptionHelper(&caught, {CountCall, nullptr});
  EXPECT_EQ(caught, nullptr);
  gHelperResult = NewFrameworkException(LogicExceptionDecl(), 0, Text());
  CallThroughExceptionHelper(&caught, {CountCall, nullptr});
  EXPECT_EQ(caught, gHelperResult);
  // One call for each of the three passes, with or without a helper and whether or not an
  // exception is reported.
  EXPECT_EQ(gCalls, 3);
  RuntimeSetExceptionHelper(nullptr);
  RuntimeUnlockObject(gHelperResult);
  gHelperResult = nullptr;
}

}  // namespace
