/*
 * Keeps Auto values under Auto keys in an ordered tree, holding one reference to the key and one
 * to the value of each entry. A keyed call fetches the native data, then walks the tree with an
 * orderer that may run the program's CompareKeys handler at each step. That handler can raise or
 * change the dictionary, so a walk can fail, and a failed walk is kept apart from a missing key.
 * Setting, removing and clearing advance a mutation count, by which a walk notices such changes.
 */
#include "pelm/data/PelmDictionary.h"

#include "core/events/Events.h"
#include "core/exceptions/ExceptionData.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/EscapeWatch.h"
#include "values/auto/AutoConversions.h"

namespace {

using CompareKeysHandler = int32_t (*)(RuntimeObject* dictionary, AutoWord a, AutoWord b);

const PelmClass kKeyNotFound("KeyNotFoundException");

// A new dictionary is its own ordering object. That reference is not counted, since a counted one
// to itself would keep the object alive for good.
void ConstructDictionary(RuntimeObject* object) {
  *OwnNativeData<DictionaryData>(object) = {DictionaryTree::NewHead(), 0, object, 0, 0};
}

void ReleaseEntry(AutoWord key, AutoWord value) {
  RuntimeUnlockAuto(key);
  RuntimeUnlockAuto(value);
}

// The count drops to zero before the entries are released, and the head node stays, so the
// dictionary can be filled again.
void EmptyTree(DictionaryData* data) {
  data->count = 0;
  if (data->head) DictionaryTree::Clear(data->head, ReleaseEntry);
}

void DestroyDictionary(RuntimeObject* object) {
  auto* data = OwnNativeData<DictionaryData>(object);
  EmptyTree(data);
  DictionaryTree::FreeHead(data->head);
  data->head = nullptr;
  // Only a clone holds a counted ordering object; unlocking the dictionary's reference to itself
  // would give back one that was never taken.
  if (data->ordering != object) RuntimeUnlockObject(data->ordering);
  data->ordering = nullptr;
}

// The program's "CompareKeys" handler of the ordering object, looked up on
// every comparison, so that one added or removed later orders later calls.
CompareKeysHandler HandlerOf(RuntimeObject* ordering) {
  GlueDecl* decl = kDictionaryClass.Decl();
  // Only the first event is consulted, so CompareKeys has to stay first in gDictionaryEvents. A
  // hook that is not positive counts as no handler, and the default order applies.
  if (!decl || decl->eventCount == 0 || decl->events[0].hook <= 0) return nullptr;
  return reinterpret_cast<CompareKeysHandler>(GlueEventHandler(ordering, decl->events[0]));
}

// RuntimeCompareAuto, with two Text keys compared straight from their buffers.
int32_t DefaultOrder(AutoWord a, AutoWord b) {
  if (AutoTypeOf(a) == AutoTypes::Text && AutoTypeOf(b) == AutoTypes::Text && a != b)
    return TextCompareUnits(AutoTextPayload(a), AutoTextPayload(b), false);
  return RuntimeCompareAuto(a, b);
}

// Keys in the application's order. The comparison fails when an exception
// escapes it, or when the handler changed the dictionary under the walk.
class DictionaryKeyOrder : public KeyOrderer {
 public:
  // The mutation count is taken once, when the walk begins, so an orderer serves a single walk. If
  // it starts at 7 and a handler adds an entry, the count reads 8 and the comparison fails.
  explicit DictionaryKeyOrder(DictionaryData* data) : data_(data), mutations_(data->Mutations()) {}
  bool Less(AutoWord a, AutoWord b) override {
    EscapeWatch watch;
    RuntimeObject* ordering = data_->ordering;
    CompareKeysHandler handler = HandlerOf(ordering);
    int32_t order = handler ? handler(ordering, a, b) : DefaultOrder(a, b);
    if (watch.Escaped() || data_->Mutations() != mutations_) failed_ = true;
    // Failure sticks: after it every comparison answers false, whatever the handler returned, and
    // Failed tells the walk that its place means nothing.
    return !failed_ && order < 0;
  }
  bool Failed() const override { return failed_; }

 private:
  DictionaryData* data_;
  uint64_t mutations_;
  bool failed_ = false;
};

DictionaryData* DataOf(RuntimeObject* dict) {
  if (!QV_CHECK_TEXT(dict, "dict != nullptr")) return nullptr;
  return FrameData<DictionaryData>(kDictionaryClass, dict);
}

// The node holding the key, or null (also when the order failed).
DictionaryNode* Find(DictionaryData* data, AutoWord key, bool* failed = nullptr) {
  DictionaryTree::Place place{};
  DictionaryKeyOrder order(data);
  bool ordered = data->head && DictionaryTree::Locate(data->head, key, order, &place);
  // A dictionary without a head node counts as empty, not as a failed order.
  if (failed) *failed = data->head && !ordered;
  return ordered ? place.found : nullptr;
}

// The node of a key that must be there; after raising KeyNotFoundException
// (or when the program's comparison raised), null.
DictionaryNode* FindPresent(DictionaryData* data, AutoWord key) {
  bool failed = false;
  DictionaryNode* node = Find(data, key, &failed);
  // Raised only when the walk succeeded without finding the key, so that an exception from the
  // program's handler is not followed by a second one.
  if (!node && !failed) FrameRaise(kKeyNotFound.Decl(), nullptr);
  return node;
}

AutoWord Locked(AutoWord value) {
  RuntimeLockAuto(value);
  return value;
}

// Walks from the first node in key order, so the cost grows with the index: index 2 takes two
// steps. The sign is tested before the cast to unsigned.
DictionaryNode* NodeAt(DictionaryData* data, int32_t index) {
  if (!data || !data->head || index < 0 || uint32_t(index) >= data->count) return nullptr;
  DictionaryNode* node = DictionaryTree::First(data->head);
  while (index-- > 0) node = DictionaryTree::Next(node, data->head);
  return node == data->head ? nullptr : node;
}

// The class is tested first, so nil or an object of another class gives null without going through
// the check that DataOf makes.
DictionaryData* DebuggerDataOf(RuntimeObject* dict) {
  return kDictionaryClass.IsInstance(dict) ? FrameData<DictionaryData>(kDictionaryClass, dict)
                                           : nullptr;
}

}  // namespace

const PelmClass kDictionaryClass("Pelm.Core.Dictionary");
const GlueOperations kDictionaryOperations = {ConstructDictionary, DestroyDictionary};

QV_EXPORT int32_t Pelm_DictionaryCount(RuntimeObject* dict) {
  DictionaryData* data = DataOf(dict);
  return data ? int32_t(data->count) : 0;
}

QV_EXPORT bool Pelm_DictionaryContainsKey(RuntimeObject* dict, AutoWord key) {
  DictionaryData* data = DataOf(dict);
  return data && Find(data, key);
}

QV_EXPORT AutoWord Pelm_DictionaryValueForKey(RuntimeObject* dict, AutoWord key) {
  DictionaryData* data = DataOf(dict);
  DictionaryNode* node = data ? FindPresent(data, key) : nullptr;
  return node ? Locked(node->value) : 0;
}

QV_EXPORT AutoWord Pelm_DictionaryLookup(RuntimeObject* dict, AutoWord key, AutoWord fallback) {
  DictionaryData* data = DataOf(dict);
  if (!data) return 0;
  bool failed = false;
  DictionaryNode* node = Find(data, key, &failed);
  // A failed comparison answers nil rather than the fallback, which stands only for a key known to
  // be missing.
  if (failed) return 0;
  // The fallback is locked too: it came in borrowed, while the caller receives a result that
  // carries a reference.
  return Locked(node ? node->value : fallback);
}

QV_EXPORT void Pelm_DictionarySetValueForKey(RuntimeObject* dict, AutoWord key, AutoWord value) {
  DictionaryData* data = DataOf(dict);
  if (!data) return;
  DictionaryTree::Place place{};
  DictionaryKeyOrder order(data);
  // With a head present, a false result means the order failed, and the dictionary is left as it
  // was.
  if (!data->head || !DictionaryTree::Locate(data->head, key, order, &place)) {
    if (!data->head) RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return;
  }
  // For an equal key the entry keeps its old key object, and only the value is exchanged.
  if (place.found) {
    RuntimeLockUnlockAuto(value, place.found->value);
    place.found->value = value;
  } else if (DictionaryTree::InsertAt(data->head, place, key, value)) {
    // References are taken only once the node exists, so a failed insertion has none to give back.
    RuntimeLockAuto(key);
    RuntimeLockAuto(value);
    ++data->count;
  } else {
    return RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
  }
  data->Mutated();
}

QV_EXPORT void Pelm_DictionaryRemoveByKey(RuntimeObject* dict, AutoWord key) {
  DictionaryData* data = DataOf(dict);
  DictionaryNode* node = data ? FindPresent(data, key) : nullptr;
  if (!node) return;
  // Both words are read out before the node leaves the tree, as they are released afterwards.
  AutoWord oldKey = node->key, oldValue = node->value;
  DictionaryTree::Remove(data->head, node);
  --data->count;
  data->Mutated();
  // Last: releasing may run destructors that use the dictionary.
  ReleaseEntry(oldKey, oldValue);
}

QV_EXPORT void Pelm_DictionaryRemoveAll(RuntimeObject* dict) {
  DictionaryData* data = DataOf(dict);
  if (!data) return;
  // Counted before the entries are released, so that a walk in progress already sees the change if
  // releasing runs other code.
  data->Mutated();
  EmptyTree(data);
}

QV_EXPORT RuntimeObject* Pelm_DictionaryClone(RuntimeObject* dict) {
  DictionaryData* data = DataOf(dict);
  if (!data || !data->head) return nullptr;
  ObjectRef clone = NewLayerObject(kDictionaryClass);
  DictionaryData* copy = clone ? DataOf(clone.Get()) : nullptr;
  DictionaryNode* head = copy ? DictionaryTree::Copy(data->head) : nullptr;
  if (!head) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return nullptr;
  }
  // The new object was constructed with an empty tree of its own, whose head gives way to the
  // copied one.
  DictionaryTree::FreeHead(copy->head);
  copy->head = head;
  copy->count = data->count;
  for (DictionaryNode* node = DictionaryTree::First(head); node != head;
       node = DictionaryTree::Next(node, head)) {
    // The copied nodes hold the same words as the source's, so the clone takes its own reference
    // to each key and value.
    RuntimeLockAuto(node->key);
    RuntimeLockAuto(node->value);
  }
  // The clone keeps its source's order even after the source has gone.
  copy->ordering = data->ordering;
  // Counted, to match the unlock in DestroyDictionary. A clone of a clone gets the first
  // dictionary as its ordering object, not the clone between them.
  RuntimeLockObject(copy->ordering);
  return clone.Detach();
}

QV_EXPORT AutoWord Debugger_DictionaryKeyByIndex(RuntimeObject* dict, int32_t index) {
  DictionaryNode* node = NodeAt(DebuggerDataOf(dict), index);
  return node ? Locked(node->key) : 0;
}

QV_EXPORT AutoWord Debugger_DictionaryValueByIndex(RuntimeObject* dict, int32_t index) {
  DictionaryNode* node = NodeAt(DebuggerDataOf(dict), index);
  return node ? Locked(node->value) : 0;
}

namespace {

// The events native code fires on this class; hooks are set at binding.
EventNameBinding gDictionaryEvents[] = {{"CompareKeys", 0}};
const StaticDescriptorRow kDictionaryRows[] = {
    {29, "Pelm.Core.Dictionary", nullptr, sizeof(DictionaryData), &kDictionaryOperations,
     gDictionaryEvents, std::size(gDictionaryEvents)},
};
QV_STATIC_DESCRIPTORS(gDictionaryDescriptors, kDictionaryRows);

}  // namespace
