#include "core/unwind/RegisteredFrameTables.h"

#include "core/unwind/DwarfFrameTables.h"
#include "core/containers/SimpleVector.h"

namespace {

SimpleVector<const uint8_t*>& Registered() {
  static SimpleVector<const uint8_t*> fdes;
  return fdes;
}

}  // namespace

// A nil address is no table: kept, it would fault the next search.
QV_EXPORT void RegisterFDE(const uint8_t* fde) {
  if (fde) Registered().Append(fde);
}

QV_EXPORT void UnregisterFDE(const uint8_t* fde) {
  SimpleVector<const uint8_t*>& fdes = Registered();
  for (uint32_t i = 0; i < fdes.Count(); ++i) {
    if (fdes[i] == fde) {
      fdes.RemoveAt(i);
      return;
    }
  }
}

const uint8_t* FindRegisteredFDE(uint32_t address) {
  const SimpleVector<const uint8_t*>& fdes = Registered();
  for (uint32_t i = 0; i < fdes.Count(); ++i)
    if (FdeCovers(fdes[i], address)) return fdes[i];
  return nullptr;
}
