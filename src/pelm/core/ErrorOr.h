#pragma once
// The newer layer's implementations answer through this header; PelmFrame.h hands the answers to compiled code.
#include <utility>

#include "core/exceptions/Assert.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"

// The result of a platform operation of the newer layer: a value, or the
// exception (one reference held) that the caller raises or hands on.
// Implementations never raise; they build one of these with the builders below.
template <typename T>
class ErrorOr {
 public:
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
  template <typename U>
  friend ErrorOr<U> ErrorOrFromValue(U value);
  template <typename U>
  friend ErrorOr<U> ErrorOrAdoptError(RuntimeObject* exception);

  ErrorOr() = default;

  bool mValid = false;
  T mValue{};
  RuntimeObject* mError = nullptr;
};

// A valid result holding the value (a Text or object handle adds its reference).
template <typename T>
ErrorOr<T> ErrorOrFromValue(T value) {
  ErrorOr<T> result;
  result.mValid = true;
  result.mValue = std::move(value);
  return result;
}

// A failed result that takes over the caller's reference to the exception.
template <typename T>
ErrorOr<T> ErrorOrAdoptError(RuntimeObject* exception) {
  ErrorOr<T> result;
  result.mError = exception;
  return result;
}

// A failed result holding the exception with a reference added (nil stays nil).
template <typename T>
ErrorOr<T> ErrorOrFromError(RuntimeObject* exception) {
  RuntimeLockObject(exception);
  return ErrorOrAdoptError<T>(exception);
}

// The same state: a copy of the value, or the same exception locked again.
template <typename T>
ErrorOr<T> ErrorOrCopy(ErrorOr<T>& other) {
  if (other.Valid()) return ErrorOrFromValue<T>(other.ValueRef());
  return ErrorOrFromError<T>(*other.ErrorSlot());
}

// Carries a failure over to a result of another value type.
template <typename T, typename U>
ErrorOr<T> ErrorOrPassError(ErrorOr<U>& failed) {
  return ErrorOrFromError<T>(*failed.ErrorSlot());
}

// A new, unraised exception of the class (number 0) whose reason is the UTF-8
// text, or none when reason is null; one reference for the caller.
RuntimeObject* NewReasonException(GlueDecl* decl, const char* reason);

// A failed result holding a new exception of the class with the reason.
template <typename T>
ErrorOr<T> ErrorOrFromException(GlueDecl* decl, const char* reason) {
  return ErrorOrAdoptError<T>(NewReasonException(decl, reason));
}

// A failed result holding a new RuntimeException whose reason is the message.
RuntimeObject* NewMessageException(const char* message);
template <typename T>
ErrorOr<T> ErrorOrFromMessage(const char* message) {
  return ErrorOrAdoptError<T>(NewMessageException(message));
}
