#pragma once
#include <new>

#include "core/objects/ObjectGlue.h"

// A lock object's native data, with a reference to the object held for the
// length of one operation (a waiting thread may outlive the caller's
// reference). Nil, after the "obj" report, for nil or another class.
template <typename T>
class HeldLock {
 public:
  HeldLock(RuntimeObject* object, GlueDecl* decl)
      : object_(object), data_(decl ? GlueDataOf<T>(decl, object) : nullptr) {
    if (data_) RuntimeLockObject(object_);
  }
  ~HeldLock() {
    if (data_) RuntimeUnlockObject(object_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  explicit operator bool() const { return data_ != nullptr; }
  T* operator->() const { return data_; }
  T* get() const { return data_; }

 private:
  RuntimeObject* object_;
  T* data_;
};

// The descriptor operations of a lock class: its data is made in place
// (as the class's initializer leaves it) and, at the end, finalized as its
// finalizer does and destroyed.
template <typename T, void (*Finalize)(T*)>
struct LockDataOperations {
  static void Construct(RuntimeObject* object) { new (OwnNativeData<T>(object)) T(); }
  static void Destruct(RuntimeObject* object) {
    T* data = OwnNativeData<T>(object);
    Finalize(data);
    data->~T();
  }
  static constexpr GlueOperations kOperations = {Construct, Destruct};
};
