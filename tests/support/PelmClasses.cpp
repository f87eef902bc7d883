/*
 * Builds one runtime class per row of a fixed table, once per process, and looks the classes up by
 * name. The table is walked from top to bottom, so a subclass finds its base already made, and the
 * glue declarations are bound once the last class exists. A lookup runs that set-up itself, so
 * callers need no order of their own.
 */
#include "support/PelmClasses.h"

#include <cstring>
#include <initializer_list>

#include "core/AsciiCase.h"
#include "core/objects/ObjectGlue.h"
#include "files/objects/FileFolderItemExports.h"
#include "pelm/core/PelmWeakRef.h"
#include "pelm/data/MemoryBlockExports.h"
#include "pelm/timers/PelmTimer.h"

namespace {

// The hooks come last and default to null, so a row lists values only up to the last hook it
// needs. A row with just a finalizer has to pass two nulls first, as pelm.File.FolderItem does.
struct ClassRow {
  const char* name;
  const char* base;  // an earlier row, or null
  std::initializer_list<const char*> events;
  ObjectHook destructor = nullptr;  // what the compiled class's destructor calls
  ObjectHook initializer = nullptr;  // and its constructor
  ObjectHook finalizer = nullptr;
};

// Bases before their subclasses. Each class has two fields of its own, so the
// native data lies past compiled fields as in a real program.
const ClassRow kRows[] = {
    {"RuntimeException", nullptr, {}},
    {"NilObjectException", "RuntimeException", {}},
    {"OutOfBoundsException", "RuntimeException", {}},
    {"TypeMismatchException", "RuntimeException", {}},
    {"KeyNotFoundException", "RuntimeException", {}},
    {"UnsupportedOperationException", "RuntimeException", {}},
    {"OutOfMemoryException", "RuntimeException", {}},
    {"pelm.Core.ErrorException", "RuntimeException", {}},
    {"Pelm.IO.IOException", "pelm.Core.ErrorException", {}},
    {"Pelm.Net.NetException", "pelm.Core.ErrorException", {}},
    {"JSONParseException", "RuntimeException", {}},
    {"Pelm.Core.LogicException", "RuntimeException", {}},
    {"Pelm.Core.IteratorException", "Pelm.Core.LogicException", {}},
    {"Pelm.Core.UnsupportedOperationException", "Pelm.Core.LogicException", {}},
    {"Pelm.Core.InvalidArgumentException", "Pelm.Core.LogicException", {}},
    {"Pelm.Core.BadDataException", "Pelm.Core.LogicException", {}},
    {"pelm.Core.Locale", nullptr, {}},
    {"pelm.Core.Date", nullptr, {}},
    {"pelm.Core.DateInterval", nullptr, {}},
    {"pelm.Core.TimeZone", nullptr, {}},
    {"Pelm.Core.TextEncoding", nullptr, {}},
    {"pelm.Core.MemoryBlock", nullptr, {}, MemoryBlock_Destructor},
    {"Pelm.Core.Dictionary", nullptr, {"CompareKeys"}},
    {"Pelm.Core._DictionaryIterator", nullptr, {}},
    {"Pelm.Core.DictionaryEntry", nullptr, {}},
    {"pelm.Core.WeakRef", nullptr, {}, WeakRef_Destructor},
    {"pelm.Core.Timer", nullptr, {"Action"}, QVCoreTimerFinalize, QVCoreTimerInitialize},
    {"pelm.IO.FolderItem", nullptr, {}},
    {"Pelm.IO._FolderItemIterator", nullptr, {}},
    {"Pelm.IO.BinaryStream", nullptr, {}},
    {"Pelm.IO.TextInputStream", nullptr, {}},
    {"Pelm.IO.TextOutputStream", nullptr, {}},
    {"Pelm.Net.SSLSettings", nullptr, {}},
    {"Pelm.Net.TCPSocket", nullptr, {"ConfigureSocket", "Connected", "Disconnected", "DataAvailable", "Error"}},
    {"pelm.File.FolderItem", nullptr, {}, nullptr, nullptr, QVFileFolderItemFinalize},
    {"pelm.File.FolderItemIterator", nullptr, {}},
};
constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];

// Runs parallel to kRows: the class of row i is at index i. An entry is null until
// BindLayerClasses reaches its row.
RuntimeClass* gClasses[kRowCount];

size_t IndexOf(const char* name) {
  for (size_t i = 0; i < kRowCount; ++i)
    if (AsciiEqualIgnoringCase(kRows[i].name, name)) return i;
  // One past the last row means that no row has the name.
  return kRowCount;
}

// A base must be named exactly as an earlier row is, apart from case. The class of a later row
// would still be null here, and the subclass would silently be made without a base.
RuntimeClass* Make(const ClassRow& row) {
  RuntimeClass* base = row.base ? gClasses[IndexOf(row.base)] : nullptr;
  uint32_t inherited = base ? base->events.count : 0;
  auto events = static_cast<uint32_t>(row.events.size());
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, inherited + events, 0, 0, 0);
  cls->name = row.name;
  // Each level adds 8 bytes to its base's size. Pelm.IO.IOException, two levels below
  // RuntimeException, ends at sizeof(RuntimeObject) + 24.
  cls->size = (base ? base->size : sizeof(RuntimeObject)) + 8;
  // A class's own events follow the inherited ones, so an inherited event keeps its position in
  // the subclass. Pelm.Net.TCPSocket has no base and fills positions 0 to 4.
  uint32_t position = inherited;
  for (const char* event : row.events) cls->events.items[position++].member.name = event;
  cls->destructor = row.destructor;
  cls->initializer = row.initializer;
  cls->finalizer = row.finalizer;
  return cls;
}

}  // namespace

void BindLayerClasses() {
  // The initializer of a local static runs once, even when several threads arrive together; later
  // calls pass straight through.
  static const bool bound = [] {
    for (size_t i = 0; i < kRowCount; ++i) gClasses[i] = Make(kRows[i]);
    BindGlueDeclarations();
    return true;
  }();
  (void)bound;
}

// Binds first, because the entries are null before that. The answer is null for a name that no row
// has.
RuntimeClass* LayerClass(const char* name) {
  BindLayerClasses();
  size_t index = IndexOf(name);
  return index < kRowCount ? gClasses[index] : nullptr;
}
