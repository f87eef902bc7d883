// How a DataControl fills, reads and empties the list boxes bound to it.
#include "listbox/object/ListboxBinding.h"

#include "controls/binding/DataBinding.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/object/ListboxFields.h"
#include "listbox/pane/ListBoxPane.h"

namespace {

// The first row whose first cell reads the text, ignoring case; -1 for none
// or an empty text.
int32_t RowShowing(ListBoxPane* pane, const MORVstring& text) {
  if (text.IsEmpty()) return -1;
  for (int32_t row = 0, count = pane->RowCount(); row < count; ++row)
    if (pane->CellText(true, row, 0).CompareNoCase(text) == 0) return row;
  return -1;
}

class ListboxBoundKind : public BoundControlKind {
 public:
  MORVstring DataField(RuntimeObject* list) override {
    ListboxFields* fields = ListboxFieldsOf(list);
    return fields ? MORVstring(fields->dataField) : MORVstring();
  }
  MORVstring Text(RuntimeObject* list) override { return MORVstring::Adopt(listTextGetter(list)); }
  // Selecting no row deselects all, with the list's change notifications.
  void ShowText(RuntimeObject* list, const MORVstring& text) override {
    if (ListBoxPane* pane = ListboxPaneOf(list)) pane->NuListboxSelectRow(RowShowing(pane, text), true);
  }
  void Clear(RuntimeObject* list) override {
    if (ListBoxPane* pane = ListboxPaneOf(list)) pane->NuListboxSelectRow(-1, false);
  }
  void ForgetDataControl(RuntimeObject* list) override {
    if (ListBoxPane* pane = ListboxPaneOf(list)) pane->Binding().ForgetDataControl();
  }
};

ListboxBoundKind gListboxKind;
BoundKindRow gListboxKindRow{BoundKind::Listbox, &gListboxKind};

}  // namespace

void BindListbox(RuntimeObject* list) {
  ListBoxPane* pane = ListboxPaneOf(list);
  ListboxFields* fields = ListboxFieldsOf(list);
  if (!pane || !fields) return;
  pane->Binding().BindTo(MORVstring(fields->dataSource));
}
