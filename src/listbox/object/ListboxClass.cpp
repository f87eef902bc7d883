/*
 * Supplies the class references for Listbox and ListColumn and looks up a list's handler for an
 * event. The start-up row registers ListboxClassRef by name, and that function ties the class to
 * the event table. ListboxEventHandler calls it first, so the table is bound before an entry is
 * used.
 */
#include "listbox/object/ListboxClass.h"

#include "app/views/EventCalls.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// A ListboxEvent value is the index into this table, so the names must stay in the enum's order.
EventNameBinding gListboxEvents[] = {
    {"Change", 0},         {"DoubleClick", 0},     {"EnableMenuItems", 0},     {"ExpandRow", 0},
    {"CollapseRow", 0},    {"DragRow", 0},         {"SortColumn", 0},          {"CellAction", 0},
    {"GotFocus", 0},       {"LostFocus", 0},       {"CellBackgroundPaint", 0}, {"CellTextPaint", 0},
    {"CellClick", 0},      {"CellKeyDown", 0},     {"CellTextChange", 0},      {"CellGotFocus", 0},
    {"CellLostFocus", 0},  {"MouseDown", 0},       {"MouseDrag", 0},           {"MouseUp", 0},
    {"CompareRows", 0},    {"DragReorderRows", 0}, {"HeaderPressed", 0}};
// Catches a missing or extra name, but not two that are swapped.
static_assert(sizeof gListboxEvents / sizeof gListboxEvents[0] == static_cast<size_t>(ListboxEvent::Count));
ClassRef gListboxClass;
ClassRef gListColumnClass;

}  // namespace

ClassRef* ListboxClassRef() { return BindFrameworkClassRef(&gListboxClass, "Listbox", gListboxEvents); }

ClassRef* ListColumnClassRef() {
  return NamedClassRef(&gListColumnClass, "ListColumn");
}

void* ListboxEventHandler(RuntimeObject* list, ListboxEvent event) {
  if (!list) return nullptr;
  ListboxClassRef();
  return HandlerOfBinding(list, gListboxEvents[static_cast<int32_t>(event)]);
}

namespace {

// Start-up binds the class by name.
FrameworkClassRow gListboxRow{"Listbox", ListboxClassRef};

}  // namespace
