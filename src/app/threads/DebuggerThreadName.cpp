#include "app/threads/DebuggerThreadName.h"

#include <windows.h>

#include <string>

#include "strings/encodings/EncodingConversion.h"

namespace {

constexpr DWORD kThreadNameCode = 0x406D1388;

// Only the naming exception goes on; every other one is left to the
// handlers after this one. Without a debugger nobody else would take it,
// and an unhandled raise ends the process.
LONG CALLBACK ContinueThreadNameException(EXCEPTION_POINTERS* pointers) {
  return pointers->ExceptionRecord->ExceptionCode == kThreadNameCode ? EXCEPTION_CONTINUE_EXECUTION
                                                                      : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void RaiseThreadNameException(const char* name) {
  if (!name || !*name) return;
  const ULONG_PTR words[4] = {0x1000, reinterpret_cast<ULONG_PTR>(name), static_cast<ULONG_PTR>(-1), 0};
  void* handler = AddVectoredExceptionHandler(1, ContinueThreadNameException);
  if (!handler) return;
  RaiseException(kThreadNameCode, 0, 4, words);
  RemoveVectoredExceptionHandler(handler);
}

void SetDebuggerThreadName(const char* name) {
  if (IsDebuggerPresent()) RaiseThreadNameException(name);
}

void NameThreadForDebugger(const MORVstring& identifier) {
  if (identifier.IsEmpty() || identifier.Encoding() == kEncodingUndetermined) return;
  MORVstring ascii = ConvertStringEncoding(kEncodingASCII, identifier);
  std::string name(reinterpret_cast<const char*>(ascii.DataPtr()), ascii.ByteLength());
  SetDebuggerThreadName(name.c_str());
}
