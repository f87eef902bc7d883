/*
 * Provides the native side of pelm.Core.ErrorException: the descriptor row at the end ties the
 * class name to its data size and its construct and destruct pair. The getters find the data
 * through one checked lookup and answer with the zero value when it fails. What they return
 * carries a reference of its own, so the caller must release it.
 */
#include "pelm/core/ErrorException.h"

#include <cstring>

#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmFrame.h"

namespace {

const PelmClass kErrorException("pelm.Core.ErrorException");

void ConstructErrorException(RuntimeObject* object) {
  std::memset(OwnNativeData<ErrorExceptionData>(object), 0, sizeof(ErrorExceptionData));
}

void DestroyErrorException(RuntimeObject* object) {
  auto* data = OwnNativeData<ErrorExceptionData>(object);
  RuntimeUnlockObject(data->underlyingError);
  data->underlyingError = nullptr;
  TextRelease(data->localizedReason);
  data->localizedReason = nullptr;
  TextRelease(data->errorDomain);
  data->errorDomain = nullptr;
  // The base data lies at the start of the same block, so its destructor runs last, after the
  // fields added here are released.
  kExceptionDataOperations.destruct(object);
}

ErrorExceptionData* DataOf(RuntimeObject* self) {
  return FrameData<ErrorExceptionData>(kErrorException, self);
}

}  // namespace

const GlueOperations kErrorExceptionOperations = {ConstructErrorException, DestroyErrorException};

QV_EXPORT TextBuffer* ErrorException_ErrorDomain(RuntimeObject* self) {
  ErrorExceptionData* data = DataOf(self);
  return data ? TextRetainGet(data->errorDomain) : nullptr;
}

QV_EXPORT TextBuffer* ErrorException_LocalizedReason(RuntimeObject* self) {
  ErrorExceptionData* data = DataOf(self);
  return data ? TextRetainGet(data->localizedReason) : nullptr;
}

QV_EXPORT RuntimeObject* ErrorException_UnderlyingError(RuntimeObject* self) {
  ErrorExceptionData* data = DataOf(self);
  if (!data) return nullptr;
  // The lock gives the caller a reference apart from the one the field keeps.
  RuntimeLockObject(data->underlyingError);
  return data->underlyingError;
}

// No platform error handle exists on Windows.
QV_EXPORT uint32_t ErrorException_Handle(RuntimeObject* self) { return 0; }

namespace {

// The size is 36 bytes: 24 for the base and three pointers of 4.
const StaticDescriptorRow kErrorExceptionRows[] = {
    {32, "pelm.Core.ErrorException", nullptr, sizeof(ErrorExceptionData), &kErrorExceptionOperations},
};
QV_STATIC_DESCRIPTORS(gErrorExceptionDescriptors, kErrorExceptionRows);

}  // namespace
