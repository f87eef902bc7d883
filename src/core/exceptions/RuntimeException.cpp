#include "core/exceptions/RuntimeException.h"

#include <cstdio>

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/unwind/ExceptionDispatch.h"
#include "core/exceptions/Raise.h"
#include "core/exceptions/StackWalk.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/text/TextConversion.h"

namespace {

ExceptionHook gRaisedHook = nullptr;
ExceptionHook gUnhandledHook = ReportUnhandledToStandardError;

const char kUndeterminedReason[] = "Reason could not be determined.";

bool AppendReturnAddress(const uint32_t* frame, void* userData) {
  if (!QV_CHECK(userData)) return true;
  static_cast<CallStackVector*>(userData)->Append(frame[1]);
  return false;
}

const char* ClassNameOf(const RuntimeObject* object) {
  return object->classPtr && object->classPtr->name ? object->classPtr->name : "";
}

// The message as compiled code reads it, in UTF-8.
MORVstring MessageOf(RuntimeObject* exception) {
  MORVstring message = MORVstring::Adopt(RuntimeExceptionMessageGetter(exception));
  return ConvertStringEncoding(kEncodingUTF8, message);
}

void StoreReason(ExceptionData* data, const Text& reason) {
  TextBuffer* old = data->reason;
  data->reason = reason.RetainGet();
  TextRelease(old);
}

ExceptionData* DataOrNilRaise(RuntimeObject* exception) {
  if (!exception) {
    RaiseNilObjectException();
    return nullptr;
  }
  return ExceptionDataOf(exception);
}

}  // namespace

QV_EXPORT __attribute__((noinline)) void RuntimeRaiseException(RuntimeObject* exception) {
  if (!exception) return;
  ExceptionData* data = ExceptionDataOf(exception);
  if (!data) return;
  data->callStack.Clear();
  WalkFrameChain(static_cast<const uint32_t*>(__builtin_frame_address(0)), ThreadStackUpperBound(),
                 AppendReturnAddress, &data->callStack);
  RecordLastRaised(ClassNameOf(exception), data->errorNumber, MessageOf(exception));
  if (gRaisedHook) gRaisedHook(exception);
  if (!DispatchException(exception)) RuntimeUnhandledException(exception);
}

QV_EXPORT void RuntimeReraiseException(RuntimeObject* exception) {
  if (exception && !DispatchException(exception)) RuntimeUnhandledException(exception);
}

QV_EXPORT void RaiseExceptionClass(RuntimeClass* cls) {
  if (!QV_CHECK_TEXT(cls, "exclass")) return;
  RuntimeObject* exception = RuntimeNewObject(cls);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

QV_EXPORT void RuntimeRaiseFunctionNotFoundException(const char* functionName,
                                                     const char* libraryName) {
  RuntimeObject* exception = NewExceptionObject(&gFunctionNotFoundExceptionDecl);
  if (!exception) return;
  StoreReason(ExceptionDataOf(exception),
              TextFromFormat("Could not load %s from %s.", functionName ? functionName : "",
                             libraryName ? libraryName : ""));
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

QV_EXPORT void RaiseObjCException() { QV_CHECK_TEXT(false, "0"); }

// Nil does nothing, as it does for raising and raising again.
QV_EXPORT void RuntimeUnhandledException(RuntimeObject* exception) {
  if (!exception) return;
  if (gUnhandledHook)
    gUnhandledHook(exception);
  else
    QV_CHECK_TEXT(false, "0");
}

QV_EXPORT int32_t RuntimeExceptionErrorNumberGetter(RuntimeObject* exception) {
  ExceptionData* data = DataOrNilRaise(exception);
  return data ? data->errorNumber : 0;
}

QV_EXPORT void RuntimeExceptionErrorNumberSetter(RuntimeObject* exception, int32_t number) {
  if (ExceptionData* data = DataOrNilRaise(exception)) data->errorNumber = number;
}

QV_EXPORT StringRecord* RuntimeExceptionMessageGetter(RuntimeObject* exception) {
  ExceptionData* data = DataOrNilRaise(exception);
  if (!data) return nullptr;
  if (!RecordIsEmpty(data->message)) return StringRetain(data->message);
  return StringFromText(Text(data->reason)).Detach();
}

QV_EXPORT void RuntimeExceptionMessageSetter(RuntimeObject* exception, StringRecord* message) {
  ExceptionData* data = DataOrNilRaise(exception);
  if (!data) return;
  StringRecord* old = data->message;
  data->message = StringRetain(message);
  StringRelease(old);
  StoreReason(data, Text());
}

QV_EXPORT TextBuffer* RuntimeExceptionReasonGetter(RuntimeObject* exception) {
  ExceptionData* data = DataOrNilRaise(exception);
  if (!data) return nullptr;
  if (Text(data->reason).IsEmpty() && !RecordIsEmpty(data->message)) {
    MORVstring utf8 = ConvertStringEncoding(kEncodingUTF8, MORVstring(data->message));
    Text reason = TextFromUtf8Lossy(utf8.DataPtr(), utf8.ByteLength());
    StoreReason(data, reason.IsEmpty() ? Text::FromUtf8(kUndeterminedReason) : reason);
  }
  return TextRetainGet(data->reason);
}

QV_EXPORT void RuntimeExceptionReasonSetter(RuntimeObject* exception, TextBuffer* reason) {
  ExceptionData* data = DataOrNilRaise(exception);
  if (!data) return;
  StringRelease(data->message);
  data->message = nullptr;
  StoreReason(data, Text(reason));
}

QV_EXPORT void* ObjCExceptionHandleGetter(RuntimeObject*) { return nullptr; }

QV_EXPORT void ObjCExceptionFinalizer(RuntimeObject*) {}

void RaiseExceptionWithMessage(GlueDecl* decl, int32_t errorNumber, const MORVstring& message) {
  RuntimeObject* exception = NewExceptionObject(decl);
  ExceptionData* data = exception ? ExceptionDataOf(exception) : nullptr;
  if (!data) {
    RuntimeUnlockObject(exception);
    return;
  }
  RuntimeExceptionMessageSetter(exception, message.Record());
  data->errorNumber = errorNumber;
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

RuntimeObject* NewFrameworkException(GlueDecl* decl, int32_t errorNumber, const Text& reason) {
  RuntimeObject* exception = NewExceptionObject(decl);
  ExceptionData* data = exception ? ExceptionDataOf(exception) : nullptr;
  if (!data) return exception;
  if (data->reason != reason.Buffer()) {
    TextBuffer* old = data->reason;
    data->reason = reason.RetainGet();
    TextRelease(old);
  }
  data->errorNumber = errorNumber;
  return exception;
}

void RaiseFrameworkException(GlueDecl* decl, int32_t errorNumber, Text reason) {
  RuntimeObject* exception = NewFrameworkException(decl, errorNumber, reason);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

void SetExceptionRaisedHook(ExceptionHook hook) { gRaisedHook = hook; }

void SetUnhandledExceptionHook(ExceptionHook hook) { gUnhandledHook = hook; }

void ReportUnhandledToStandardError(RuntimeObject* exception) {
  MORVstring message = MessageOf(exception);
  std::fprintf(stderr, "Unhandled %s, error number %d: %.*s\n", ClassNameOf(exception),
               RuntimeExceptionErrorNumberGetter(exception), int(message.ByteLength()),
               reinterpret_cast<const char*>(message.DataPtr()));
}
