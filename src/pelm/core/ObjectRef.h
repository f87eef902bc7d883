#pragma once
#include <utility>

#include "core/objects/RuntimeObject.h"

// One counted reference to an object (RuntimeLockObject rules: an uncounted
// object is left alone); nil is allowed.
class ObjectRef {
 public:
  ObjectRef() = default;
  // Shares the object (one more reference).
  explicit ObjectRef(RuntimeObject* object) : object_(object) { RuntimeLockObject(object_); }
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}
  ObjectRef(ObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~ObjectRef() { RuntimeUnlockObject(object_); }
  ObjectRef& operator=(ObjectRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference the caller owns.
  static ObjectRef Adopt(RuntimeObject* object) {
    ObjectRef ref;
    ref.object_ = object;
    return ref;
  }

  RuntimeObject* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Gives the reference away; the handle becomes nil.
  RuntimeObject* Detach() { return std::exchange(object_, nullptr); }

 private:
  RuntimeObject* object_ = nullptr;
};
