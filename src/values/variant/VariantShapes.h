#pragma once
#include <cstdint>

#include "values/variant/VariantBoxes.h"

using VariantHashMethod = uint32_t (*)(RuntimeObject*);

// How the Variants of one class hash and compare, found once per class, so
// that hashing and Dictionary look-ups need not search the class's interfaces
// and conversions for every key.
struct VariantShape {
  const RuntimeClass* cls;
  VariantHashMethod hash;  // the class's "_Hashable" method, or null
  // 4 or 8 when two Variants of the class compare equal exactly when their
  // value fields hold the same bytes (the Int32 and Int64 boxes); else 0.
  uint32_t plainBytes;
};

// value is not nil.
VariantShape VariantShapeOf(Variant value);

// VariantHash of a Variant that is not nil, whose shape the caller has.
uint32_t VariantHashOfShape(Variant value, const VariantShape& shape);

// Whether two Variants of one class with plain bytes hold the same value.
inline bool VariantSamePlainValue(Variant a, Variant b, uint32_t plainBytes) {
  if (plainBytes == 4) return BoxRead<uint32_t>(a) == BoxRead<uint32_t>(b);
  return BoxRead<uint64_t>(a) == BoxRead<uint64_t>(b);
}
