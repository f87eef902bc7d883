#include "core/exceptions/StackFrame.h"

#include "core/objects/ObjectGlue.h"
#include "core/exceptions/Raise.h"

namespace {

void ConstructStackFrame(RuntimeObject* object) { OwnNativeData<StackFrameData>(object)->name = nullptr; }

void DestroyStackFrame(RuntimeObject* object) {
  auto* data = OwnNativeData<StackFrameData>(object);
  TextRelease(data->name);
  data->name = nullptr;
}

StackFrameData* FrameDataOf(RuntimeObject* frame) {
  if (!frame) {
    RaiseNilObjectException();
    return nullptr;
  }
  GlueDecl* decl = FindGlueDeclNamed("Pelm.Core.StackFrame");
  return decl ? GlueDataOf<StackFrameData>(decl, frame) : nullptr;
}

}  // namespace

const GlueOperations kStackFrameOperations = {ConstructStackFrame, DestroyStackFrame};

QV_EXPORT uint32_t StackFrame_Address(RuntimeObject* frame) {
  StackFrameData* data = FrameDataOf(frame);
  return data ? data->address : 0;
}

QV_EXPORT TextBuffer* StackFrame_Name(RuntimeObject* frame) {
  StackFrameData* data = FrameDataOf(frame);
  return data ? TextRetainGet(data->name) : nullptr;
}
