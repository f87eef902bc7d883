// A window whose edit field and check box are bound by name to a DataControl
// over a table the program makes in its SQLite file, and a push button bound
// to the DataControl's update action. Each Reposition logs the row and what
// the two controls show; when the window closes the program logs the table
// as the engine has it, so the test sees both the moves and the writes.
#include <initializer_list>

#include "qvclasskit.h"

extern "C" {
// Here the plugin's objects are all plain RuntimeObject pointers, so the compiler will not notice
// a field passed where a record set belongs.
RuntimeObject* RuntimeGetDatabaseFromResource(int32_t id);
void databaseSQLExecute(RuntimeObject* database, QVStringRecord* sql);
RuntimeObject* databaseSQLSelect(RuntimeObject* database, QVStringRecord* sql);
uint8_t cursorEOFGetter(RuntimeObject* recordSet);
void cursorMoveNext(RuntimeObject* recordSet);
void cursorClose(RuntimeObject* recordSet);
RuntimeObject* cursorGetFieldByIndex(RuntimeObject* recordSet, int32_t index);
QVStringRecord* cursorFieldStringValueGetter(RuntimeObject* field);
void DataControlDBSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* database);
void DataControlTableNameSetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* name);
void DataControlQuerySetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* query);
void DataControlRunQuery(RuntimeObject* dataControl);
RuntimeObject* DataControlGetBoundPart(RuntimeObject* dataControl, QVStringRecord* name);
void actionBinderBind(RuntimeObject* unread, RuntimeObject* source, RuntimeObject* receiver);
void EditDataSourceSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void EditDataFieldSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
QVStringRecord* editTextGetter(RuntimeObject* control);
void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
int32_t CheckBoxStateGetter(RuntimeObject* box);
}

namespace {

// The handlers are plain functions without an object of their own, so what they share is kept in
// these globals. Open and CreateControls fill the object pointers, and Close gives the references
// back.
RuntimeClass* gWindowClass;
RuntimeClass* gDataClass;
RuntimeObject* gWindow;
RuntimeObject* gDatabase;
RuntimeObject* gData;
RuntimeObject* gName;
RuntimeObject* gMember;
RuntimeObject* gSave;

using qvkit::WithString;

void Execute(const char* sql) {
  // The lambda captures nothing and reads gDatabase when it runs, so Open must have set it first.
  WithString(sql, [](QVStringRecord* s) { databaseSQLExecute(gDatabase, s); });
}

void Layout(RuntimeObject* window) {
  WithString("Members", [window](QVStringRecord* title) { windowTitleSetter(window, 0, title); });
  // The window is 320 by 150: the check box ends at 170 + 100 = 270 across and the button at 80 +
  // 26 = 106 down, so all the controls fit.
  WindowMove(window, 100, 100, 320, 150);
  WindowVisibleSetter(window, 0, 1);
}

// The DataControl joins the window first, so the others find it by name when
// their panes are made.
void Add(RuntimeObject* window, const char* name, RuntimeObject* control) {
  WithString(name, [window, control](QVStringRecord* s) { WindowAddControl(window, s, control); });
}

// A template, so that one helper serves the title, field, source, query and table setters alike:
// each takes the control, an argument passed as 0, and the string.
template <typename Setter>
void SetText(RuntimeObject* control, Setter setter, const char* text) {
  WithString(text, [control, setter](QVStringRecord* s) { setter(control, 0, s); });
}

void CreateControls(RuntimeObject* window) {
  // Made from the program's own subclass and not from the kit's class, which is how its Reposition
  // event reaches the handler below.
  gData = qvkit::NewControl(gDataClass, 10, 10, 200, 20);
  gName = qvkit::NewControl(qvkit::KitClass("EditField"), 10, 40, 150, 22);
  gMember = qvkit::NewControl(qvkit::KitClass("CheckBox"), 170, 40, 100, 20);
  gSave = qvkit::NewControl(qvkit::KitClass("PushButton"), 10, 80, 100, 26);
  SetText(gSave, pushButtonTitleSetter, "Save");
  // Field and source are set before the control joins the window, because it looks for its
  // DataControl when its pane is made. "NAME" and "data" differ in case from the column and the
  // control they mean.
  SetText(gName, EditDataFieldSetter, "NAME");
  SetText(gName, EditDataSourceSetter, "data");
  SetText(gMember, CheckBoxDataFieldSetter, "member");
  SetText(gMember, CheckBoxDataSourceSetter, "Data");
  Add(window, "Data", gData);
  Add(window, "Name", gName);
  Add(window, "Member", gMember);
  Add(window, "Save", gSave);
}

// Reads both controls, so they must exist before the query runs. The text comes with a reference,
// held until it is logged and then released.
void Reposition(RuntimeObject*, int32_t row) {
  QVStringRecord* name = editTextGetter(gName);
  qvkit::LogNumber("Reposition", row);
  qvkit::LogString("  name", name);
  qvkit::LogNumber("  member", CheckBoxStateGetter(gMember));
  RuntimeUnlockString(name);
}

void LogTable() {
  RuntimeObject* rows = nullptr;
  // A query of its own, apart from the DataControl's record set, so an edit that was never saved
  // does not show up here.
  WithString("select id, name, member from people order by id",
             [&rows](QVStringRecord* sql) { rows = databaseSQLSelect(gDatabase, sql); });
  for (; rows && !cursorEOFGetter(rows); cursorMoveNext(rows)) {
    // The 3 is the number of columns in the select above, counted from 1; change them together.
    // The id is logged as "row" and the other two columns are indented under it.
    for (int32_t column = 1; column <= 3; ++column) {
      RuntimeObject* field = cursorGetFieldByIndex(rows, column);
      QVStringRecord* text = cursorFieldStringValueGetter(field);
      qvkit::LogString(column == 1 ? "row" : "   ", text);
      RuntimeUnlockString(text);
      RuntimeUnlockObject(field);
    }
  }
  // The record set is closed before its reference is given back, so the close still has an object
  // to work on.
  if (rows) cursorClose(rows);
  RuntimeUnlockObject(rows);
}

void WindowClose(RuntimeObject*) {
  // Logged before quitting, because the application's Close handler releases gDatabase, which the
  // query needs.
  LogTable();
  QV_ApplicationQuit(0);
}

void Open(RuntimeObject*) {
  gDatabase = RuntimeGetDatabaseFromResource(128);
  if (!gDatabase) return qvkit::Log("no database");
  // The file may still hold the table from an earlier run. Dropping it makes the ids start again
  // at 1, so the log is the same each time.
  Execute("drop table if exists people");
  Execute("create table people(id integer primary key, name text, member text)");
  // The third member value is neither of the two words for checked and unchecked, so the box also
  // meets text that it has to interpret.
  Execute("insert into people(name, member) values ('Ann', 'true'), ('Bob', 'false'), ('Cy', 'maybe')");
  // The window comes first, since gData is made only in CreateControls; the setters below would
  // otherwise have no DataControl to work on.
  gWindow = qvkit::OpenWindow(gWindowClass);
  DataControlDBSetter(gData, 0, gDatabase);
  SetText(gData, DataControlQuerySetter, "select * from people order by id");
  SetText(gData, DataControlTableNameSetter, "people");
  // Runs last of the four, once the database, query and table name are in place. The first
  // Reposition comes from here, so its lines are logged before "ready".
  DataControlRunQuery(gData);
  RuntimeObject* update = nullptr;
  WithString("getUpdateAction", [&update](QVStringRecord* part) { update = DataControlGetBoundPart(gData, part); });
  // Save is the source and the action the receiver, so a press on the button updates the current
  // row. The program then drops its own reference to the action, and the binding has to keep it
  // alive.
  actionBinderBind(nullptr, gSave, update);
  RuntimeUnlockObject(update);
  // Logged once Save is bound, so whoever follows the log knows from this line that the button
  // works.
  qvkit::Log("ready");
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  // The controls go first, then their window, and the database last, after the objects that use
  // it.
  for (RuntimeObject* object : {gData, gName, gMember, gSave, gWindow, gDatabase}) RuntimeUnlockObject(object);
}

// The lengths of these tables are given again as 3, 1 and 2 in the main function, so a new handler
// needs its count raised there. "Close" appears twice: the window's runs WindowClose, the
// application's runs Close.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kDataHandlers[] = {QVKIT_ON("Reposition", Reposition)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first, since the two subclasses name Window and DataControl as their
// parents. Both subclasses must exist before the application runs, because its Open handler makes
// the window from them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"MembersWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gDataClass = qvkit::MakeSubclass({"MembersData", "DataControl", kDataHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
