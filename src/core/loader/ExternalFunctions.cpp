#include "core/loader/ExternalFunctions.h"

#include <cstdlib>
#include <cstring>

#include "core/loader/StartupRegistration.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/StringCodes.h"

namespace {

ExternalFunctionBinder gBinder QV_STARTUP(DeclareCaches);

const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }
uint32_t Length(const char* text) { return static_cast<uint32_t>(std::strlen(text)); }

}  // namespace

void* ExternalFunctionBinder::Bind(const char* function, const char* library) {
  uint32_t libraryLength = Length(library), functionLength = Length(function);
  uint32_t keyLength = libraryLength + 1 + functionLength;
  uint8_t* key = static_cast<uint8_t*>(std::malloc(keyLength));
  if (!key) return nullptr;
  std::memcpy(key, library, libraryLength + 1);
  std::memcpy(key + libraryLength + 1, function, functionLength);
  void* address = nullptr;
  if (!functions_.Find(key, keyLength, &address)) {
    void* module = nullptr;
    if (!libraries_.Find(Bytes(library), libraryLength, &module)) {
      module = LoadDeclareLibrary(MORVstring(library, kEncodingASCII));
      libraries_.Insert(Bytes(library), libraryLength, module);
    }
    // A library that did not load caches no function: asking again is cheap.
    if (module) {
      address = GetDeclareProc(static_cast<HMODULE>(module), MORVstring(function, kEncodingASCII));
      functions_.Insert(key, keyLength, address);
    }
  }
  std::free(key);
  return address;
}

HMODULE ExternalFunctionBinder::LoadDeclareLibrary(MORVstring library) {
  MORVstring wide = ConvertStringEncoding(kEncodingUTF16, library);
  return wide.IsEmpty() ? nullptr : LoadLibraryW(reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()));
}

void* ExternalFunctionBinder::GetDeclareProc(HMODULE module, MORVstring function) {
  if (!module) return nullptr;
  const char* name = reinterpret_cast<const char*>(function.DataPtr());
  if (name[0] != '#') return reinterpret_cast<void*>(GetProcAddress(module, name));
  // No export has ordinal 0, and a null name must not reach the system.
  uint16_t ordinal = static_cast<uint16_t>(ParseDecimalInt64(name + 1));
  if (ordinal == 0) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
}

QV_EXPORT void* LoadFunctionPointerFromLibrary(const char* function, const char* library) {
  return gBinder.Bind(function ? function : "", library ? library : "");
}

QV_EXPORT bool IsFunctionAvailable(void*, StringRecord* function, StringRecord* library) {
  return LoadFunctionPointerFromLibrary(reinterpret_cast<const char*>(RecordText(function)),
                                        reinterpret_cast<const char*>(RecordText(library))) !=
         nullptr;
}
