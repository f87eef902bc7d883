// The second sample application: an address book over a SQLite table the
// program makes in the folder it runs in ("addressbook.db"). Its window binds
// a list box of every name, three edit fields and a check box to a
// DataControl by name, and four buttons to the DataControl's new-record, add,
// update and delete actions, with no handler code between them; picking a
// name in the list moves the DataControl there. A File menu and a toolbar reach the same
// operations. With QVSAMPLE_DRIVE set (the sample runner sets it) the program
// drives itself: it steps to the next person, starts a new record, types
// one, adds it, re-reads the list, says "Ready" and quits; each step prints a
// line. Set to "hold", it stays open after "Ready" until its window is closed,
// so a test reading the screen finds the book as it was left, however late.
#include <cstring>
#include <initializer_list>

#include "qvclasskit.h"

extern "C" {
uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);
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
void DataControlCaptionSetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* caption);
void DataControlRunQuery(RuntimeObject* dataControl);
void DataControlMoveNext(RuntimeObject* dataControl);
void DataControlMoveLast(RuntimeObject* dataControl);
void DataControlMoveTo(RuntimeObject* dataControl, int32_t row);
int32_t DataControlRowCount(RuntimeObject* dataControl);
void DataControlNewRecord(RuntimeObject* dataControl);
void DataControlAddNewRecord(RuntimeObject* dataControl);
void DataControlUpdateRecord(RuntimeObject* dataControl);
void DataControlDeleteRecord(RuntimeObject* dataControl);
RuntimeObject* DataControlGetBoundPart(RuntimeObject* dataControl, QVStringRecord* name);
void actionBinderBind(RuntimeObject* unread, RuntimeObject* source, RuntimeObject* receiver);
void pushButtonPush(RuntimeObject* button);
void EditDataSourceSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void EditDataFieldSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void editTextSetter(RuntimeObject* control, int32_t unread, QVStringRecord* text);
void editBackColorSetter(RuntimeObject* control, uint32_t color);
QVStringRecord* editTextGetter(RuntimeObject* control);
void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
void checkBoxTitleSetter(RuntimeObject* box, int32_t unread, QVStringRecord* caption);
void checkBoxValueSetter(RuntimeObject* box, int32_t unread, uint8_t value);
uint8_t checkBoxValueGetter(RuntimeObject* box);
void staticCaptionSetter(RuntimeObject* label, int32_t unread, QVStringRecord* text);
void RuntimeListAddRow(RuntimeObject* list, QVStringRecord* text);
void RuntimeListEmpty(RuntimeObject* list);
int32_t listCountGetter(RuntimeObject* list);
int32_t listSelectionGetter(RuntimeObject* list);
void ListboxDataSourceSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void ListboxDataFieldSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
int32_t DataControlRow(RuntimeObject* dataControl);
void listDefaultRowHeightSetter(RuntimeObject* list, int32_t unread, int32_t value);
void ToolbarAppendItem(RuntimeObject* toolbar, RuntimeObject* item);
QVStringRecord* ToolItemNameGetter(RuntimeObject* item);
void ToolItemCaptionSetter(RuntimeObject* item, QVStringRecord* caption);
void ToolItemNameSetter(RuntimeObject* item, QVStringRecord* name);
void ToolItemHelpTagSetter(RuntimeObject* item, QVStringRecord* tag);
}

namespace {

using qvkit::WithString;

// The window's parts; the application keeps them, as properties would.
struct Book {
  RuntimeObject* database;
  RuntimeObject* window;
  RuntimeObject* menuBar;
  RuntimeObject* data;
  RuntimeObject* people;
  RuntimeObject* name;
  RuntimeObject* phone;
  RuntimeObject* email;
  RuntimeObject* favourite;
  RuntimeObject* buttons[4];  // New, Add, Save, Delete
  RuntimeObject* toolbar;
  RuntimeObject* driver;
};
Book gBook;
int32_t gStep = 0;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr int32_t kQuitStep = 8;  // a few ticks after "Ready", for the runner's screenshot
bool gAdding = false;  // New started a record that Save adds

RuntimeClass* gWindowClass;
RuntimeClass* gDataClass;
RuntimeClass* gPeopleClass;
RuntimeClass* gToolbarClass;
RuntimeClass* gNewButtonClass;
RuntimeClass* gNewItemClass;
RuntimeClass* gSaveItemClass;
RuntimeClass* gDeleteItemClass;
RuntimeClass* gDriverClass;

bool Driven() {
  char text[4];
  return GetEnvironmentVariableA("QVSAMPLE_DRIVE", text, sizeof text) != 0;
}

bool Held() {
  char text[8];
  return GetEnvironmentVariableA("QVSAMPLE_DRIVE", text, sizeof text) == 4 && std::strcmp(text, "hold") == 0;
}

void Execute(const char* sql) {
  WithString(sql, [](QVStringRecord* s) { databaseSQLExecute(gBook.database, s); });
}

template <typename Setter>
void SetText(RuntimeObject* object, Setter setter, const char* text) {
  WithString(text, [object, setter](QVStringRecord* s) { setter(object, 0, s); });
}

// A new table with three people when it is missing, or always when driven,
// so that every driven run shows the same book.
void PrepareTable() {
  if (Driven()) Execute("drop table if exists people");
  Execute("create table if not exists people(id integer primary key, name text, phone text, email text, "
          "favourite text)");
  RuntimeObject* rows = nullptr;
  WithString("select id from people limit 1", [&rows](QVStringRecord* sql) { rows = databaseSQLSelect(gBook.database, sql); });
  const bool empty = !rows || cursorEOFGetter(rows);
  if (rows) cursorClose(rows);
  RuntimeUnlockObject(rows);
  if (!empty) return;
  Execute("insert into people(name, phone, email, favourite) values "
          "('Ada Moreno', '555-0101', 'ada@example.org', 'true'), "
          "('Ben Okafor', '555-0102', 'ben@example.org', 'false'), "
          "('Cleo Varga', '555-0103', 'cleo@example.org', 'false')");
}

// The list box lists the names in the DataControl's order.
void ReadList() {
  RuntimeListEmpty(gBook.people);
  RuntimeObject* rows = nullptr;
  WithString("select name from people order by id",
             [&rows](QVStringRecord* sql) { rows = databaseSQLSelect(gBook.database, sql); });
  for (; rows && !cursorEOFGetter(rows); cursorMoveNext(rows)) {
    RuntimeObject* field = cursorGetFieldByIndex(rows, 1);
    QVStringRecord* name = cursorFieldStringValueGetter(field);
    RuntimeListAddRow(gBook.people, name);
    RuntimeUnlockString(name);
    RuntimeUnlockObject(field);
  }
  if (rows) cursorClose(rows);
  RuntimeUnlockObject(rows);
  qvkit::LogNumber("List: people", listCountGetter(gBook.people));
}

void Layout(RuntimeObject* window) {
  SetText(window, windowTitleSetter, "Address Book");
  WindowMove(window, 120, 120, 480, 320);
  windowCloseBoxSetter(window, 0, 1);
  WindowVisibleSetter(window, 0, 1);
  windowMenusVisibleSetter(window, 0, 1);
  WindowMenuBarSetter(window, 0, gBook.menuBar);
}

void Add(RuntimeObject* window, const char* name, RuntimeObject* control) {
  WithString(name, [window, control](QVStringRecord* s) { WindowAddControl(window, s, control); });
}

// Labels take names of their own: a window keeps one control per name.
void AddLabel(RuntimeObject* window, const char* caption, const char* name, int32_t top) {
  RuntimeObject* label = qvkit::NewControl(qvkit::KitClass("Label"), 175, top + 3, 60, 20);
  SetText(label, staticCaptionSetter, caption);
  Add(window, name, label);
  RuntimeUnlockObject(label);
}

// An edit field showing one column of the DataControl's row, and its label.
struct FieldRow {
  const char* caption;
  const char* labelName;
  const char* fieldName;
  const char* column;
  int32_t top;
};

RuntimeObject* AddBoundField(RuntimeObject* window, const FieldRow& row) {
  AddLabel(window, row.caption, row.labelName, row.top);
  RuntimeObject* field = qvkit::NewControl(qvkit::KitClass("EditField"), 240, row.top, 220, 24);
  editBackColorSetter(field, kWhite);  // a compiled program's default
  SetText(field, EditDataFieldSetter, row.column);
  SetText(field, EditDataSourceSetter, "Book");
  Add(window, row.fieldName, field);
  return field;
}

void AddToolButton(const char* caption, const char* name, const char* help) {
  RuntimeObject* item = RuntimeNewObject(qvkit::KitClass("ToolButton"));
  WithString(caption, [item](QVStringRecord* s) { ToolItemCaptionSetter(item, s); });
  WithString(name, [item](QVStringRecord* s) { ToolItemNameSetter(item, s); });
  WithString(help, [item](QVStringRecord* s) { ToolItemHelpTagSetter(item, s); });
  ToolbarAppendItem(gBook.toolbar, item);
  RuntimeUnlockObject(item);
}

void AddToolbar(RuntimeObject* window) {
  gBook.toolbar = qvkit::NewControl(gToolbarClass, 0, 0, 480, 28);
  AddToolButton("New", "New", "Start a new record");
  AddToolButton("Save", "Save", "Add the new record, or save the shown one");
  AddToolButton("Delete", "Delete", "Delete the shown record");
  Add(window, "Toolbar", gBook.toolbar);
}

// The DataControl joins the window before the controls bound to it, so they
// find it by name when their panes are made.
void CreateControls(RuntimeObject* window) {
  AddToolbar(window);
  gBook.data = qvkit::NewControl(gDataClass, 10, 240, 450, 22);
  SetText(gBook.data, DataControlCaptionSetter, "People");
  Add(window, "Book", gBook.data);
  gBook.people = qvkit::NewControl(gPeopleClass, 10, 10, 150, 180);
  listDefaultRowHeightSetter(gBook.people, 0, -1);  // from the font: a compiled program's default
  SetText(gBook.people, ListboxDataFieldSetter, "name");
  SetText(gBook.people, ListboxDataSourceSetter, "Book");
  Add(window, "People", gBook.people);
  gBook.name = AddBoundField(window, {"Name", "NameLabel", "NameField", "name", 10});
  gBook.phone = AddBoundField(window, {"Phone", "PhoneLabel", "PhoneField", "phone", 40});
  gBook.email = AddBoundField(window, {"E-mail", "EmailLabel", "EmailField", "email", 70});
  gBook.favourite = qvkit::NewControl(qvkit::KitClass("CheckBox"), 240, 102, 200, 20);
  SetText(gBook.favourite, checkBoxTitleSetter, "Favourite");
  SetText(gBook.favourite, CheckBoxDataFieldSetter, "favourite");
  SetText(gBook.favourite, CheckBoxDataSourceSetter, "Book");
  Add(window, "Favourite", gBook.favourite);
  const char* captions[] = {"New", "Add", "Save", "Delete"};
  for (int32_t i = 0; i < 4; ++i) {
    RuntimeClass* cls = i == 0 ? gNewButtonClass : qvkit::KitClass("PushButton");
    gBook.buttons[i] = qvkit::NewControl(cls, 10 + 100 * i, 200, 90, 28);
    SetText(gBook.buttons[i], pushButtonTitleSetter, captions[i]);
    Add(window, captions[i], gBook.buttons[i]);
  }
}

// Each button performs one of the DataControl's actions, through the binder.
void BindButtons() {
  const char* parts[] = {"getNewRecordAction", "getAddNewAction", "getUpdateAction", "getDeleteAction"};
  for (int32_t i = 0; i < 4; ++i) {
    RuntimeObject* action = nullptr;
    WithString(parts[i], [&action](QVStringRecord* part) { action = DataControlGetBoundPart(gBook.data, part); });
    actionBinderBind(nullptr, gBook.buttons[i], action);
    RuntimeUnlockObject(action);
  }
}

// Save adds the record that New started, else writes the shown one.
void Save() {
  if (gAdding)
    DataControlAddNewRecord(gBook.data);
  else
    DataControlUpdateRecord(gBook.data);
}

void StartNew() {
  gAdding = true;
  DataControlNewRecord(gBook.data);
}

// The menu items and the toolbar buttons, by their first letter.
void Perform(char command) {
  switch (command) {
    case 'N': return StartNew();
    case 'S': return Save();
    case 'D': return DataControlDeleteRecord(gBook.data);
  }
}

void ToolbarAction(RuntimeObject*, RuntimeObject* item) {
  QVStringRecord* name = ToolItemNameGetter(item);
  qvkit::LogString("Toolbar:", name);
  if (name && name->length) Perform(static_cast<char>(name->buffer[1]));
  RuntimeUnlockString(name);
}

uint8_t NewItem(RuntimeObject*) { return Perform('N'), 1; }
uint8_t SaveItem(RuntimeObject*) { return Perform('S'), 1; }
uint8_t DeleteItem(RuntimeObject*) { return Perform('D'), 1; }

// The New button's own Action runs after the DataControl's, which it is bound to.
void NewPressed(RuntimeObject*) {
  qvkit::Log("Button: New");
  gAdding = true;
}

// The list, bound to the name, selects the row's name itself.
void Reposition(RuntimeObject*, int32_t row) { qvkit::LogNumber("Book: row", row); }

// A new record was added: the book is read again and shows it.
uint8_t Inserted(RuntimeObject*) {
  qvkit::Log("Book: inserted");
  gAdding = false;
  DataControlRunQuery(gBook.data);
  ReadList();
  DataControlMoveLast(gBook.data);
  return 1;
}

// A name picked in the list; the list's own following of the row changes
// nothing.
void PersonPicked(RuntimeObject* people) {
  const int32_t index = listSelectionGetter(people);
  if (index >= 0 && index + 1 != DataControlRow(gBook.data)) DataControlMoveTo(gBook.data, index + 1);
}

void Type(RuntimeObject* field, const char* text) { SetText(field, editTextSetter, text); }

// The book as it shows after the drive: the rows and the person added, read
// back from the table.
void SayReady() {
  qvkit::LogNumber("Ready: rows", DataControlRowCount(gBook.data));
  for (RuntimeObject* field : {gBook.name, gBook.phone, gBook.email}) {
    QVStringRecord* text = editTextGetter(field);
    qvkit::LogString("Shown:", text);
    RuntimeUnlockString(text);
  }
  qvkit::LogNumber("Shown: favourite", checkBoxValueGetter(gBook.favourite));
}

// One step of the driven run per tick.
void DriveStep(RuntimeObject*) {
  switch (gStep++) {
    case 0: return qvkit::Log("Drive: next person"), DataControlMoveNext(gBook.data);
    case 1: return qvkit::Log("Drive: New"), pushButtonPush(gBook.buttons[0]);
    case 2:
      qvkit::Log("Drive: typing a new person");
      Type(gBook.name, "Dora Lindqvist");
      Type(gBook.phone, "555-0104");
      Type(gBook.email, "dora@example.org");
      return checkBoxValueSetter(gBook.favourite, 0, 1);
    case 3: return qvkit::Log("Drive: Add"), pushButtonPush(gBook.buttons[1]);
    case 4: return SayReady();
    case kQuitStep:
      if (Held()) return;  // closing the window quits
      qvkit::Log("Drive: quitting");
      return QV_ApplicationQuit(0);
  }
}

RuntimeObject* BuildMenuBar() {
  RuntimeObject* bar = RuntimeNewObject(qvkit::KitClass("MenuBar"));
  RuntimeObject* file = qvkit::NewMenuItem(qvkit::KitClass("MenuItem"), "File", "FileMenu", nullptr, bar);
  RuntimeUnlockObject(qvkit::NewMenuItem(gNewItemClass, "New", "FileNew", "Ctrl+N", file));
  RuntimeUnlockObject(qvkit::NewMenuItem(gSaveItemClass, "Save", "FileSave", "Ctrl+S", file));
  RuntimeUnlockObject(qvkit::NewMenuItem(gDeleteItemClass, "Delete", "FileDelete", nullptr, file));
  RuntimeUnlockObject(qvkit::NewMenuItem(qvkit::KitClass("QuitMenuItem"), "Quit", "FileQuit", "Ctrl+Q", file));
  RuntimeUnlockObject(file);
  return bar;
}

void Open(RuntimeObject*) {
  gBook.database = RuntimeGetDatabaseFromResource(128);
  if (!gBook.database) return qvkit::Log("Open: no database"), QV_ApplicationQuit(1);
  PrepareTable();
  gBook.menuBar = BuildMenuBar();
  gBook.window = qvkit::OpenWindow(gWindowClass);
  DataControlDBSetter(gBook.data, 0, gBook.database);
  SetText(gBook.data, DataControlQuerySetter, "select * from people order by id");
  SetText(gBook.data, DataControlTableNameSetter, "people");
  BindButtons();
  ReadList();
  DataControlRunQuery(gBook.data);
  qvkit::Log("Window: open");
  if (Driven()) gBook.driver = qvkit::StartTimer(gDriverClass, TimerObject::kMultiple, 600);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gBook.driver);
  for (RuntimeObject* button : gBook.buttons) RuntimeUnlockObject(button);
  for (RuntimeObject* object : {gBook.toolbar, gBook.favourite, gBook.email, gBook.phone, gBook.name, gBook.people,
                                gBook.data, gBook.window, gBook.menuBar, gBook.database})
    RuntimeUnlockObject(object);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kDataHandlers[] = {QVKIT_ON("Reposition", Reposition), QVKIT_ON("Insert", Inserted)};
const qvkit::Handler kPeopleHandlers[] = {QVKIT_ON("Change", PersonPicked)};
const qvkit::Handler kToolbarHandlers[] = {QVKIT_ON("Action", ToolbarAction)};
const qvkit::Handler kDriverHandlers[] = {QVKIT_ON("Action", DriveStep)};
const qvkit::Handler kNewButtonHandlers[] = {QVKIT_ON("Action", NewPressed)};
const qvkit::Handler kNewItemHandlers[] = {QVKIT_ON("Action", NewItem)};
const qvkit::Handler kSaveItemHandlers[] = {QVKIT_ON("Action", SaveItem)};
const qvkit::Handler kDeleteItemHandlers[] = {QVKIT_ON("Action", DeleteItem)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"BookWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gDataClass = qvkit::MakeSubclass({"BookData", "DataControl", kDataHandlers, 2, 0, nullptr});
  gPeopleClass = qvkit::MakeSubclass({"PeopleList", "Listbox", kPeopleHandlers, 1, 0, nullptr});
  gToolbarClass = qvkit::MakeSubclass({"BookToolbar", "Toolbar", kToolbarHandlers, 1, 0, nullptr});
  gDriverClass = qvkit::MakeSubclass({"Driver", "Timer", kDriverHandlers, 1, 0, nullptr});
  gNewButtonClass = qvkit::MakeSubclass({"NewButton", "PushButton", kNewButtonHandlers, 1, 0, nullptr});
  gNewItemClass = qvkit::MakeSubclass({"NewItem", "MenuItem", kNewItemHandlers, 1, 0, nullptr});
  gSaveItemClass = qvkit::MakeSubclass({"SaveItem", "MenuItem", kSaveItemHandlers, 1, 0, nullptr});
  gDeleteItemClass = qvkit::MakeSubclass({"DeleteItem", "MenuItem", kDeleteItemHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
