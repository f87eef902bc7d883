#include "core/exceptions/Raise.h"

#include <cstdio>

#include "core/exceptions/Assert.h"
#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/RuntimeException.h"

namespace {

RaisedException gLastRaised;
uint32_t gRaiseSerial = 0;

void RaiseNew(GlueDecl* decl) {
  RuntimeObject* exception = NewExceptionObject(decl);
  RuntimeRaiseException(exception);
  RuntimeUnlockObject(exception);
}

}  // namespace

void RaiseExceptionNamed(const char* className, int32_t errorNumber, const char* message) {
  GlueDecl* decl = FindGlueDeclNamed(className);
  if (!QV_CHECK_MSG(decl, "no exception class %s", className ? className : ""))
    decl = &gRuntimeExceptionDecl;
  RaiseExceptionWithMessage(decl, errorNumber, MORVstring(message, kEncodingUTF8));
}

void RaiseNilObjectException() { RaiseNew(&gNilObjectExceptionDecl); }

void RaiseIllegalCastException() { RaiseNew(&gIllegalCastExceptionDecl); }

void RaiseOutOfBoundsException() { RaiseNew(&gOutOfBoundsExceptionDecl); }

void RecordLastRaised(const char* className, int32_t errorNumber, const MORVstring& message) {
  ++gLastRaised.count;
  ++gRaiseSerial;
  std::snprintf(gLastRaised.className, sizeof gLastRaised.className, "%s", className);
  gLastRaised.errorNumber = errorNumber;
  std::snprintf(gLastRaised.message, sizeof gLastRaised.message, "%.*s", int(message.ByteLength()),
                reinterpret_cast<const char*>(message.DataPtr()));
}

uint32_t RaiseSerial() { return gRaiseSerial; }

const RaisedException& LastRaisedException() { return gLastRaised; }

void ClearLastRaisedException() { gLastRaised = RaisedException{}; }
