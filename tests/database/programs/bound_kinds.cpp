// A window with one control of each kind that the library binds, an edit
// field, a label, a list box, a popup menu and a check box, bound to a DataControl over a
// SQLite table the program makes. The program moves through the rows itself,
// makes the DataControl ReadOnly and writable again, then moves and empties the
// bound controls while the check box holds its third state; each step logs
// what the controls show, and the program quits.
#include <initializer_list>

#include "qvclasskit.h"

extern "C" {
// Each kind of control has its own pair of source and field setters. They share one shape, which
// lets SetText take any of them.
RuntimeObject* RuntimeGetDatabaseFromResource(int32_t id);
void databaseSQLExecute(RuntimeObject* database, QVStringRecord* sql);
void DataControlDBSetter(RuntimeObject* dataControl, int32_t unread, RuntimeObject* database);
void DataControlTableNameSetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* name);
void DataControlQuerySetter(RuntimeObject* dataControl, int32_t unread, QVStringRecord* query);
void DataControlReadOnlySetter(RuntimeObject* dataControl, int32_t unread, uint8_t value);
void DataControlRunQuery(RuntimeObject* dataControl);
void DataControlMoveNext(RuntimeObject* dataControl);
void DataControlMoveFirst(RuntimeObject* dataControl);
void DataControlClearBoundControls(RuntimeObject* dataControl);
void EditDataSourceSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void EditDataFieldSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
QVStringRecord* editTextGetter(RuntimeObject* control);
uint8_t editReadOnlyGetter(RuntimeObject* control);
void StaticTextDataSourceSetter(RuntimeObject* label, int32_t unread, QVStringRecord* name);
void StaticTextDataFieldSetter(RuntimeObject* label, int32_t unread, QVStringRecord* name);
QVStringRecord* LabelCaptionGetter(RuntimeObject* label);
void PopupDataSourceSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void PopupDataFieldSetter(RuntimeObject* control, int32_t unread, QVStringRecord* name);
void RuntimeComboBoxAddRow(RuntimeObject* control, QVStringRecord* text);
int32_t RuntimeComboBoxSelectionGetter(RuntimeObject* control);
void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t unread, QVStringRecord* name);
int32_t CheckBoxStateGetter(RuntimeObject* box);
uint8_t checkBoxValueGetter(RuntimeObject* box);
void CheckBoxStateSetter(RuntimeObject* box, int32_t unread, int32_t state);
uint8_t controlEnabledGetter(RuntimeObject* control);
void ListboxDataSourceSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void ListboxDataFieldSetter(RuntimeObject* list, int32_t unread, QVStringRecord* value);
void RuntimeListAddRow(RuntimeObject* list, QVStringRecord* text);
int32_t listSelectionGetter(RuntimeObject* list);
}

namespace {

// The handlers share their objects through these globals. CreateControls fills the six controls,
// Open the window and the database, and Close releases all eight.
RuntimeClass* gWindowClass;
RuntimeClass* gDataClass;
RuntimeObject* gWindow;
RuntimeObject* gDatabase;
RuntimeObject* gData;
RuntimeObject* gEdit;
RuntimeObject* gLabel;
RuntimeObject* gPopup;
RuntimeObject* gBox;
RuntimeObject* gList;

using qvkit::WithString;

void Execute(const char* sql) {
  WithString(sql, [](QVStringRecord* s) { databaseSQLExecute(gDatabase, s); });
}

// Works for the window as well as for controls, as windowTitleSetter takes the same three
// arguments.
template <typename Setter>
void SetText(RuntimeObject* control, Setter setter, const char* text) {
  WithString(text, [control, setter](QVStringRecord* s) { setter(control, 0, s); });
}

void Layout(RuntimeObject* window) {
  SetText(window, windowTitleSetter, "Kinds");
  // The window is 320 by 220, enough for the list box, which ends at 100 + 80 = 180 down, and for
  // the right column, which ends at 160 + 140 = 300 across.
  WindowMove(window, 100, 100, 320, 220);
  WindowVisibleSetter(window, 0, 1);
}

void Add(RuntimeObject* window, const char* name, RuntimeObject* control) {
  WithString(name, [window, control](QVStringRecord* s) { WindowAddControl(window, s, control); });
}

// Each kind names the DataControl and its column in its own case.
void CreateControls(RuntimeObject* window) {
  gData = qvkit::NewControl(gDataClass, 10, 10, 200, 20);
  gEdit = qvkit::NewControl(qvkit::KitClass("EditField"), 10, 40, 140, 22);
  gLabel = qvkit::NewControl(qvkit::KitClass("Label"), 160, 40, 140, 20);
  gPopup = qvkit::NewControl(qvkit::KitClass("PopupMenu"), 10, 70, 140, 24);
  gBox = qvkit::NewControl(qvkit::KitClass("CheckBox"), 160, 70, 140, 20);
  gList = qvkit::NewControl(qvkit::KitClass("Listbox"), 10, 100, 140, 80);
  // The popup menu takes its rows before it is in a window; the list box gets its own in Open. The
  // case of these rows differs from some of the table's shades, such as 'RED' and 'blue', so a
  // match has to ignore case.
  for (const char* shade : {"Red", "Blue", "Green"}) WithString(shade, [](QVStringRecord* s) { RuntimeComboBoxAddRow(gPopup, s); });
  // The edit field, the label and the list box are all bound to title, so one column is seen as
  // editable text, as plain text and as a selected row.
  SetText(gEdit, EditDataFieldSetter, "Title");
  SetText(gEdit, EditDataSourceSetter, "DATA");
  SetText(gLabel, StaticTextDataFieldSetter, "TITLE");
  SetText(gLabel, StaticTextDataSourceSetter, "data");
  SetText(gPopup, PopupDataFieldSetter, "shade");
  SetText(gPopup, PopupDataSourceSetter, "Data");
  SetText(gList, ListboxDataFieldSetter, "title");
  SetText(gList, ListboxDataSourceSetter, "dAtA");
  SetText(gBox, CheckBoxDataFieldSetter, "FLAG");
  SetText(gBox, CheckBoxDataSourceSetter, "Data");
  // The DataControl is added first, so that it is already there when the other controls look for
  // it by name.
  Add(window, "Data", gData);
  Add(window, "Title", gEdit);
  Add(window, "Caption", gLabel);
  Add(window, "Shade", gPopup);
  Add(window, "Flag", gBox);
  Add(window, "Titles", gList);
}

// Takes over the caller's reference and releases it after logging. Pass it a string fresh from a
// getter, and do not use that string afterwards.
void LogText(const char* what, QVStringRecord* text) {
  qvkit::LogString(what, text);
  RuntimeUnlockString(text);
}

void LogShown() {
  LogText("  edit", editTextGetter(gEdit));
  LogText("  label", LabelCaptionGetter(gLabel));
  // The list box and the popup menu log which row is selected and not its text, so a value without
  // a matching row shows in the number.
  qvkit::LogNumber("  list", listSelectionGetter(gList));
  qvkit::LogNumber("  popup", RuntimeComboBoxSelectionGetter(gPopup));
  // Logs the state and not the value, since a state can be the third one, 2.
  qvkit::LogNumber("  box", CheckBoxStateGetter(gBox));
}

// Whether the edit field is read-only and the others enabled.
void LogEditable(const char* when) {
  qvkit::Log(when);
  // The numbers run in opposite senses: a locked edit field gives 1 here, while a disabled control
  // gives 0 below.
  qvkit::LogNumber("  edit read-only", editReadOnlyGetter(gEdit));
  qvkit::LogNumber("  label enabled", controlEnabledGetter(gLabel));
  qvkit::LogNumber("  list enabled", controlEnabledGetter(gList));
  qvkit::LogNumber("  popup enabled", controlEnabledGetter(gPopup));
  qvkit::LogNumber("  box enabled", controlEnabledGetter(gBox));
}

// Called from within the DataControl's own moves, so its lines fall between those that Open logs
// itself.
void Reposition(RuntimeObject*, int32_t row) {
  qvkit::LogNumber("Reposition", row);
  LogShown();
}

void Open(RuntimeObject*) {
  gDatabase = RuntimeGetDatabaseFromResource(128);
  // Quits with 1, so that a run without its database can be told from a full one, which quits with
  // 0.
  if (!gDatabase) return qvkit::Log("no database"), QV_ApplicationQuit(1);
  // Clears what an earlier run left in the file, so the ids run from 1 to 4 each time.
  Execute("drop table if exists things");
  Execute("create table things(id integer primary key, title text, shade text, flag text)");
  // The rows cover the odd cases: 'Sofa' is no row of the list box and 'teal' none of the popup
  // menu, so row 3 has nothing to select in either. The flags mix a letter, numbers and a word.
  Execute("insert into things(title, shade, flag) values ('Lamp', 'RED', 't'), ('Desk', 'blue', '0'), "
          "('Sofa', 'teal', '2'), ('Rug', 'Green', 'false')");
  // Opening the window makes the controls, so the DataControl and the list box can be used only
  // from here on.
  gWindow = qvkit::OpenWindow(gWindowClass);
  // A list box takes rows once it has its pane.
  for (const char* title : {"rug", "LAMP", "Desk"}) WithString(title, [](QVStringRecord* s) { RuntimeListAddRow(gList, s); });
  // Database, query and table name are set before the query runs. The run shows row 1, Lamp.
  DataControlDBSetter(gData, 0, gDatabase);
  SetText(gData, DataControlQuerySetter, "select * from things order by id");
  SetText(gData, DataControlTableNameSetter, "things");
  DataControlRunQuery(gData);
  // Three moves from row 1 visit rows 2, 3 and 4, which is the last.
  for (int32_t move = 0; move < 3; ++move) DataControlMoveNext(gData);
  DataControlReadOnlySetter(gData, 0, 1);
  // Moves from row 4 back to row 1 while ReadOnly is set, so the controls are filled once in that
  // state before their locks are logged.
  DataControlMoveFirst(gData);
  LogEditable("read-only");
  // No move follows before the second log, so the controls have to be unlocked by the setter
  // itself.
  DataControlReadOnlySetter(gData, 0, 0);
  LogEditable("writable");
  // The third state is set by hand on row 1, and the move to row 2 then has to deal with it as an
  // edit. Reposition logs the state that row 2 gives the box, and the next line its value.
  CheckBoxStateSetter(gBox, 0, 2);
  DataControlMoveNext(gData);
  qvkit::LogNumber("  box value", checkBoxValueGetter(gBox));
  // Empties the controls while row 2 is current. LogShown is called directly after it, so the
  // result is logged whether or not an event comes.
  DataControlClearBoundControls(gData);
  qvkit::Log("cleared");
  LogShown();
  qvkit::LogNumber("  box value", checkBoxValueGetter(gBox));
  // Quits from inside Open, so the program needs no user: the whole run happens in this one
  // handler.
  QV_ApplicationQuit(0);
}

void Close(RuntimeObject*) {
  // The controls are released before the window, and the database last.
  for (RuntimeObject* object : {gData, gEdit, gLabel, gPopup, gBox, gList, gWindow, gDatabase})
    RuntimeUnlockObject(object);
}

// The main function repeats the lengths of these tables as 2, 1 and 2. This window has no Close
// handler, as the program ends itself.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kDataHandlers[] = {QVKIT_ON("Reposition", Reposition)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// Only makes the classes and starts the application; the work begins when Open is called. The
// framework classes come first because the subclasses name their parents among them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"KindsWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gDataClass = qvkit::MakeSubclass({"KindsData", "DataControl", kDataHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
