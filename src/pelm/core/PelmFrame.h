#pragma once
// Every export of the newer layer reaches its implementation through this header.
#include <type_traits>

#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/core/ObjectRef.h"
#include "strings/text/TextValue.h"

// A class of the layer by the name its descriptor binds; the descriptor is
// looked up once.
class PelmClass {
 public:
  explicit constexpr PelmClass(const char* name) : name_(name) {}
  GlueDecl* Decl() const;
  // True for objects of the bound class or a subclass; false for nil.
  bool IsInstance(RuntimeObject* object) const;
  const char* Name() const { return name_; }

 private:
  const char* name_;
  mutable GlueDecl* decl_ = nullptr;
};

// A new object of the class with its one reference; nil after the report of
// a class that the program has not bound, or when no memory is left.
ObjectRef NewLayerObject(const PelmClass& cls);

// What an export hands compiled code for a value: Text and objects with one
// reference for the caller, other values as they are.
template <typename T>
struct FrameValue {
  using Type = T;
  static T Out(T& value) { return value; }
};
template <>
struct FrameValue<Text> {
  using Type = TextBuffer*;
  static TextBuffer* Out(Text& value) { return value.Detach(); }
};
template <>
struct FrameValue<ObjectRef> {
  using Type = RuntimeObject*;
  static RuntimeObject* Out(ObjectRef& value) { return value.Detach(); }
};

// The value of a valid result; otherwise the exception it carries, unchanged,
// is raised and the zero value returned. The result is destroyed either way.
template <typename T>
typename FrameValue<T>::Type FrameResult(ErrorOr<T> result) {
  if (result.Valid()) return FrameValue<T>::Out(result.ValueRef());
  RuntimeRaiseException(*result.ErrorSlot());
  return {};
}

// For an argument that must not be nil: raises NilObjectException with the
// export's reason and answers true when it is.
bool FrameNilArgument(const void* argument, const char* reason);

// Raises a new exception of the class, error number 0, with the UTF-8 reason
// (null: none).
void FrameRaise(GlueDecl* decl, const char* reason);

// Self's native data; null after the report of a nil self or of an object of
// another class.
template <typename Data>
Data* FrameData(const PelmClass& cls, RuntimeObject* self) {
  GlueDecl* decl = cls.Decl();
  return decl ? GlueDataOf<Data>(decl, self) : nullptr;
}

// The frame of an export that calls the implementation that a field of self's
// native data points to: the implementation's answer through FrameResult, or
// the zero value when self is bad or holds no implementation.
template <typename Data, typename Field, typename Call>
auto FrameCall(const PelmClass& cls, RuntimeObject* self, Field Data::*field, Call call) {
  using Result = decltype(FrameResult(call(*(static_cast<Data*>(nullptr)->*field))));
  Data* data = FrameData<Data>(cls, self);
  if (!data || !(data->*field)) return Result{};
  return FrameResult(call(*(data->*field)));
}
