// Iterators over a Dictionary, which refuse to go on once it has changed,
// and the entries they yield.
#include "pelm/data/PelmDictionary.h"

#include <cstring>

#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmExceptions.h"

namespace {

const PelmClass kIteratorClass("Pelm.Core._DictionaryIterator");
const PelmClass kEntryClass("Pelm.Core.DictionaryEntry");
const PelmClass kIteratorException("Pelm.Core.IteratorException");

void ConstructIterator(RuntimeObject* object) {
  // Zeroed data has a nil dictionary, so an iterator abandoned before it is filled can still be
  // destroyed.
  std::memset(OwnNativeData<DictionaryIteratorData>(object), 0, sizeof(DictionaryIteratorData));
}

void DestroyIterator(RuntimeObject* object) {
  auto* data = OwnNativeData<DictionaryIteratorData>(object);
  // The field is cleared before the unlock, since releasing the last reference can destroy the
  // dictionary and run further code.
  RuntimeObject* dictionary = data->dictionary;
  data->dictionary = nullptr;
  RuntimeUnlockObject(dictionary);
}

void ConstructEntry(RuntimeObject* object) { *OwnNativeData<DictionaryEntryData>(object) = {}; }

void DestroyEntry(RuntimeObject* object) {
  auto* data = OwnNativeData<DictionaryEntryData>(object);
  RuntimeUnlockAuto(data->key);
  RuntimeUnlockAuto(data->value);
  *data = {};
}

// The iterator's data while its dictionary is as it was; null after raising.
DictionaryIteratorData* Unchanged(RuntimeObject* iterator) {
  if (!QV_CHECK_TEXT(iterator, "iter != nullptr")) return nullptr;
  auto* data = FrameData<DictionaryIteratorData>(kIteratorClass, iterator);
  auto* dictionary = data && data->dictionary
                         ? FrameData<DictionaryData>(kDictionaryClass, data->dictionary)
                         : nullptr;
  if (!dictionary) return nullptr;
  // The count is kept in two halves and joined for the comparison: high 1 and low 2 give
  // 4294967298.
  uint64_t snapshot = uint64_t(data->snapshotHigh) << 32 | data->snapshotLow;
  // This test comes before any use of the current node, because a change to the tree may have
  // removed that node.
  if (dictionary->Mutations() == snapshot) return data;
  FrameRaise(kIteratorException.Decl(), "Dictationary was mutated while iterating over it");
  return nullptr;
}

// The member pointer selects key or value, so both exports share the lookup and the added
// reference.
AutoWord EntryField(RuntimeObject* entry, AutoWord DictionaryEntryData::*field) {
  auto* data = FrameData<DictionaryEntryData>(kEntryClass, entry);
  if (!data) return 0;
  RuntimeLockAuto(data->*field);
  return data->*field;
}

}  // namespace

const GlueOperations kDictionaryIteratorOperations = {ConstructIterator, DestroyIterator};
const GlueOperations kDictionaryEntryOperations = {ConstructEntry, DestroyEntry};

QV_EXPORT RuntimeObject* Pelm_DictionaryGetIterator(RuntimeObject* dict) {
  if (!QV_CHECK_TEXT(dict, "dict != nullptr")) return nullptr;
  auto* dictionary = FrameData<DictionaryData>(kDictionaryClass, dict);
  // A dictionary without a tree head gets nil in place of an iterator, and nothing is raised.
  if (!dictionary || !dictionary->head) return nullptr;
  ObjectRef iterator = NewLayerObject(kIteratorClass);
  auto* data = iterator ? FrameData<DictionaryIteratorData>(kIteratorClass, iterator.Get()) : nullptr;
  if (!data) return nullptr;
  // The iterator's own reference keeps the dictionary, and with it the nodes it points to, alive
  // until DestroyIterator. The tree head stored below serves as the end mark, and the mutation
  // count is copied as the snapshot.
  RuntimeLockObject(dict);
  *data = {dict, DictionaryTree::First(dictionary->head), dictionary->head, 0, {},
           dictionary->mutationsLow, dictionary->mutationsHigh};
  return iterator.Detach();
}

QV_EXPORT bool Pelm_DictionaryIteratorMoveNext(RuntimeObject* iterator) {
  DictionaryIteratorData* data = Unchanged(iterator);
  if (!data) return false;
  // Creation already placed the iterator on the first node, so the first call only sets the flag.
  // With entries A and B, the calls answer true at A, true at B, then false.
  if (!data->started) {
    data->started = 1;
    return data->current != data->end;
  }
  // Once at the end, further calls keep answering false and do not step past the head back into
  // the tree.
  if (data->current == data->end) return false;
  data->current = DictionaryTree::Next(data->current, data->end);
  return data->current != data->end;
}

QV_EXPORT RuntimeObject* Pelm_DictionaryIteratorValue(RuntimeObject* iterator) {
  DictionaryIteratorData* data = Unchanged(iterator);
  if (!data) return nullptr;
  // The current node is already set before the first MoveNext, so only this flag can tell that the
  // caller has not asked for it yet.
  if (!data->started) {
    FrameRaise(kIteratorException.Decl(), "Iterator has not had an initial MoveNext");
    return nullptr;
  }
  if (data->current == data->end) {
    FrameRaise(kIteratorException.Decl(), "Iterator is at the end of its content");
    return nullptr;
  }
  // Every call makes a new entry, even when the iterator has not moved.
  ObjectRef entry = NewLayerObject(kEntryClass);
  auto* fields = entry ? FrameData<DictionaryEntryData>(kEntryClass, entry.Get()) : nullptr;
  if (!fields) return nullptr;
  // The entry takes its own references to key and value, so it stays valid after the iterator
  // moves on or the dictionary drops the pair. DestroyEntry gives them back.
  RuntimeLockAuto(data->current->key);
  RuntimeLockAuto(data->current->value);
  *fields = {data->current->key, data->current->value};
  return entry.Detach();
}

QV_EXPORT AutoWord Pelm_DictionaryEntryKey(RuntimeObject* entry) {
  return EntryField(entry, &DictionaryEntryData::key);
}

QV_EXPORT AutoWord Pelm_DictionaryEntryValue(RuntimeObject* entry) {
  return EntryField(entry, &DictionaryEntryData::value);
}

namespace {

const StaticDescriptorRow kDictionaryIteratorRows[] = {
    {30, "Pelm.Core._DictionaryIterator", nullptr, sizeof(DictionaryIteratorData), &kDictionaryIteratorOperations},
    {31, "Pelm.Core.DictionaryEntry", nullptr, sizeof(DictionaryEntryData), &kDictionaryEntryOperations},
};
QV_STATIC_DESCRIPTORS(gDictionaryIteratorDescriptors, kDictionaryIteratorRows);

}  // namespace
