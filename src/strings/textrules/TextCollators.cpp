/*
 * Keeps opened ICU collators in a fixed set of slots, found by locale name and strength. A lookup
 * tries the slot of the last hit, then each slot, and only then opens a collator and puts it in
 * the place of the oldest.
 */
#include "strings/textrules/TextCollators.h"

#include <unicode/uloc.h>

#include <cstring>
#include <string>

namespace {

// A few locales in use at once; past that the oldest entry makes room.
constexpr int kSlots = 8;

struct Slot {
  std::string name;
  bool primary = false;
  UCollator* collator = nullptr;
};

Slot gSlots[kSlots];
int gOldest = 0;
int gLastHit = 0;

UCollator* Open(const char* name, bool primary) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open(name, &status);
  if (U_FAILURE(status)) {
    ucol_close(collator);
    return nullptr;
  }
  if (primary) ucol_setStrength(collator, UCOL_PRIMARY);
  return collator;
}

bool Holds(const Slot& slot, const char* name, bool primary) {
  return slot.collator && slot.primary == primary && std::strcmp(slot.name.c_str(), name) == 0;
}

}  // namespace

UCollator* CachedCollator(const char* icuLocale, bool primaryStrength) {
  const char* name = icuLocale ? icuLocale : uloc_getDefault();
  // Calls in a row mostly ask for the same collator.
  if (Holds(gSlots[gLastHit], name, primaryStrength)) return gSlots[gLastHit].collator;
  for (int i = 0; i < kSlots; ++i)
    if (Holds(gSlots[i], name, primaryStrength)) {
      gLastHit = i;
      return gSlots[i].collator;
    }
  UCollator* collator = Open(name, primaryStrength);
  // Returning before any slot is touched keeps the cached collators when opening fails.
  if (!collator) return nullptr;
  gLastHit = gOldest;
  Slot& slot = gSlots[gOldest];
  // Age counts from opening: a hit does not move gOldest, so even a busy collator is closed when
  // its turn comes.
  gOldest = (gOldest + 1) % kSlots;
  ucol_close(slot.collator);
  slot.name = name;
  slot.primary = primaryStrength;
  slot.collator = collator;
  return collator;
}
