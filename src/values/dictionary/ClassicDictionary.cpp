/*
 * Keeps key-value entries reachable two ways: a lookup hashes the key once and walks a single bin
 * chain, while access by position goes straight to the entries vector. An insert or removal has to
 * update both, and the index stored in an entry ties the two together. Setting, removing, clearing
 * and rebinning run between BeginChange and EndChange or a reset of the fields, since comparing or
 * releasing variants can run program code that comes back here. Replaced or removed values are
 * released only after the table is consistent again. Values handed to callers carry their own
 * reference.
 */
#include "values/dictionary/ClassicDictionary.h"

#include <cstdlib>

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/dictionary/DictionaryBins.h"
#include "values/variant/VariantOperators.h"
#include "values/variant/VariantShapes.h"

namespace {

// In ascending order, because the search for a bin count takes the first one that is large enough.
// The first is also the size of a new or cleared dictionary.
constexpr uint32_t kPrimes[] = {61, 127, 251, 509, 1021, 2039, 4093, 8191, 16381, 32749};
constexpr uint32_t kLargestBinCount = 65521;
constexpr uint32_t kFirstGrowthStep = 15;

// The comma makes the failed case yield false after the report, so the check can stand inside an
// if and let the caller back out.
#define QV_DICTIONARY_CHECK(condition, text) \
  ((condition) ? true : (AssertFailed("Dictionary", __LINE__, text, "", ""), false))

// A change that finds another change of the same dictionary under way (program
// code run from inside it touched the dictionary again) is refused instead of
// waited on: with one framework thread at a time the wait would never end.
bool BeginChange(DictionaryFields* d) {
  if (d->busy) {
    RaiseExceptionNamed("UnsupportedOperationException", 0,
                        "The dictionary was changed while it was being changed");
    return false;
  }
  d->busy = 1;
  return true;
}

// Has to be reached on each path out of a change, failures included; a flag left set would make
// later changes raise.
void EndChange(DictionaryFields* d) { d->busy = 0; }

// A key with its hash, and how keys of its class compare (VariantShape).
struct HashedKey {
  Variant key;
  uint32_t hash;
  uint32_t plainBytes;
};

// A nil key gets hash 0 and no plain bytes, so its class is never looked at and it is matched
// through VariantCompare.
HashedKey Hashed(Variant key) {
  if (!key) return {key, 0, 0};
  VariantShape shape = VariantShapeOf(key);
  return {key, VariantHashOfShape(key, shape), shape.plainBytes};
}

// Keys of a class whose values compare by their bytes (Int32, Int64) are
// compared directly with keys of the same class.
DictionaryEntry* FindHashed(DictionaryFields* d, const HashedKey& k) {
  // Without bins nothing can be found; this is the state while the destructor drops the entries,
  // or when the bins could not be allocated.
  if (!d->bins || d->binCount == 0) return nullptr;
  for (DictionaryEntry* e = d->bins[DictionaryBinOf(k.hash, d->binCount)]; e; e = e->next) {
    // Comparing the stored hashes first spares the costlier key comparison for entries that merely
    // share the bin.
    if (e->hash != k.hash) continue;
    // A nonzero plainBytes also proves that k.key is not nil, so reading its classPtr is allowed
    // here.
    bool direct = k.plainBytes && e->key && e->key->classPtr == k.key->classPtr;
    if (direct ? VariantSamePlainValue(k.key, e->key, k.plainBytes)
               : VariantCompare(k.key, e->key) == 0)
      return e;
  }
  return nullptr;
}

DictionaryEntry* Find(DictionaryFields* d, Variant key) { return FindHashed(d, Hashed(key)); }

// The entry must already be out of both its chain and the vector: releasing the key or value may
// run code that uses the dictionary.
void DropEntry(DictionaryEntry* entry) {
  RuntimeUnlockObject(entry->key);
  RuntimeUnlockObject(entry->value);
  std::free(entry);
}

bool AppendEntry(DictionaryFields* d, DictionaryEntry* entry) {
  if (d->count == d->capacity) {
    // Grows by a fixed step rather than doubling. A new dictionary goes from 0 to 15 slots on its
    // first entry, and Rebuild raises the step as the bins grow.
    uint32_t capacity = d->capacity + (d->growthStep ? d->growthStep : kFirstGrowthStep);
    auto* grown = static_cast<DictionaryEntry**>(std::realloc(d->entries, capacity * sizeof(DictionaryEntry*)));
    // A failed realloc leaves the old vector valid, so the dictionary stays usable and the entry
    // simply is not added.
    if (!grown) return false;
    d->entries = grown;
    d->capacity = capacity;
  }
  entry->index = static_cast<int32_t>(d->count);
  d->entries[d->count++] = entry;
  return true;
}

// Needs entry->hash set and binCount above zero. The newest entry comes first in its chain.
void PushOnBin(DictionaryFields* d, DictionaryEntry* entry) {
  DictionaryEntry*& head = d->bins[DictionaryBinOf(entry->hash, d->binCount)];
  entry->next = head;
  head = entry;
}

// New bins for n chains; the old ones stay when no memory can be had.
void Rebuild(DictionaryFields* d, uint32_t n) {
  if (n == d->binCount) return;
  auto* bins = static_cast<DictionaryEntry**>(std::calloc(n, sizeof(DictionaryEntry*)));
  if (!bins) return;
  std::free(d->bins);
  d->bins = bins;
  d->binCount = n;
  // The vector holds all entries, so the chains are remade from it alone; each old next link is
  // overwritten on the way.
  for (uint32_t i = 0; i < d->count; ++i) PushOnBin(d, d->entries[i]);
  // A quarter of the bins, at most 1024: 127 bins give a step of 31 slots.
  d->growthStep = n / 4 > 1024 ? 1024 : n / 4;
}

// Frees the bins and the vector but not the entries themselves, so a caller with live entries must
// take the vector away first. The fields must hold null or live allocations on entry, as both are
// freed. It also clears busy and fixedBins.
void Reset(DictionaryFields* d) {
  std::free(d->bins);
  std::free(d->entries);
  *d = DictionaryFields{};
  d->bins = static_cast<DictionaryEntry**>(std::calloc(kPrimes[0], sizeof(DictionaryEntry*)));
  d->binCount = d->bins ? kPrimes[0] : 0;
  d->growthStep = kFirstGrowthStep;
}

bool Unlink(DictionaryFields* d, DictionaryEntry* entry) {
  // Walks the links rather than the entries, so the head of the bin and a later entry are cut out
  // in the same way.
  for (DictionaryEntry** link = &d->bins[DictionaryBinOf(entry->hash, d->binCount)]; *link;
       link = &(*link)->next)
    if (*link == entry) {
      *link = entry->next;
      return true;
    }
  return false;
}

// Fills the gap with the last entry instead of shifting the rest, so removal takes constant time
// but changes the order: removing B from A, B, C, D leaves A, D, C.
void RemoveFromEntries(DictionaryFields* d, DictionaryEntry* entry) {
  int32_t index = entry->index;
  int32_t lastIndex = static_cast<int32_t>(d->count) - 1;
  if (!QV_DICTIONARY_CHECK(index >= 0 && index <= lastIndex, "index >= 0 and index <= lastIndex"))
    return;
  DictionaryEntry* last = d->entries[lastIndex];
  d->entries[index] = last;
  last->index = index;
  --d->count;
}

// The fields of a dictionary, or null after NilObjectException for nil.
DictionaryFields* FieldsOf(RuntimeObject* dict) {
  if (!dict) RaiseNilObjectException();
  return dict ? DictionaryFieldsOf(dict) : nullptr;
}

// The entry at a position, or null after OutOfBoundsException (or
// NilObjectException for a nil dictionary).
DictionaryEntry* EntryAt(RuntimeObject* dict, int32_t index) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d) return nullptr;
  // The cast turns a negative index into a huge one, so a single comparison refuses both ends: -1
  // becomes 4294967295.
  if (static_cast<uint32_t>(index) >= d->count) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return d->entries[index];
}

Variant Shared(Variant value) {
  RuntimeLockObject(value);
  return value;
}

// The upper bound is count - 1, so an empty dictionary asks for bound -1. Keys and values are both
// copied in vector order, so the same index in the two arrays belongs to one entry as long as the
// dictionary is not changed in between.
ArrayObject* ArrayOf(DictionaryFields* d, Variant DictionaryEntry::*field) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, static_cast<int32_t>(d->count) - 1);
  if (!array) return nullptr;
  auto set = ArraySlotAs<void(ArrayObject*, RuntimeObject*, int32_t)>(array->ops->set);
  for (uint32_t i = 0; i < d->count; ++i) set(array, d->entries[i]->*field, static_cast<int32_t>(i));
  return array;
}

void RaiseKeyNotFound() { RaiseExceptionNamed("KeyNotFoundException", 0, nullptr); }

}  // namespace

uint32_t DictionaryAutomaticBinCount(uint32_t count) {
  // Aims at about three entries for four bins: 100 entries give 133, and the first prime not below
  // that is 251.
  uint32_t target = count * 4 / 3;
  for (uint32_t prime : kPrimes)
    if (prime >= target) return prime;
  return kLargestBinCount;
}

// Only the library calls these two, on live objects: nil does nothing.
void dictionaryConstructor(RuntimeObject* dict) {
  if (dict) Reset(DictionaryFieldsOf(dict));
}

void dictionaryDestructor(RuntimeObject* dict) {
  if (!dict) return;
  DictionaryFields* d = DictionaryFieldsOf(dict);
  // The fields are emptied before any entry is dropped, so code run by a released key or value
  // meets an empty dictionary and not half-freed chains.
  DictionaryEntry** entries = d->entries;
  uint32_t count = d->count;
  std::free(d->bins);
  *d = DictionaryFields{};
  for (uint32_t i = 0; i < count; ++i) DropEntry(entries[i]);
  std::free(entries);
}

void dictionaryValueSetter(RuntimeObject* dict, Variant key, Variant value) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d || !d->bins || !BeginChange(d)) return;
  HashedKey hashed = Hashed(key);
  DictionaryEntry* existing = FindHashed(d, hashed);
  if (existing) {
    // The entry keeps its first key; the equal key passed in is not stored. The new value is
    // locked before the old one is released, which matters when both are the same object.
    Variant old = existing->value;
    existing->value = Shared(value);
    EndChange(d);
    RuntimeUnlockObject(old);  // its destructor may run program code: after the change
    return;
  }
  auto* entry = static_cast<DictionaryEntry*>(std::calloc(1, sizeof(DictionaryEntry)));
  // The append comes first because it can fail; no reference has been taken yet, so freeing the
  // bare entry is enough.
  if (!entry || !AppendEntry(d, entry)) {
    std::free(entry);
    EndChange(d);
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return;
  }
  entry->key = Shared(key);
  entry->value = Shared(value);
  entry->hash = hashed.hash;
  PushOnBin(d, entry);
  // With 61 bins the limit is 45. The 46th entry asks for 61 again and changes nothing; the 47th
  // asks for 62 and moves to 127 bins.
  if (!d->fixedBins && d->count > d->binCount * 3 / 4) Rebuild(d, DictionaryAutomaticBinCount(d->count));
  EndChange(d);
}

Variant dictionaryValueGetter(RuntimeObject* dict, Variant key) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d) return nullptr;
  DictionaryEntry* entry = Find(d, key);
  if (!entry) {
    RaiseKeyNotFound();
    return nullptr;
  }
  return Shared(entry->value);
}

// A missing key raises nothing here, unlike in dictionaryValueGetter. The fallback is locked just
// as a found value is, so the caller owns a reference either way.
Variant DictionaryLookup(RuntimeObject* dict, Variant key, Variant fallback) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d) return nullptr;
  DictionaryEntry* entry = Find(d, key);
  return Shared(entry ? entry->value : fallback);
}

bool dictionaryHasKey(RuntimeObject* dict, Variant key) {
  DictionaryFields* d = FieldsOf(dict);
  return d && Find(d, key) != nullptr;
}

void dictionaryRemove(RuntimeObject* dict, Variant key) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d) return;
  DictionaryEntry* entry = Find(d, key);
  if (!entry) return RaiseKeyNotFound();
  if (!BeginChange(d)) return;
  bool ok = Unlink(d, entry);
  QV_DICTIONARY_CHECK(ok, "ok");
  if (ok) RemoveFromEntries(d, entry);
  EndChange(d);
  // Dropped after EndChange, so a destructor that changes this dictionary is not refused.
  if (ok) DropEntry(entry);
}

void dictionaryRemoveAll(RuntimeObject* dict) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d || !BeginChange(d)) return;
  DictionaryEntry** entries = d->entries;
  uint32_t count = d->count;
  // Detached so that Reset does not free the vector still needed for dropping the entries. Reset
  // also clears busy, which ends the change before any destructor runs.
  d->entries = nullptr;
  Reset(d);
  for (uint32_t i = 0; i < count; ++i) DropEntry(entries[i]);
  std::free(entries);
}

void dictionarySetBins(RuntimeObject* dict, uint32_t, int32_t n) {
  DictionaryFields* d = FieldsOf(dict);
  if (!d || !BeginChange(d)) return;
  // A count of 1 or more is taken as it is, prime or not, and stops automatic growth; 0 or less
  // goes back to the automatic size for the present entries and lets it grow again.
  Rebuild(d, n < 1 ? DictionaryAutomaticBinCount(d->count) : static_cast<uint32_t>(n));
  d->fixedBins = n > 0;
  EndChange(d);
}

int32_t dictionaryCount(RuntimeObject* dict) {
  return IntegerGetter<FieldsAfterHeader, offsetof(DictionaryFields, count)>(dict);
}

int32_t dictionaryGetBins(RuntimeObject* dict) {
  return IntegerGetter<FieldsAfterHeader, offsetof(DictionaryFields, binCount)>(dict);
}

Variant dictionaryKey(RuntimeObject* dict, int32_t index) {
  DictionaryEntry* entry = EntryAt(dict, index);
  return entry ? Shared(entry->key) : nullptr;
}

Variant dictionaryValueByIndex(RuntimeObject* dict, int32_t index) {
  DictionaryEntry* entry = EntryAt(dict, index);
  return entry ? Shared(entry->value) : nullptr;
}

ArrayObject* dictionaryKeys(RuntimeObject* dict) {
  DictionaryFields* d = FieldsOf(dict);
  return d ? ArrayOf(d, &DictionaryEntry::key) : nullptr;
}

ArrayObject* dictionaryValues(RuntimeObject* dict) {
  DictionaryFields* d = FieldsOf(dict);
  return d ? ArrayOf(d, &DictionaryEntry::value) : nullptr;
}
