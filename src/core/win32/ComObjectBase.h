#pragma once
// The library's own COM objects (event sinks, container sites, ambient objects) build on this header.
#include "core/win32/ComHeaders.h"

#include <cstdint>

// True when the two identifiers are equal byte for byte; QueryInterface
// methods test each identifier they answer with it.
bool GuidEquals(REFGUID a, REFGUID b);

// A QueryInterface answer: the answering interface with a reference added and
// S_OK, or null and E_NOINTERFACE when there is none (E_POINTER without a
// place for it).
HRESULT AnswerInterface(void** object, IUnknown* answer);

// Releases and clears an interface pointer; nothing for null.
template <typename T>
void ReleaseInterface(T*& pointer) {
  if (T* held = pointer) {
    pointer = nullptr;
    held->Release();
  }
}

// The base of the COM objects the library implements itself: a plain 32-bit
// reference count that starts at 1 (the creator's reference); the object
// deletes itself when the count falls below 1. Not atomic: only the thread
// holding the scheduler's baton runs framework code.
class ComInterfaceBase {
 public:
  ComInterfaceBase(const ComInterfaceBase&) = delete;
  ComInterfaceBase& operator=(const ComInterfaceBase&) = delete;

 protected:
  ComInterfaceBase() = default;
  virtual ~ComInterfaceBase() = default;
  ULONG AddReference() { return static_cast<ULONG>(++references_); }
  ULONG DropReference();

 private:
  int32_t references_ = 1;
  bool destroying_ = false;  // releases made while the object deletes itself change nothing
};
