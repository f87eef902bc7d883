/*
 * Registers hand-made runtime classes for the database objects, so that tests can create them
 * without a compiled program. Each class joins a name and an object size to the library's
 * lifecycle functions, which are declared here with C linkage. One static initialiser does it all
 * on the first call.
 */
#include "support/DatabaseClasses.h"

#include "core/objects/RuntimeClass.h"
#include "database/query/DatabaseQuery.h"
#include "database/recordsets/DatabaseField.h"
#include "database/records/DatabaseRecord.h"

extern "C" {
void DatabaseConstructor(RuntimeObject*);
void databaseDestructor(RuntimeObject*);
void cursorClose(RuntimeObject*);
void databaseCursorFieldDestructor(RuntimeObject*);
void databaseRecordDestructor(RuntimeObject*);
void scrollableCursorDestructor(RuntimeObject*);
void databaseQueryDestructor(RuntimeObject*);
}

// Nothing here resets it, so a test should zero it or compare with an earlier reading.
int gQueryCompletes = 0;

namespace {

// A null initializer means the class names no constructor of its own; here only Database has one.
RuntimeClass* MakeClass(const char* name, uint32_t size, ObjectHook initializer, ObjectHook destructor,
                        uint32_t events = 0) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, events, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  cls->initializer = initializer;
  cls->destructor = destructor;
  return cls;
}

void CountQueryComplete(RuntimeObject*) { ++gQueryCompletes; }

}  // namespace

void InstallDatabaseClasses() {
  // Initialising a static runs the lambda once, even when threads call together; later calls do
  // nothing.
  static bool made = [] {
    MakeClass("Database", sizeof(Database), DatabaseConstructor, databaseDestructor);
    MakeClass("RecordSet", sizeof(RecordSet), nullptr, cursorClose);
    MakeClass("DatabaseField", sizeof(DatabaseField), nullptr, databaseCursorFieldDestructor);
    MakeClass("DatabaseRecord", sizeof(DatabaseRecord), nullptr, databaseRecordDestructor);
    MakeClass("ScrollableCursor", sizeof(ScrollableCursor), nullptr, scrollableCursorDestructor);
    RuntimeClass* query = MakeClass("DatabaseQuery", sizeof(DatabaseQuery), nullptr, databaseQueryDestructor, 1);
    // Slot 0 exists because the class was made with an event count of 1.
    query->events.items[0].member.name = "QueryComplete";
    query->events.items[0].handler = reinterpret_cast<void*>(CountQueryComplete);
    return true;
  }();
  (void)made;
}
