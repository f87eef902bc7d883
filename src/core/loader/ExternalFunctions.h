#pragma once
#include <windows.h>

#include "core/containers/ByteKeyMap.h"
#include "core/Export.h"
#include "strings/classic/StringRecord.h"

// Binds the functions that compiled code declares from other libraries, by
// name or by "#ordinal", the first time they are needed. Libraries and
// addresses are cached for the life of the process, failures included, so a
// missing library or function costs one attempt only.
class ExternalFunctionBinder {
 public:
  virtual ~ExternalFunctionBinder() = default;

  void* Bind(const char* function, const char* library);

  // Loads the library through the system's search (the library folder set at
  // start-up included); null when it cannot be loaded.
  virtual HMODULE LoadDeclareLibrary(MORVstring library);
  // The export of that name, or for "#n" the export with ordinal n (low 16
  // bits of the decimal number); null for a null module or a missing export.
  virtual void* GetDeclareProc(HMODULE module, MORVstring function);

 private:
  ByteKeyMap libraries_;
  ByteKeyMap functions_;  // keyed by library, a zero byte, function
};


QV_EXPORT void* LoadFunctionPointerFromLibrary(const char* function, const char* library);
QV_EXPORT bool IsFunctionAvailable(void* receiver, StringRecord* function, StringRecord* library);
