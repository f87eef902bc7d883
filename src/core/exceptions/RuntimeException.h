#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"
#include "strings/text/TextValue.h"

// Raising does not jump: the raise records the stack, tells the raised hook,
// asks the dispatcher for a handler in compiled code and returns to its
// caller, which then returns its neutral result.
QV_EXPORT void RuntimeRaiseException(RuntimeObject* exception);
QV_EXPORT void RuntimeReraiseException(RuntimeObject* exception);
QV_EXPORT void RaiseExceptionClass(RuntimeClass* cls);
QV_EXPORT void RuntimeRaiseFunctionNotFoundException(const char* functionName,
                                                     const char* libraryName);
QV_EXPORT void RaiseObjCException();
QV_EXPORT void RuntimeUnhandledException(RuntimeObject* exception);

QV_EXPORT int32_t RuntimeExceptionErrorNumberGetter(RuntimeObject* exception);
QV_EXPORT void RuntimeExceptionErrorNumberSetter(RuntimeObject* exception, int32_t number);
QV_EXPORT StringRecord* RuntimeExceptionMessageGetter(RuntimeObject* exception);
QV_EXPORT void RuntimeExceptionMessageSetter(RuntimeObject* exception, StringRecord* message);
QV_EXPORT TextBuffer* RuntimeExceptionReasonGetter(RuntimeObject* exception);
QV_EXPORT void RuntimeExceptionReasonSetter(RuntimeObject* exception, TextBuffer* reason);
// The recorded stack: symbol names (empty where none), or StackFrame objects.
QV_EXPORT struct ArrayObject* RuntimeExceptionStack(RuntimeObject* exception);
QV_EXPORT struct ArrayObject* RuntimeException_CallStack(RuntimeObject* exception);
QV_EXPORT void* ObjCExceptionHandleGetter(RuntimeObject* exception);
QV_EXPORT void ObjCExceptionFinalizer(RuntimeObject* exception);

// A new object of the descriptor's class with the message (borrowed) and
// number, raised; the local reference is dropped afterwards.
void RaiseExceptionWithMessage(GlueDecl* decl, int32_t errorNumber, const MORVstring& message);
// A new, unraised exception of the descriptor's class with the number and
// reason, holding one reference for the caller; nil when none can be made.
RuntimeObject* NewFrameworkException(GlueDecl* decl, int32_t errorNumber, const Text& reason);
// Raises an exception whose reason is a Text; the message stays empty.
void RaiseFrameworkException(GlueDecl* decl, int32_t errorNumber, Text reason);

using ExceptionHook = void (*)(RuntimeObject* exception);
// Store the hook, replacing any earlier one; null removes it. Until start-up
// installs the application's own, the unhandled hook writes the class, number
// and message to standard error.
void SetExceptionRaisedHook(ExceptionHook hook);
void SetUnhandledExceptionHook(ExceptionHook hook);
void ReportUnhandledToStandardError(RuntimeObject* exception);
