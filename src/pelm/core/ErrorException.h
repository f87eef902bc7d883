#pragma once
#include <cstddef>

#include "core/Export.h"
#include "core/exceptions/ExceptionData.h"

// The native data of pelm.Core.ErrorException and of its subclasses
// (Pelm.IO.IOException, Pelm.Net.NetException).
struct ErrorExceptionData {
  ExceptionData base;
  TextBuffer* errorDomain;      // one reference; nil until set
  TextBuffer* localizedReason;  // one reference; nil until set
  RuntimeObject* underlyingError;  // counted; nil until set
};
static_assert(offsetof(ErrorExceptionData, base) == 0);
static_assert(offsetof(ErrorExceptionData, errorDomain) == 24);
static_assert(offsetof(ErrorExceptionData, localizedReason) == 28);
static_assert(offsetof(ErrorExceptionData, underlyingError) == 32);
static_assert(sizeof(ErrorExceptionData) == 36);

// Construct zeroes all; destruct releases the three fields, then the base.
extern const GlueOperations kErrorExceptionOperations;

QV_EXPORT TextBuffer* ErrorException_ErrorDomain(RuntimeObject* self);
QV_EXPORT TextBuffer* ErrorException_LocalizedReason(RuntimeObject* self);
QV_EXPORT RuntimeObject* ErrorException_UnderlyingError(RuntimeObject* self);
QV_EXPORT uint32_t ErrorException_Handle(RuntimeObject* self);
