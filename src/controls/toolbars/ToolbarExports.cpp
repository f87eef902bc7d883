// The Toolbar and ToolItem exports: the item lists, and the rebuild of an
// item's native button in every toolbar that holds it.
#include <new>

#include "controls/control/Control.h"
#include "controls/toolbars/ToolItems.h"
#include "controls/toolbars/Toolbar.h"

namespace {

// Toolbars that were given a pane, in the order ToolbarCreatePane made them. No reference is held
// here, so ToolbarFinalizer has to take a toolbar out before its memory goes. The item setters
// walk this list to find the bars that show an item.
SimpleVector<RuntimeObject*> gLiveToolbars;

// Callers test the result for null, since items can be added before ToolbarCreatePane has stored a
// pane. The cast relies on that pane being a ToolbarPane.
ToolbarPane* PaneOf(RuntimeObject* toolbar) { return static_cast<ToolbarPane*>(ControlPane(toolbar)); }

// Null for a null object, one without a class, or one whose class is too small to hold the extra
// word, so the accessors can answer a default instead of reading past the object.
ToolItemFields* ItemFieldsOf(RuntimeObject* item) {
  if (!item || !item->classPtr || item->classPtr->size < sizeof(RuntimeObject) + sizeof(ToolItemFields))
    return nullptr;
  return reinterpret_cast<ToolItemFields*>(item + 1);
}

int32_t Count(ToolbarFields* fields) { return static_cast<int32_t>(fields->items.Count()); }

int32_t IndexOfItem(ToolbarFields* fields, RuntimeObject* item) {
  for (int32_t i = 0; i < Count(fields); ++i)
    if (fields->items[i] == item) return i;
  return -1;
}

// Every toolbar that holds the item builds its button again at the same
// place, from what the item says now.
void RebuildItem(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  if (!imp) return;
  for (uint32_t t = 0; t < gLiveToolbars.Count(); ++t) {
    RuntimeObject* toolbar = gLiveToolbars[t];
    ToolbarFields* fields = ToolbarFieldsOf(toolbar);
    int32_t index = IndexOfItem(fields, item);
    if (index < 0) continue;
    ToolbarPane* pane = PaneOf(toolbar);
    // The index found in the toolbar's list is used on the pane's list, so both must keep the same
    // order. Removal comes first because the new native button carries the same command id as the
    // old one.
    if (pane) pane->RemoveToolItem(index);
    if (pane) pane->InsertToolItem(index, imp);
  }
}

}  // namespace

// Null also when the implementation could not be allocated or ToolItemFinalizer has run. The
// accessors below lean on this one test.
ToolItemImp* ToolItemImpOf(RuntimeObject* item) {
  ToolItemFields* fields = ItemFieldsOf(item);
  return fields ? fields->imp : nullptr;
}

ToolButtonItem* ToolButtonOf(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp && imp->Kind() == kButtonToolItem ? static_cast<ToolButtonItem*>(imp) : nullptr;
}

ToolControlItem* ToolControlOf(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp && imp->Kind() == kControlToolItem ? static_cast<ToolControlItem*>(imp) : nullptr;
}

QV_EXPORT void ToolbarInitializer(RuntimeObject* toolbar) {
  if (ToolbarFields* fields = ToolbarFieldsOf(toolbar)) new (&fields->items) SimpleVector<RuntimeObject*>();
}

QV_EXPORT void ToolbarFinalizer(RuntimeObject* toolbar) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  if (!fields) return;
  for (uint32_t i = 0; i < gLiveToolbars.Count(); ++i)
    if (gLiveToolbars[i] == toolbar) {
      gLiveToolbars.RemoveAt(i);
      break;
    }
  // Works on a copy: releasing an item may run its finalizer, and by then the toolbar already
  // holds a fresh empty list. A call such as ToolbarItemCount then answers 0 rather than touching
  // released items.
  SimpleVector<RuntimeObject*> items = fields->items;
  fields->items.~SimpleVector();
  new (&fields->items) SimpleVector<RuntimeObject*>();
  for (uint32_t i = 0; i < items.Count(); ++i) RuntimeUnlockObject(items[i]);
}

QV_EXPORT void ToolbarCreatePane(RuntimeObject* toolbar) {
  ControlFields* fields = ControlFieldsOf(toolbar);
  if (!fields || !fields->contentPane) return;
  fields->lockLeft = fields->lockTop = fields->lockRight = 1;
  auto* pane = new (std::nothrow) ToolbarPane(toolbar, fields->contentPane, fields->panelIndex, fields->bounds);
  fields->pane = pane;
  if (!pane) return;
  // SetParent has to come before JoinWindow, which looks up the window's root pane and the native
  // bar and stops early without a bar.
  pane->SetParent(fields->contentPane);
  pane->JoinWindow();
  gLiveToolbars.Append(toolbar);
  ToolbarFields* own = ToolbarFieldsOf(toolbar);
  // Items added before there was a pane were only listed; they get their native buttons now, in
  // list order.
  for (int32_t i = 0; i < Count(own); ++i)
    if (ToolItemImp* imp = ToolItemImpOf(own->items[i])) pane->AddToolItem(imp);
  if (!fields->enabled) pane->Notify(kNoticeDisable);
  if (!fields->visible) pane->Notify(kNoticeHide);
}

QV_EXPORT void ToolbarAppendItem(RuntimeObject* toolbar, RuntimeObject* item) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  if (!fields || !item) return;
  ToolbarInsertItem(toolbar, Count(fields), item);
}

// Outside 0 .. count nothing is inserted, as a removal outside the items
// removes nothing.
QV_EXPORT void ToolbarInsertItem(RuntimeObject* toolbar, int32_t index, RuntimeObject* item) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  // The count itself is a valid index and means the end: with 3 items, 0 to 3 are taken, while -1
  // and 4 are ignored.
  if (!fields || !item || index < 0 || index > Count(fields)) return;
  // The reference is taken once the list has accepted the item, so a failed insert leaves no
  // reference behind.
  if (!fields->items.InsertAt(index, item)) return;
  RuntimeLockObject(item);
  ToolItemImp* imp = ToolItemImpOf(item);
  if (ToolbarPane* pane = PaneOf(toolbar); pane && imp) pane->InsertToolItem(index, imp);
}

// The caller receives a reference of its own and has to release it. With 3 items, index 3 gives
// null.
QV_EXPORT RuntimeObject* ToolbarGetItem(RuntimeObject* toolbar, int32_t index) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  if (!fields || index < 0 || index >= Count(fields)) return nullptr;
  RuntimeLockObject(fields->items[index]);
  return fields->items[index];
}

QV_EXPORT int32_t ToolbarItemCount(RuntimeObject* toolbar) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  return fields ? Count(fields) : 0;
}

QV_EXPORT void ToolbarRemoveItem(RuntimeObject* toolbar, int32_t index) {
  ToolbarFields* fields = ToolbarFieldsOf(toolbar);
  if (!fields || index < 0 || index >= Count(fields)) return;
  // The pane goes first, since it reads the item's id to find the native button and the list's
  // reference still keeps the item alive.
  if (ToolbarPane* pane = PaneOf(toolbar)) pane->RemoveToolItem(index);
  RuntimeObject* item = fields->items[index];
  fields->items.RemoveAt(index);
  // Released last: this may be the final reference, and ToolItemFinalizer then deletes the
  // implementation.
  RuntimeUnlockObject(item);
}

// Chooses the implementation by class, so that the one word in ToolItemFields serves buttons,
// hosted controls and plain items alike. If the allocation fails the word is null, and the
// accessors treat the item as having no values.
QV_EXPORT void ToolItemInitializer(RuntimeObject* item) {
  ToolItemFields* fields = ItemFieldsOf(item);
  if (!fields) return;
  if (ClassRefIsa(item, ToolButtonClassRef()))
    fields->imp = new (std::nothrow) ToolButtonItem(item);
  else if (ClassRefIsa(item, ToolControlClassRef()))
    fields->imp = new (std::nothrow) ToolControlItem(item);
  else
    fields->imp = new (std::nothrow) ToolItemImp(item);
}

QV_EXPORT void ToolItemFinalizer(RuntimeObject* item) {
  ToolItemFields* fields = ItemFieldsOf(item);
  if (!fields) return;
  delete fields->imp;
  fields->imp = nullptr;
}

QV_EXPORT void ToolButtonInitializer(RuntimeObject*) {}
QV_EXPORT void ToolButtonFinalizer(RuntimeObject*) {}
QV_EXPORT void ToolControlInitializer(RuntimeObject*) {}
QV_EXPORT void ToolControlFinalizer(RuntimeObject*) {}

QV_EXPORT StringRecord* ToolItemCaptionGetter(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp ? StringRetain(imp->Caption().Record()) : nullptr;
}

QV_EXPORT StringRecord* ToolItemHelpTagGetter(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp ? StringRetain(imp->HelpTag().Record()) : nullptr;
}

QV_EXPORT StringRecord* ToolItemNameGetter(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp ? StringRetain(imp->Name().Record()) : nullptr;
}

QV_EXPORT uint8_t ToolItemEnabledGetter(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  return imp && imp->Enabled();
}

QV_EXPORT RuntimeObject* ToolItemTagGetter(RuntimeObject* item) {
  ToolItemImp* imp = ToolItemImpOf(item);
  if (!imp) return nullptr;
  RuntimeLockObject(imp->Tag());
  return imp->Tag();
}

QV_EXPORT void ToolItemCaptionSetter(RuntimeObject* item, StringRecord* caption) {
  ToolItemImp* imp = ToolItemImpOf(item);
  if (!imp) return;
  imp->SetCaption(MORVstring(caption));
  RebuildItem(item);
}

QV_EXPORT void ToolItemHelpTagSetter(RuntimeObject* item, StringRecord* tag) {
  ToolItemImp* imp = ToolItemImpOf(item);
  if (!imp) return;
  imp->SetHelpTag(MORVstring(tag));
  RebuildItem(item);
}

QV_EXPORT void ToolItemEnabledSetter(RuntimeObject* item, uint8_t enabled) {
  ToolItemImp* imp = ToolItemImpOf(item);
  if (!imp) return;
  imp->SetEnabled(enabled != 0);
  RebuildItem(item);
}

QV_EXPORT void ToolItemNameSetter(RuntimeObject* item, StringRecord* name) {
  // No rebuild: the native bar does not show the name.
  if (ToolItemImp* imp = ToolItemImpOf(item)) imp->SetName(MORVstring(name));
}

QV_EXPORT void ToolItemTagSetter(RuntimeObject* item, RuntimeObject* tag) {
  if (ToolItemImp* imp = ToolItemImpOf(item)) imp->SetTag(tag);
}

QV_EXPORT int32_t ToolButtonStyleGetter(RuntimeObject* item) {
  ToolButtonItem* button = ToolButtonOf(item);
  return button ? button->Style() : 0;
}

QV_EXPORT uint8_t ToolButtonPushedGetter(RuntimeObject* item) {
  ToolButtonItem* button = ToolButtonOf(item);
  return button && button->Pushed();
}

QV_EXPORT RuntimeObject* ToolButtonIconGetter(RuntimeObject* item) {
  ToolButtonItem* button = ToolButtonOf(item);
  if (!button) return nullptr;
  RuntimeLockObject(button->Icon());
  return button->Icon();
}

QV_EXPORT RuntimeObject* ToolButtonDropDownMenuGetter(RuntimeObject* item) {
  ToolButtonItem* button = ToolButtonOf(item);
  if (!button) return nullptr;
  RuntimeLockObject(button->DropDownMenu());
  return button->DropDownMenu();
}

QV_EXPORT void ToolButtonStyleSetter(RuntimeObject* item, int32_t style) {
  ToolButtonItem* button = ToolButtonOf(item);
  if (!button) return;
  button->SetStyle(style);
  RebuildItem(item);
}

QV_EXPORT void ToolButtonIconSetter(RuntimeObject* item, RuntimeObject* icon) {
  ToolButtonItem* button = ToolButtonOf(item);
  if (!button) return;
  button->SetIcon(icon);
  RebuildItem(item);
}

// Only a toggle shows its state; a push button keeps the value.
QV_EXPORT void ToolButtonPushedSetter(RuntimeObject* item, uint8_t pushed) {
  ToolButtonItem* button = ToolButtonOf(item);
  if (!button) return;
  button->SetPushed(pushed != 0);
  if (button->Style() != kToggleToolButton) return;
  // A check message to each bar holding the item is enough here; the button keeps its place and no
  // rebuild is needed.
  for (uint32_t t = 0; t < gLiveToolbars.Count(); ++t) {
    ToolbarPane* pane = PaneOf(gLiveToolbars[t]);
    if (pane && IndexOfItem(ToolbarFieldsOf(gLiveToolbars[t]), item) >= 0) pane->SetToolItemPushed(button, pushed != 0);
  }
}

QV_EXPORT void ToolButtonDropDownMenuSetter(RuntimeObject* item, RuntimeObject* menu) {
  // No rebuild: OnNotify reads the menu from the item when the arrow is clicked.
  if (ToolButtonItem* button = ToolButtonOf(item)) button->SetDropDownMenu(menu);
}

QV_EXPORT RuntimeObject* ToolControlControlGetter(RuntimeObject* item) {
  ToolControlItem* control = ToolControlOf(item);
  if (!control) return nullptr;
  RuntimeLockObject(control->HostedControl());
  return control->HostedControl();
}

QV_EXPORT void ToolControlControlSetter(RuntimeObject* item, RuntimeObject* control) {
  ToolControlItem* hosted = ToolControlOf(item);
  if (!hosted) return;
  hosted->SetHostedControl(control);
  // The slot's width is taken from the hosted control's pane at insertion, so a new control needs
  // a new slot.
  RebuildItem(item);
}
