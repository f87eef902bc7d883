#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// The classic Dictionary: a chained hash table of Variant keys, hashed with
// VariantHash and matched with VariantCompare, with every entry also kept in
// a vector that gives it its position for walking by index.
struct DictionaryEntry {
  Variant key;    // counted
  Variant value;  // counted, may be Nil
  uint32_t hash;
  int32_t index;  // position in the entries vector
  DictionaryEntry* next;  // in the same bin
};

// The fields after the object header, one word each.
struct DictionaryFields {
  uint32_t fixedBins;  // the program chose the bin count: no growth
  DictionaryEntry** entries;
  uint32_t count;
  uint32_t capacity;
  uint32_t growthStep;
  uint32_t binCount;
  DictionaryEntry** bins;
  uint32_t busy;  // a change of the chains or the entries is under way
};
static_assert(offsetof(DictionaryFields, fixedBins) == 0);
static_assert(offsetof(DictionaryFields, entries) == 4);
static_assert(offsetof(DictionaryFields, count) == 8);
static_assert(offsetof(DictionaryFields, capacity) == 12);
static_assert(offsetof(DictionaryFields, growthStep) == 16);
static_assert(offsetof(DictionaryFields, binCount) == 20);
static_assert(offsetof(DictionaryFields, bins) == 24);
static_assert(offsetof(DictionaryFields, busy) == 28);
static_assert(sizeof(DictionaryFields) == 32);

inline DictionaryFields* DictionaryFieldsOf(RuntimeObject* dict) {
  return reinterpret_cast<DictionaryFields*>(reinterpret_cast<uint8_t*>(dict) + sizeof(RuntimeObject));
}

// The bin count growth picks for a number of entries.
uint32_t DictionaryAutomaticBinCount(uint32_t count);

QV_EXPORT void dictionaryConstructor(RuntimeObject* dict);
QV_EXPORT void dictionaryDestructor(RuntimeObject* dict);
QV_EXPORT void dictionaryValueSetter(RuntimeObject* dict, Variant key, Variant value);
QV_EXPORT Variant dictionaryValueGetter(RuntimeObject* dict, Variant key);
QV_EXPORT Variant DictionaryLookup(RuntimeObject* dict, Variant key, Variant fallback);
QV_EXPORT bool dictionaryHasKey(RuntimeObject* dict, Variant key);
QV_EXPORT void dictionaryRemove(RuntimeObject* dict, Variant key);
QV_EXPORT void dictionaryRemoveAll(RuntimeObject* dict);
QV_EXPORT void dictionarySetBins(RuntimeObject* dict, uint32_t ignored, int32_t n);
QV_EXPORT int32_t dictionaryCount(RuntimeObject* dict);
QV_EXPORT int32_t dictionaryGetBins(RuntimeObject* dict);
QV_EXPORT Variant dictionaryKey(RuntimeObject* dict, int32_t index);
QV_EXPORT Variant dictionaryValueByIndex(RuntimeObject* dict, int32_t index);
QV_EXPORT ArrayObject* dictionaryKeys(RuntimeObject* dict);
QV_EXPORT ArrayObject* dictionaryValues(RuntimeObject* dict);
