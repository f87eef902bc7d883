// Telling five action receivers, each method found by its interface and
// name, against five direct calls of the same method; and a DataControl
// moving through 10,000 rows of a SQLite table with five bound fields (test
// controls that keep what they are shown), against a plain walk of the same
// select reading the five fields by name.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>

#include "app/panes/SubPane.h"
#include "controls/control/Control.h"
#include "core/events/NotificationReceivers.h"
#include "database/datacontrol/CursorExports.h"
#include "database/datacontrol/DataControl.h"
#include "database_support.h"
#include "support/BindingClasses.h"

// Declared by hand with C linkage. The linker matches only the name, so a change to the
// definition's parameters has to be repeated here.
extern "C" void databaseSQLExecute(Database*, StringRecord*);

namespace {

constexpr int kRows = 10000;
const char kFile[] = "bench_binding.db";
// The order by clause fixes which row comes last, and the check at the end of DataControlMoveNext
// depends on that.
const char kSelect[] = "select id, a, b, c, d, e from t order by id";
const char* const kFields[] = {"a", "b", "c", "d", "e"};

MORVstring Str(const char* text) { return MORVstring(text, kEncodingUTF8); }

void NotifyBaseline(benchmark::State& state) {
  // Takes the method's address straight from slot 0 of the class, so the baseline pays for neither
  // the interface search nor the name search.
  auto perform = reinterpret_cast<void (*)(RuntimeObject*)>(TheBindingClasses().actionReceiver->methods.items[0].function);
  RuntimeObject* receivers[5];
  for (int i = 0; i < 5; ++i) receivers[i] = NewBindingObject(TheBindingClasses().actionReceiver, i);
  for (auto _ : state)
    for (RuntimeObject* receiver : receivers) {
      benchmark::DoNotOptimize(receiver);
      perform(receiver);
    }
  for (RuntimeObject* receiver : receivers) RuntimeUnlockObject(receiver);
}
BENCHMARK(NotifyBaseline);

void NotifyPerformActionFive(benchmark::State& state) {
  NotificationReceiverNode* list = nullptr;
  for (int i = 0; i < 5; ++i) {
    RuntimeObject* receiver = NewBindingObject(TheBindingClasses().actionReceiver, i);
    NotificationReceiverListPrepend(&list, receiver);
    // Gives up the creating reference once the receiver is in the list; from here on this function
    // reaches the receivers only through the list, which it clears at the end.
    RuntimeUnlockObject(receiver);
  }
  for (auto _ : state) NotifyPerformAction(&list);
  NotificationReceiverListClear(&list);
}
BENCHMARK(NotifyPerformActionFive);

// The program's control class, on which the DataControl classes are made.
RuntimeClass* ControlBase() {
  static RuntimeClass* control = [] {
    // Asks for three event slots, which must match the three names filled in below. The size
    // covers the object header plus the control's fields.
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 3, 0, 0, 0);
    cls->name = "Control";
    cls->size = sizeof(RuntimeObject) + sizeof(ControlFields);
    const char* events[] = {"CreatePane", "Open", "Close"};
    for (int i = 0; i < 3; ++i) cls->events.items[i].member.name = events[i];
    cls->initializer = RuntimeControlInitializer;
    cls->finalizer = RuntimeControlFinalizer;
    return cls;
  }();
  return control;
}

// Returns null if the SQLite plugin does not start. Otherwise the first call builds the file, and
// each call opens a database object that the caller must release. The length passed with the file
// name leaves out its terminating zero.
Database* OpenTable() {
  if (!StartSQLitePlugin()) return nullptr;
  // Initializing a static makes the table once per process. An old file is deleted first, so
  // create table does not meet an existing table and the ids start again at 1.
  static bool made = [] {
    DeleteFileA(kFile);
    Database* database = OpenSQLiteFile(kFile, sizeof kFile - 1);
    databaseSQLExecute(database, Str("create table t(id integer primary key, a, b, c, d, e)").Record());
    // The recursive query counts i from 1 to 10000 and writes one row for each, so row 7 holds a7,
    // b7, c7, d7 and e7. The limit inside the SQL text has to be kept equal to kRows.
    databaseSQLExecute(database,
                       Str("with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
                           "insert into t(a, b, c, d, e) select 'a' || i, 'b' || i, 'c' || i, 'd' || i, 'e' || i from n")
                           .Record());
    RuntimeUnlockObject(&database->header);
    return true;
  }();
  (void)made;
  return OpenSQLiteFile(kFile, sizeof kFile - 1);
}

void CursorWalkBaseline(benchmark::State& state) {
  Database* database = OpenTable();
  // The names are converted once, before the loop, so the timing covers the lookups and not the
  // building of strings.
  MORVstring names[5];
  for (int i = 0; i < 5; ++i) names[i] = Str(kFields[i]);
  for (auto _ : state) {
    RecordSet* recordSet = databaseSQLSelect(database, Str(kSelect).Record());
    size_t bytes = 0;
    for (; !cursorEOFGetter(recordSet); cursorMoveNext(recordSet))
      for (const MORVstring& name : names) {
        DatabaseField* field = cursorGetFieldByName(recordSet, name.Record());
        // Adopt takes over the reference that the getter returns, so the text is released at the
        // end of the loop body. The field from the lookup is a reference of its own and is
        // released separately.
        MORVstring text = MORVstring::Adopt(cursorFieldStringValueGetter(field));
        bytes += text.ByteLength();
        RuntimeUnlockObject(&field->header);
      }
    RuntimeUnlockObject(&recordSet->header);
    benchmark::DoNotOptimize(bytes);
  }
  RuntimeUnlockObject(&database->header);
}
BENCHMARK(CursorWalkBaseline)->Unit(benchmark::kMillisecond);

void DataControlMoveNext(benchmark::State& state) {
  Database* database = OpenTable();
  TestBoundKinds kinds(false);
  const DataControlClasses& classes = TheDataControlClasses(ControlBase());
  RuntimeObject* dataControl = RuntimeNewObject(classes.dataControl);
  RuntimeObject* fields[5];
  for (int i = 0; i < 5; ++i) fields[i] = NewBoundField(kFields[i], kFields[i], dataControl, BoundKind::EditField);
  // Table name, query and database are all set before the pane is created, so the control has
  // everything it needs to select rows by then.
  DataControlTableNameSetter(dataControl, 0, Str("t").Record());
  DataControlQuerySetter(dataControl, 0, Str(kSelect).Record());
  DataControlDBSetter(dataControl, 0, &database->header);
  DataControlCreatePane(dataControl);
  for (auto _ : state) {
    DataControlMoveFirst(dataControl);
    // MoveFirst already stands on row 1, so counting from 1 makes 9,999 moves and ends on row
    // 10,000.
    for (int row = 1; row < kRows; ++row) DataControlMoveNext(dataControl);
  }
  // A control that stopped early would look fast, so the last bound field must show the last row's
  // value or the run is reported as an error.
  if (BoundText(fields[4]) != "e10000") state.SkipWithError("the last row was not reached");
  // The pane is unhooked from the control before it is released, so nothing that runs later can
  // reach it through the control's fields.
  SubPane* pane = ControlFieldsOf(dataControl)->pane;
  ControlFieldsOf(dataControl)->pane = nullptr;
  pane->Release();
  for (RuntimeObject* field : fields) RuntimeUnlockObject(field);
  RuntimeUnlockObject(dataControl);
  RuntimeUnlockObject(&database->header);
}
BENCHMARK(DataControlMoveNext)->Unit(benchmark::kMillisecond);

}  // namespace
