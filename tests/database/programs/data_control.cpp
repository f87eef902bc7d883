// A window holding a DataControl over a table the program makes in its SQLite
// file, and a push button bound to the DataControl's new-record action
// through the binder. The test clicks the navigator with posted mouse
// messages and the button with BM_CLICK; the program logs the DataControl's
// events and rows, answers its second MoveNext with true, and ends when its
// window closes.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
RuntimeObject* RuntimeGetDatabaseFromResource(int32_t id);
void databaseSQLExecute(RuntimeObject* database, QVStringRecord* sql);
void DataControlDBSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* database);
void DataControlTableNameSetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* name);
void DataControlQuerySetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* query);
void DataControlRunQuery(RuntimeObject* dataControl);
int32_t DataControlRowCount(RuntimeObject* dataControl);
int32_t DataControlRow(RuntimeObject* dataControl);
RuntimeObject* DataControlGetBoundPart(RuntimeObject* dataControl, QVStringRecord* name);
void actionBinderBind(RuntimeObject* unread, RuntimeObject* source, RuntimeObject* receiver);
}

namespace {

RuntimeClass* gWindowClass;
RuntimeClass* gDataClass;
RuntimeClass* gButtonClass;
RuntimeObject* gWindow;
RuntimeObject* gData;
RuntimeObject* gButton;
int32_t gMoveNexts = 0;

using qvkit::WithString;

void Execute(RuntimeObject* database, const char* sql) {
  WithString(sql, [database](QVStringRecord* s) { databaseSQLExecute(database, s); });
}

void Layout(RuntimeObject* window) {
  WithString("People", [window](QVStringRecord* title) { windowTitleSetter(window, 0, title); });
  WindowMove(window, 100, 100, 300, 120);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gData = qvkit::NewControl(gDataClass, 10, 10, 200, 20);
  gButton = qvkit::NewControl(gButtonClass, 10, 50, 100, 26);
  WithString("New", [](QVStringRecord* caption) { pushButtonTitleSetter(gButton, 0, caption); });
  WithString("Data", [window](QVStringRecord* name) { WindowAddControl(window, name, gData); });
  WithString("NewButton", [window](QVStringRecord* name) { WindowAddControl(window, name, gButton); });
}

void WindowClose(RuntimeObject*) { QV_ApplicationQuit(0); }

uint8_t MoveNext(RuntimeObject*) {
  qvkit::Log("MoveNext");
  return ++gMoveNexts == 2;
}

void Reposition(RuntimeObject*, int32_t row) { qvkit::LogNumber("Reposition", row); }

void ButtonAction(RuntimeObject*) { qvkit::LogNumber("Action, row", DataControlRow(gData)); }

void Open(RuntimeObject*) {
  RuntimeObject* database = RuntimeGetDatabaseFromResource(128);
  if (!database) return qvkit::Log("no database");
  Execute(database, "drop table if exists people");
  Execute(database, "create table people(id integer primary key, name text)");
  Execute(database, "insert into people(name) values ('Ann'), ('Bob'), ('Cy')");
  gWindow = qvkit::OpenWindow(gWindowClass);
  DataControlDBSetter(gData, 0, database);
  RuntimeUnlockObject(database);
  WithString("select * from people order by id",
             [](QVStringRecord* query) { DataControlQuerySetter(gData, 0, query); });
  WithString("people", [](QVStringRecord* table) { DataControlTableNameSetter(gData, 0, table); });
  DataControlRunQuery(gData);
  qvkit::LogNumber("rows", DataControlRowCount(gData));
  qvkit::LogNumber("row", DataControlRow(gData));
  RuntimeObject* action = nullptr;
  WithString("GetNewRecordAction", [&](QVStringRecord* part) { action = DataControlGetBoundPart(gData, part); });
  actionBinderBind(nullptr, gButton, action);
  RuntimeUnlockObject(action);
  qvkit::Log("ready");
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gData);
  RuntimeUnlockObject(gButton);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kDataHandlers[] = {QVKIT_ON("MoveNext", MoveNext), QVKIT_ON("Reposition", Reposition)};
const qvkit::Handler kButtonHandlers[] = {QVKIT_ON("Action", ButtonAction)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"PeopleWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gDataClass = qvkit::MakeSubclass({"PeopleData", "DataControl", kDataHandlers, 2, 0, nullptr});
  gButtonClass = qvkit::MakeSubclass({"NewButton", "PushButton", kButtonHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
