#pragma once
#include <utility>

#include "values/auto/Auto.h"

// One reference to an Auto value; the nil Auto is allowed.
class AutoRef {
 public:
  AutoRef() = default;
  // Shares the value (one more reference).
  explicit AutoRef(AutoWord value) : value_(value) { RuntimeLockAuto(value_); }
  AutoRef(const AutoRef& other) : AutoRef(other.value_) {}
  AutoRef(AutoRef&& other) noexcept : value_(std::exchange(other.value_, 0)) {}
  ~AutoRef() { RuntimeUnlockAuto(value_); }
  AutoRef& operator=(AutoRef other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }

  // Takes over a reference the caller owns.
  static AutoRef Adopt(AutoWord value) {
    AutoRef ref;
    ref.value_ = value;
    return ref;
  }

  AutoWord Get() const { return value_; }
  // Gives the reference away; the handle becomes nil.
  AutoWord Detach() { return std::exchange(value_, 0); }

 private:
  AutoWord value_ = 0;
};
