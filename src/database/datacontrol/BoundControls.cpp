#include <new>

#include "app/views/WindowFields.h"
#include "controls/binding/DataBinding.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"
#include "database/datacontrol/DataControlFields.h"

void AddDataReceiver(RuntimeObject* dataControl, RuntimeObject* control, int32_t kind) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  if (!fields || !control) return;
  auto* node = new (std::nothrow) DataControlBinding{control, kind, fields->boundControls};
  if (!node) return;
  RuntimeLockObject(control);
  fields->boundControls = node;
}

void RemoveDataReceiver(RuntimeObject* dataControl, RuntimeObject* control, int32_t kind) {
  DataControlFields* fields = DataControlFieldsOf(dataControl);
  if (!fields) return;
  for (DataControlBinding** link = &fields->boundControls; *link; link = &(*link)->next) {
    DataControlBinding* node = *link;
    if (node->control != control || node->kind != kind) continue;
    *link = node->next;
    RuntimeUnlockObject(node->control);
    delete node;
    return;
  }
}

RuntimeObject* FindDataControlNamed(RuntimeObject* window, const MORVstring& name) {
  WindowFields* fields = window ? WindowFieldsOf(window) : nullptr;
  if (!fields || !fields->controls || name.IsEmpty()) return nullptr;
  for (const StringMapEntry* entry = fields->controls->First(); entry; entry = entry->nextInOrder) {
    auto* control = reinterpret_cast<RuntimeObject*>(entry->value);
    if (IsDataControl(control) && name.EqualsNoCase(MORVstring(ControlFieldsOf(control)->name))) return control;
  }
  return nullptr;
}
