#pragma once
// The layer's IO classes keep one owned implementation in their native data.
#include <new>

#include "core/objects/ObjectGlue.h"
#include "pelm/core/PelmFrame.h"

// Glue operations of native data that is one owning `imp` pointer: nil
// after construction, deleted with the object.
template <typename Data>
void ConstructOwnedImp(RuntimeObject* object) {
  OwnNativeData<Data>(object)->imp = nullptr;
}
template <typename Data>
void DestroyOwnedImp(RuntimeObject* object) {
  auto* data = OwnNativeData<Data>(object);
  delete data->imp;
  data->imp = nullptr;
}

// A new object of the class whose native data (one owning `imp` pointer)
// gets a new Imp that `open` then opens. The object with one reference, or
// nil after raising what the opening answered (the object and its
// implementation die together).
template <typename Data, typename Imp, typename Open>
RuntimeObject* NewOpenedObject(const PelmClass& cls, Open open) {
  ObjectRef object = NewLayerObject(cls);
  auto* data = object ? FrameData<Data>(cls, object.Get()) : nullptr;
  Imp* imp = data ? new (std::nothrow) Imp() : nullptr;
  if (!imp) return nullptr;
  data->imp = imp;
  ErrorOr<bool> opened = open(*imp);
  if (!opened.Valid()) return FrameResult(ErrorOrPassError<ObjectRef>(opened));
  return object.Detach();
}

// Replaces the implementation in self's data with a new one that `open`
// opens, raising what it answers.
template <typename Data, typename Imp, typename Open>
void ReplaceOpenedImp(const PelmClass& cls, RuntimeObject* self, Open open) {
  auto* data = FrameData<Data>(cls, self);
  Imp* imp = data ? new (std::nothrow) Imp() : nullptr;
  if (!imp) return;
  delete data->imp;
  data->imp = imp;
  FrameResult(open(*imp));
}
