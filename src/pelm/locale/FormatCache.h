#pragma once
// The newer layer's formatters keep their open ICU formats through this header.
#include <cstdint>
#include <cstring>
#include <utility>

#include "strings/text/TextValue.h"

// Keys compare their Text parts unit by unit, whatever units they hold.
inline bool SameUnits(const Text& a, const Text& b) {
  return a.Buffer() == b.Buffer() ||
         (a.Length() == b.Length() &&
          std::memcmp(a.Units(), b.Units(), a.Length() * sizeof(uint16_t)) == 0);
}

// Open ICU formats kept for reuse, the least recently used given up first:
// opening one costs many times what formatting or parsing with it does. A
// format is only ever used as it was opened, so sharing it cannot be seen.
// Only the thread that runs framework code uses a cache; a handle stays
// valid until the next Acquire.
template <typename Key, typename Holder, int Slots>
class FormatCache {
 public:
  // The handle kept for the key, or the one `open` () -> Holder makes; null
  // when that fails.
  template <typename Open>
  auto Acquire(const Key& key, Open open) -> decltype(Holder().Get()) {
    ++clock_;
    for (Slot& slot : slots_) {
      if (!slot.holder || !(slot.key == key)) continue;
      slot.lastUse = clock_;
      return slot.holder.Get();
    }
    Holder made = open();
    if (!made) return nullptr;
    Slot& slot = LeastRecent();
    slot.key = key;
    slot.holder = std::move(made);
    slot.lastUse = clock_;
    return slot.holder.Get();
  }

 private:
  struct Slot {
    Key key{};
    Holder holder;
    uint32_t lastUse = 0;
  };

  Slot& LeastRecent() {
    Slot* oldest = &slots_[0];
    for (Slot& slot : slots_)
      if (slot.lastUse < oldest->lastUse) oldest = &slot;
    return *oldest;
  }

  Slot slots_[Slots];
  uint32_t clock_ = 0;
};
