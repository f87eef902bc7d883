#pragma once
#include <utility>

#include "core/exceptions/Assert.h"
#include "core/objects/RuntimeObject.h"

// The result of a platform operation of the newer layer: a value, or the
// exception (one reference held) that the caller raises or hands on.
template <typename T>
class ErrorOr {
 public:
  static ErrorOr Value(T value) {
    ErrorOr result;
    result.mValid = true;
    result.mValue = std::move(value);
    return result;
  }
  // Takes over the caller's reference.
  static ErrorOr Error(RuntimeObject* exception) {
    ErrorOr result;
    result.mError = exception;
    return result;
  }

  ErrorOr(ErrorOr&& other) noexcept
      : mValid(other.mValid), mValue(std::move(other.mValue)), mError(other.mError) {
    other.mError = nullptr;
  }
  ErrorOr(const ErrorOr&) = delete;
  ErrorOr& operator=(const ErrorOr&) = delete;
  ~ErrorOr() { RuntimeUnlockObject(mError); }

  bool Valid() const { return mValid; }
  T& ValueRef() {
    QV_CHECK_TEXT(mValid, "mValid");
    return mValue;
  }
  // The exception slot; the reference stays with the result.
  RuntimeObject** ErrorSlot() {
    QV_CHECK_TEXT(!mValid, "!mValid");
    return &mError;
  }

 private:
  ErrorOr() = default;

  bool mValid = false;
  T mValue{};
  RuntimeObject* mError = nullptr;
};
