#pragma once
// JSON and the debugger use Dictionaries of the newer layer through this header.
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/data/DictionaryTree.h"

// The native data of a Pelm.Core.Dictionary. The mutation count is kept as two
// words, so that no 64-bit member moves to an 8-byte boundary.
struct DictionaryData {
  DictionaryNode* head;
  uint32_t count;
  // Whose "CompareKeys" handler orders the keys: the dictionary itself (not
  // counted), or for a clone its source's ordering object (counted).
  RuntimeObject* ordering;
  uint32_t mutationsLow;
  uint32_t mutationsHigh;

  uint64_t Mutations() const { return uint64_t(mutationsHigh) << 32 | mutationsLow; }
  void Mutated() {
    uint64_t next = Mutations() + 1;
    mutationsLow = uint32_t(next);
    mutationsHigh = uint32_t(next >> 32);
  }
};
static_assert(offsetof(DictionaryData, head) == 0);
static_assert(offsetof(DictionaryData, count) == 4);
static_assert(offsetof(DictionaryData, ordering) == 8);
static_assert(offsetof(DictionaryData, mutationsLow) == 12);
static_assert(offsetof(DictionaryData, mutationsHigh) == 16);
static_assert(sizeof(DictionaryData) == 20);

struct DictionaryIteratorData {
  RuntimeObject* dictionary;  // counted
  DictionaryNode* current;
  DictionaryNode* end;
  uint8_t started;
  uint8_t reserved[3];
  uint32_t snapshotLow;  // the dictionary's mutation count when made
  uint32_t snapshotHigh;
};
static_assert(offsetof(DictionaryIteratorData, dictionary) == 0);
static_assert(offsetof(DictionaryIteratorData, current) == 4);
static_assert(offsetof(DictionaryIteratorData, end) == 8);
static_assert(offsetof(DictionaryIteratorData, started) == 12);
static_assert(offsetof(DictionaryIteratorData, snapshotLow) == 16);
static_assert(offsetof(DictionaryIteratorData, snapshotHigh) == 20);
static_assert(sizeof(DictionaryIteratorData) == 24);

struct DictionaryEntryData {
  AutoWord key;  // counted
  AutoWord value;
};
static_assert(sizeof(DictionaryEntryData) == 8);

extern const PelmClass kDictionaryClass;
extern const GlueOperations kDictionaryOperations;
extern const GlueOperations kDictionaryIteratorOperations;
extern const GlueOperations kDictionaryEntryOperations;

// Arguments are borrowed; Auto and object results carry a reference.
QV_EXPORT int32_t Pelm_DictionaryCount(RuntimeObject* dict);
QV_EXPORT bool Pelm_DictionaryContainsKey(RuntimeObject* dict, AutoWord key);
QV_EXPORT AutoWord Pelm_DictionaryValueForKey(RuntimeObject* dict, AutoWord key);
QV_EXPORT AutoWord Pelm_DictionaryLookup(RuntimeObject* dict, AutoWord key, AutoWord fallback);
QV_EXPORT void Pelm_DictionarySetValueForKey(RuntimeObject* dict, AutoWord key, AutoWord value);
QV_EXPORT void Pelm_DictionaryRemoveByKey(RuntimeObject* dict, AutoWord key);
QV_EXPORT void Pelm_DictionaryRemoveAll(RuntimeObject* dict);
QV_EXPORT RuntimeObject* Pelm_DictionaryClone(RuntimeObject* dict);
QV_EXPORT RuntimeObject* Pelm_DictionaryGetIterator(RuntimeObject* dict);
QV_EXPORT bool Pelm_DictionaryIteratorMoveNext(RuntimeObject* iterator);
QV_EXPORT RuntimeObject* Pelm_DictionaryIteratorValue(RuntimeObject* iterator);
QV_EXPORT AutoWord Pelm_DictionaryEntryKey(RuntimeObject* entry);
QV_EXPORT AutoWord Pelm_DictionaryEntryValue(RuntimeObject* entry);
// Entry points of the debugger's table: nil for a nil dictionary or an index
// outside 0 to count - 1.
QV_EXPORT AutoWord Debugger_DictionaryKeyByIndex(RuntimeObject* dict, int32_t index);
QV_EXPORT AutoWord Debugger_DictionaryValueByIndex(RuntimeObject* dict, int32_t index);
