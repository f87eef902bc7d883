#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "strings/text/TextConversion.h"
#include "support/PelmClasses.h"

// The UTF-8 bytes of a Text.
inline std::string Utf8(const Text& text) {
  MORVstring s = StringFromText(text);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}
// Takes over a Text result.
inline std::string Utf8Adopted(TextBuffer* text) { return Utf8(Text::Adopt(text)); }
inline Text TextOf(const char* utf8) { return Text::FromUtf8(utf8); }

inline std::string ReasonOf(RuntimeObject* exception) {
  return Utf8Adopted(RuntimeExceptionReasonGetter(exception));
}

// Every test of the layer runs with its classes bound and keeps the last
// exception raised (with a reference), so a test can check the very object.
class LayerTest : public testing::Test {
 protected:
  void SetUp() override {
    BindLayerClasses();
    Forget();
    SetExceptionRaisedHook(Keep);
    ClearLastRaisedException();
  }
  void TearDown() override {
    SetExceptionRaisedHook(nullptr);
    Forget();
  }
  static RuntimeObject* Raised() { return raised_; }
  static uint32_t RaiseCount() { return LastRaisedException().count; }
  static std::string RaisedClass() { return raised_ ? raised_->classPtr->name : ""; }
  static std::string RaisedReason() { return raised_ ? ReasonOf(raised_) : ""; }
  // Expects exactly one raise since the last check, of the class with the
  // reason (empty: none), and forgets it.
  static void ExpectRaised(const char* className, const std::string& reason = "") {
    EXPECT_EQ(RaiseCount(), 1u) << className;
    EXPECT_EQ(RaisedClass(), className);
    EXPECT_EQ(RaisedReason(), reason) << className;
    Forget();
    ClearLastRaisedException();
  }
  static void ExpectNothingRaised() {
    EXPECT_EQ(RaiseCount(), 0u) << RaisedClass() << ": " << RaisedReason();
    Forget();
    ClearLastRaisedException();
  }

 private:
  static void Keep(RuntimeObject* exception) {
    RuntimeLockObject(exception);
    RuntimeUnlockObject(raised_);
    raised_ = exception;
  }
  static void Forget() {
    RuntimeUnlockObject(raised_);
    raised_ = nullptr;
  }
  static inline RuntimeObject* raised_ = nullptr;
};
