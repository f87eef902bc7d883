#include <gtest/gtest.h>

#include "core/exceptions/Raise.h"
#include "core/unwind/RegisteredFrameTables.h"
#include "core/objects/RuntimeClass.h"
#include "pelm/core/PelmExceptions.h"

// The compiled helper of DwarfFixtures.S, described by its registered FDE.
extern "C" {
RuntimeObject* DwarfExceptionHelper(void* (*callback)(void*), void* context);
extern const uint8_t DwarfExceptionHelperFde[];
}

namespace {

void* RaiseNil(void*) {
  RaiseNilObjectException();
  return nullptr;
}
void* ReturnNormally(void*) { return nullptr; }

// Native work run through the helper: what it raises comes back to the caller.
TEST(ExceptionHelper, CompiledHelperHandsBackWhatTheCallableRaised) {
  RegisterFDE(DwarfExceptionHelperFde);
  RuntimeSetExceptionHelper(DwarfExceptionHelper);
  RuntimeObject* caught = nullptr;
  CallThroughExceptionHelper(&caught, NativeCallable{RaiseNil, nullptr});
  ASSERT_NE(caught, nullptr);
  EXPECT_STREQ(caught->classPtr->name, "NilObjectException");
  EXPECT_EQ(caught->refCount, 1);
  RuntimeUnlockObject(caught);
  CallThroughExceptionHelper(&caught, NativeCallable{ReturnNormally, nullptr});
  EXPECT_EQ(caught, nullptr);
  RuntimeSetExceptionHelper(nullptr);
  UnregisterFDE(DwarfExceptionHelperFde);
}

}  // namespace
