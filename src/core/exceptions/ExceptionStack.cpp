#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/RuntimeException.h"
#include "core/exceptions/StackFrame.h"
#include "core/exceptions/StackWalk.h"
#include "strings/text/TextConversion.h"
#include "values/arrays/RuntimeArray.h"

// The recorded call stack as compiled code reads it: symbol names, or
// StackFrame objects, one per recorded address in recording order.
namespace {

template <typename Element>
Element* Elements(ArrayObject* array) {
  return static_cast<Element*>(array->data);
}

const char* SymbolNameAt(uint32_t address) {
  const char* name;
  uint32_t offset;
  return LookupCodeSymbol(address, &name, &offset) ? name : nullptr;
}

// An array of `count` elements (an empty one for none), or nil.
ArrayObject* NewArrayFor(RuntimeObject* exception, int32_t typeCode, const CallStackVector** stack) {
  ExceptionData* data = exception ? ExceptionDataOf(exception) : nullptr;
  if (!exception) RaiseNilObjectException();
  if (!data) return nullptr;
  *stack = &data->callStack;
  return CreateArray(1, typeCode, int32_t(data->callStack.count) - 1);
}

RuntimeObject* NewStackFrame(uint32_t address) {
  RuntimeObject* frame = nullptr;
  GlueDecl* decl = FindGlueDeclNamed("Pelm.Core.StackFrame");
  if (!decl || !*GlueNewObject(decl, &frame)) return nullptr;
  auto* data = GlueDataOf<StackFrameData>(decl, frame);
  data->address = address;
  if (const char* name = SymbolNameAt(address)) data->name = TextFromUtf8CString(name).Detach();
  return frame;
}

}  // namespace

QV_EXPORT ArrayObject* RuntimeExceptionStack(RuntimeObject* exception) {
  const CallStackVector* stack = nullptr;
  ArrayObject* names = NewArrayFor(exception, RuntimeArray::kString, &stack);
  if (!names) return nullptr;
  for (uint32_t i = 0; i < stack->count; ++i)
    if (const char* name = SymbolNameAt(stack->items[i]))
      Elements<StringRecord*>(names)[i] = MORVstring(name, kEncodingUTF8).Detach();
  return names;
}

QV_EXPORT ArrayObject* RuntimeException_CallStack(RuntimeObject* exception) {
  const CallStackVector* stack = nullptr;
  ArrayObject* frames = NewArrayFor(exception, RuntimeArray::kObject, &stack);
  if (!frames) return nullptr;
  for (uint32_t i = 0; i < stack->count; ++i)
    Elements<RuntimeObject*>(frames)[i] = NewStackFrame(stack->items[i]);
  return frames;
}
