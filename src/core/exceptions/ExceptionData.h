#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// Return addresses recorded by a raise, innermost first; three words so the
// exception data keeps its size.
struct CallStackVector {
  uint32_t* items;
  uint32_t count;
  uint32_t capacity;

  bool Append(uint32_t address);
  void Clear() { count = 0; }
  void Free();
};
static_assert(sizeof(CallStackVector) == 12);

// The native data of RuntimeException and of every subclass.
struct ExceptionData {
  int32_t errorNumber;
  StringRecord* message;  // one reference; nil until set
  TextBuffer* reason;     // one reference; nil until set
  CallStackVector callStack;
};
static_assert(offsetof(ExceptionData, errorNumber) == 0);
static_assert(offsetof(ExceptionData, message) == 4);
static_assert(offsetof(ExceptionData, reason) == 8);
static_assert(offsetof(ExceptionData, callStack) == 12);
static_assert(sizeof(ExceptionData) == 24);

// Construct zero-fills the exception data; destruct frees the stack and
// releases the reason and the message.
extern const GlueOperations kExceptionDataOperations;

// The six descriptors the library links first, RuntimeException at the root.
extern GlueDecl gRuntimeExceptionDecl;
extern GlueDecl gNilObjectExceptionDecl;
extern GlueDecl gIllegalCastExceptionDecl;
extern GlueDecl gOutOfBoundsExceptionDecl;
extern GlueDecl gFunctionNotFoundExceptionDecl;
extern GlueDecl gObjCExceptionDecl;
// Links them: RuntimeException, then its five direct subclasses in order.
void LinkExceptionDescriptors();

// The class objects of `decl` are made of: the program's bound class, or until
// the program declares one, a class the library makes under the descriptor's
// name (off the class list), so raising works before binding.
RuntimeClass* ExceptionClassOf(GlueDecl* decl);
// True for objects of RuntimeException or a subclass.
bool IsExceptionObject(RuntimeObject* object);
// The exception data, or null after a report when `object` is no exception.
ExceptionData* ExceptionDataOf(RuntimeObject* object);
// A new, unraised exception object with one reference, or nil.
RuntimeObject* NewExceptionObject(GlueDecl* decl);
