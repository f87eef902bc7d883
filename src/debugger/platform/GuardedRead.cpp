/*
 * Copies memory of this process that may be unreadable. A vectored handler turns an access
 * violation at the copy's one marked instruction into a jump to its recovery address, so the copy
 * ends early with a result.
 */
#include "debugger/platform/GuardedRead.h"

#include <windows.h>

extern "C" {
int32_t GuardedCopyBytes(void* to, const void* from, uint32_t count);
extern const uint8_t GuardedCopyFault[];
extern const uint8_t GuardedCopyRecover[];
}

namespace {

// Takes only an access violation of the guarded copy; everything else passes on.
LONG CALLBACK RecoverFromCopyFault(EXCEPTION_POINTERS* pointers) {
  if (pointers->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION ||
      pointers->ContextRecord->Eip != reinterpret_cast<DWORD>(GuardedCopyFault))
    return EXCEPTION_CONTINUE_SEARCH;
  pointers->ContextRecord->Eip = reinterpret_cast<DWORD>(GuardedCopyRecover);
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

bool ReadOwnMemory(uint32_t address, uint8_t* out, uint32_t count) {
  // Installed once, at the first read, and ahead of handlers already registered; a null handler
  // fails the read before memory is touched.
  static PVOID handler = AddVectoredExceptionHandler(1, RecoverFromCopyFault);
  return handler && GuardedCopyBytes(out, reinterpret_cast<const void*>(address), count);
}
