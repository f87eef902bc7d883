/*
 * Creates and destroys class records and keeps them in a global list, newest first. Creation sizes
 * one heap block for the head and its arrays, lays them out, copies the base's entries to their
 * front and links the record. Vtables and attribute tables are separate blocks that destruction
 * frees with the record. A base must outlive its derived records, since they share its attribute
 * entries and read its counts when destroyed.
 */
#include "core/objects/RuntimeClass.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

RuntimeClass* gClassList = nullptr;

struct ClassCounts {
  uint32_t interfaces, methods, events, properties, extras;
};

// The block size; 0 when it does not fit in 32 bits.
uint32_t ClassRecordSize(const ClassCounts& c) {
  // Summed in 64 bits so that large counts cannot wrap to a small block. One interface and two
  // methods need 80 + 12 + 56 = 148 bytes.
  uint64_t size = sizeof(RuntimeClass) + uint64_t{12} * c.interfaces + uint64_t{28} * c.methods +
                  uint64_t{24} * c.events + uint64_t{40} * c.properties + uint64_t{12} * c.extras;
  return size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}

// A derived class needs room for its base's entries even when it asks for fewer.
void MakeRoomForBase(ClassCounts& c, const RuntimeClass* base) {
  // A count below the base's is reported and then raised, because CopyBaseEntries copies by the
  // base's counts: asking for 2 methods over a base with 5 yields 5.
  if (!QV_CHECK_TEXT(c.methods >= base->methods.count,
                     "out->methods.count >= base->methods.count"))
    c.methods = base->methods.count;
  if (!QV_CHECK_TEXT(c.interfaces >= base->interfaceCount,
                     "out->interfaceCount >= base->interfaceCount"))
    c.interfaces = base->interfaceCount;
  if (!QV_CHECK_TEXT(c.events >= base->events.count, "out->events.count >= base->events.count"))
    c.events = base->events.count;
  if (!QV_CHECK_TEXT(c.properties >= base->properties.count,
                     "out->properties.count >= base->properties.count"))
    c.properties = base->properties.count;
}

template <typename Entry>
char* PlaceArray(RuntimeMemberArray<Entry>& array, uint32_t count, char* at) {
  array.count = count;
  array.items = reinterpret_cast<Entry*>(at);
  // The first byte after this array is where the caller places the next one.
  return at + sizeof(Entry) * count;
}

// Must be given the counts that ClassRecordSize measured, or the arrays would run past the block.
void LayOut(RuntimeClass* out, const ClassCounts& c) {
  out->interfaceCount = c.interfaces;
  char* at = reinterpret_cast<char*>(out->Interfaces() + c.interfaces);
  at = PlaceArray(out->methods, c.methods, at);
  at = PlaceArray(out->events, c.events, at);
  at = PlaceArray(out->properties, c.properties, at);
  PlaceArray(out->extras, c.extras, at);
}

void CopyBaseEntries(RuntimeClass* out, const RuntimeClass* base) {
  std::memcpy(out->methods.items, base->methods.items,
              sizeof(RuntimeMethodEntry) * base->methods.count);
  std::memcpy(out->Interfaces(), base->Interfaces(),
              sizeof(RuntimeInterfaceEntry) * base->interfaceCount);
  std::memcpy(out->events.items, base->events.items,
              sizeof(RuntimeEventEntry) * base->events.count);
  std::memcpy(out->properties.items, base->properties.items,
              sizeof(RuntimePropertyEntry) * base->properties.count);
}

// Inherited entries share their attribute entries with the base.
template <typename Entry>
void FreeOwnAttributes(RuntimeMemberArray<Entry>& array, uint32_t inherited) {
  // Indexes below inherited are copies of base entries. With 5 inherited out of 7, entries 5 and 6
  // are freed.
  for (uint32_t i = inherited; i < array.count; ++i) std::free(array.items[i].member.attributeEntries);
}

void UnlinkClass(RuntimeClass* it) {
  // Walking the address of each link lets the head be removed in the same way as an inner record.
  for (RuntimeClass** link = &gClassList; *link; link = &(*link)->next) {
    if (*link != it) continue;
    *link = it->next;
    return;
  }
}

}  // namespace

QV_EXPORT RuntimeClass* RuntimeNewClass(RuntimeClass* base, uint32_t methodCount,
                                        uint32_t interfaceCount, uint32_t eventCount,
                                        uint32_t sTableSize, uint32_t propertyCount,
                                        uint32_t extraCount) {
  QV_CHECK(0 == sTableSize);
  ClassCounts counts{interfaceCount, methodCount, eventCount, propertyCount, extraCount};
  if (base) MakeRoomForBase(counts, base);
  uint32_t size = ClassRecordSize(counts);
  // Zero filling leaves the fields and entries that are not set below null until the caller fills
  // them.
  auto* out = size ? static_cast<RuntimeClass*>(std::calloc(1, size)) : nullptr;
  if (!out) {
    RaiseNilObjectException();
    return nullptr;
  }
  LayOut(out, counts);
  if (base) CopyBaseEntries(out, base);
  out->base = base;
  out->next = gClassList;
  gClassList = out;
  return out;
}

QV_EXPORT void RuntimeDestroyClass(RuntimeClass* it) {
  if (!QV_CHECK(it)) return;
  UnlinkClass(it);
  const RuntimeClass* base = it->base;
  FreeOwnAttributes(it->methods, base ? base->methods.count : 0);
  FreeOwnAttributes(it->events, base ? base->events.count : 0);
  FreeOwnAttributes(it->properties, base ? base->properties.count : 0);
  for (uint32_t i = 0; i < it->interfaceCount; ++i) std::free(it->Interfaces()[i].methods.table);
  std::free(it->vtable);
  std::free(it);
}

QV_EXPORT void** RuntimeNewVtable(int32_t slotCount) {
  // A count of zero or less is not an error: the result is nil and no exception is raised.
  if (slotCount < 1) return nullptr;
  // A count too large for the address space asks for the largest block, which fails.
  size_t bytes = uint32_t(slotCount) <= SIZE_MAX / sizeof(void*) ? sizeof(void*) * slotCount
                                                                  : SIZE_MAX;
  // The slots are uninitialised, so the caller must fill them before use.
  void** table = static_cast<void**>(std::malloc(bytes));
  if (!table) RaiseNilObjectException();
  return table;
}

QV_EXPORT RuntimeAttributeEntry* RuntimeAllocateAttributeTable(void* buffer, uint32_t offset,
                                                               uint32_t count) {
  if (!QV_CHECK(buffer)) return nullptr;
  auto* member = reinterpret_cast<RuntimeClassMember*>(static_cast<char*>(buffer) + offset);
  RuntimeAttributeEntry* entries = nullptr;
  // Guards the multiplication against 32-bit overflow. A refused or failed allocation leaves a
  // count of 0 with no entries, and nothing is raised.
  if (count > 0 && count <= UINT32_MAX / sizeof(RuntimeAttributeEntry))
    entries = static_cast<RuntimeAttributeEntry*>(std::malloc(sizeof(RuntimeAttributeEntry) * count));
  member->attributeCount = entries ? count : 0;
  member->attributeEntries = entries;
  return entries;
}

QV_EXPORT RuntimeClass* RuntimeGetClassList() { return gClassList; }

GlueDecl* FindGlueDecl(const RuntimeClass* cls) {
  for (; cls; cls = cls->base)
    if (cls->cppGlueDecl) return cls->cppGlueDecl;
  return nullptr;
}
