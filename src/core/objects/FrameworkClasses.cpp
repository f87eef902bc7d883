/*
 * Keeps a linked list of rows that pair a class name with a getter, and uses it to bind all the
 * classes at start-up or to reach one by name. Rows link themselves from their constructors, so a
 * row constructed after BindFrameworkClasses has run is not bound by it. BindFrameworkClassRef
 * names a reference and binds its events. Code that needs the class record itself goes through
 * RequireFrameworkClass, which reports a missing one.
 */
#include "core/objects/FrameworkClasses.h"

#include "core/AsciiCase.h"
#include "core/containers/SimpleVector.h"
#include "core/exceptions/Assert.h"
#include "core/events/ObjectCursor.h"

namespace {

FrameworkClassRow* gFirstRow = nullptr;  // constant-initialised, so any row may register

// The references whose missing class has been reported.
SimpleVector<ClassRef*> gReportedMissing;

// The object cursor belongs to core, which cannot reach this table from below.
FrameworkClassRow gObjectCursorRow{"ObjectCursor", ObjectCursorClassRef};

bool Named(const char* rowName, const char* name) { return AsciiEqualIgnoringCase(rowName, name); }

FrameworkClassRow* RegisteredRow(const char* name) {
  for (FrameworkClassRow* row = gFirstRow; row; row = row->next)
    if (Named(row->name, name)) return row;
  return nullptr;
}

}  // namespace

FrameworkClassRow::FrameworkClassRow(const char* name, ClassRef* (*getter)())
    : name(name), getter(getter), next(gFirstRow) {
  gFirstRow = this;
}

ClassRef* BindFrameworkClassRef(ClassRef* ref, const char* name, EventNameBinding* events,
                                int32_t count) {
  // While the class is unresolved, later calls try the event binding again; a cached class skips
  // it.
  if (ref->cls) return ref;
  BindClassEvents(NamedClassRef(ref, name), events, count);
  return ref;
}

void BindFrameworkClasses() {
  for (FrameworkClassRow* row = gFirstRow; row; row = row->next) row->getter();
}

ClassRef* FrameworkClassRefNamed(const char* name) {
  if (!name) return nullptr;
  FrameworkClassRow* row = RegisteredRow(name);
  return row ? row->getter() : nullptr;
}

RuntimeClass* RequireFrameworkClass(ClassRef* ref) {
  RuntimeClass* cls = ref ? ResolveClassRef(ref) : nullptr;
  if (cls || !ref) return cls;
  for (uint32_t i = 0; i < gReportedMissing.Count(); ++i)
    if (gReportedMissing[i] == ref) return nullptr;
  // Recorded before the report goes out, so another request for the same reference, even one made
  // during the report, returns nil quietly.
  gReportedMissing.Append(ref);
  AssertFailedFormat(__FILE__, __LINE__, "framework class", "", "The program defines no class %.*s",
                     int(ref->name.ByteLength()), reinterpret_cast<const char*>(ref->name.DataPtr()));
  return nullptr;
}

void ForEachFrameworkClassName(void (*visit)(const char* name, void* context), void* context) {
  for (FrameworkClassRow* row = gFirstRow; row; row = row->next) visit(row->name, context);
}
