#include "core/win32/ComObjectBase.h"

#include <cstring>

bool GuidEquals(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

HRESULT AnswerInterface(void** object, IUnknown* answer) {
  if (!object) return E_POINTER;
  *object = answer;
  if (!answer) return E_NOINTERFACE;
  answer->AddRef();
  return S_OK;
}

ULONG ComInterfaceBase::DropReference() {
  if (destroying_) return 0;
  if (--references_ >= 1) return static_cast<ULONG>(references_);
  destroying_ = true;
  delete this;
  return 0;
}
