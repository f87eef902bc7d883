#include "app/menus/MenuItemExports.h"

#include <deque>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "app/menus/MenuItemImp.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "strings/search/ByteCompare.h"

namespace {

// The implementation of a live item; nil after NilObjectException or the
// broken invariant of an item without one.
MenuItemImp* Imp(RuntimeObject* menu) {
  if (!menu) {
    RaiseNilObjectException();
    return nullptr;
  }
  MenuItemImp* imp = MenuImpOf(menu);
  QV_CHECK_TEXT(imp, "self->mImp");
  return imp;
}

RuntimeObject* Retained(RuntimeObject* object) {
  RuntimeLockObject(object);
  return object;
}

int32_t PositionNamed(MenuItemImp* imp, const MORVstring& name) {
  for (int32_t i = 0; i < imp->Count(); ++i)
    if (MenuItemImp* child = MenuImpOf(imp->Child(i)); child && child->Name().EqualsNoCase(name)) return i;
  return -1;
}

RuntimeObject* LookupIn(MenuItemImp* imp, const MORVstring& name, int32_t index) {
  for (int32_t i = 0; i < imp->Count(); ++i) {
    RuntimeObject* child = imp->Child(i);
    MenuItemImp* inner = MenuImpOf(child);
    if (!QV_CHECK_TEXT(child && inner, "item")) continue;
    if (inner->Index() == index && inner->Name().EqualsNoCase(name)) return Retained(child);
    if (RuntimeObject* found = LookupIn(inner, name, index)) return found;
  }
  return nullptr;
}

// The class's, or a base's, constructor taking one item of that class.
void* CopyingConstructor(RuntimeClass* cls) {
  for (RuntimeClass* search = cls; search; search = search->base) {
    if (!search->name) continue;
    std::string declaration = std::string("%%o<") + search->name + ">";
    for (uint32_t i = 0; i < search->methods.count; ++i) {
      const RuntimeMethodEntry& method = search->methods.items[i];
      if (method.member.name && method.signature && method.function &&
          CStringCompareNoCase(method.member.name, "Constructor") == 0 &&
          CStringCompareNoCase(method.signature, declaration.c_str()) == 0)
        return method.function;
    }
  }
  return nullptr;
}

RuntimeObject* CloneTree(RuntimeObject* source) {
  RuntimeObject* clone = RuntimeNewObject(source->classPtr);
  if (!clone) return nullptr;
  if (void* constructor = CopyingConstructor(source->classPtr))
    reinterpret_cast<void (*)(RuntimeObject*, RuntimeObject*)>(constructor)(clone, source);
  else
    QV_CHECK_TEXT(false, "searchClass");
  MenuItemImp* from = MenuImpOf(source);
  MenuItemImp* to = MenuImpOf(clone);
  for (int32_t i = 0; from && to && i < from->Count(); ++i) {
    RuntimeObject* child = CloneTree(from->Child(i));
    if (child) to->Append(child);
    RuntimeUnlockObject(child);
  }
  return clone;
}

// Places the item after the last of a run of items of its name; true when done.
bool InstallAfterRun(MenuItemImp* menu, RuntimeObject* item, const MORVstring& name) {
  int32_t next = 0;
  bool inRun = false;
  for (int32_t i = 0; i < menu->Count(); ++i) {
    MenuItemImp* child = MenuImpOf(menu->Child(i));
    if (child && child->Name().EqualsNoCase(name)) {
      inRun = true;
      if (child->Index() >= next) next = child->Index() + 1;
    } else if (inRun) {
      MenuImpOf(item)->SetIndex(next);
      menu->Insert(item, i);
      return true;
    }
  }
  if (!inRun) return false;
  MenuImpOf(item)->SetIndex(next);
  menu->Append(item);
  return true;
}

}  // namespace

QV_EXPORT int32_t RuntimeMenuItemCount(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? imp->Count() : 0;
}

QV_EXPORT RuntimeObject* RuntimeMenuItemItem(RuntimeObject* menu, int32_t index) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return nullptr;
  if (index < 0 || index >= imp->Count() || !imp->Child(index)) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return Retained(imp->Child(index));
}

QV_EXPORT RuntimeObject* RuntimeMenuItemChild(RuntimeObject* menu, StringRecord* name) {
  MenuItemImp* imp = Imp(menu);
  return imp ? MenuItemImpFindChild(imp, MORVstring(name)) : nullptr;
}

QV_EXPORT void RuntimeMenuItemAppend(RuntimeObject* menu, RuntimeObject* child) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  if (!child) return RaiseNilObjectException();
  imp->Append(child);
}

QV_EXPORT void RuntimeMenuItemInsert(RuntimeObject* menu, int32_t index, RuntimeObject* child) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  if (!child) return RaiseNilObjectException();
  if (index < 0 || index > imp->Count()) return RaiseOutOfBoundsException();
  imp->Insert(child, index);
}

QV_EXPORT void RuntimeMenuItemRemoveIndex(RuntimeObject* menu, int32_t index) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  if (index < 0 || index >= imp->Count()) return RaiseOutOfBoundsException();
  imp->RemoveIndex(index);
}

QV_EXPORT void RuntimeMenuItemRemoveItem(RuntimeObject* menu, RuntimeObject* child) {
  MenuItemImp* imp = Imp(menu);
  if (imp && child) imp->Remove(child);
}

QV_EXPORT void RuntimeMenuItemRemoveByName(RuntimeObject* menu, StringRecord* name) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  int32_t position = PositionNamed(imp, MORVstring(name));
  if (position >= 0) imp->Remove(imp->Child(position));
}

QV_EXPORT void RuntimeMenuItemSwap(RuntimeObject* menu, StringRecord* name, RuntimeObject* replacement) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  if (!replacement) return RaiseNilObjectException();
  int32_t position = PositionNamed(imp, MORVstring(name));
  if (position < 0) return;
  imp->RemoveIndex(position);
  imp->Insert(replacement, position);
}

QV_EXPORT RuntimeObject* RuntimeMenuItemLookup(RuntimeObject* menu, StringRecord* name) {
  return RuntimeMenuItemLookupArray(menu, name, kNoMenuIndex);
}

QV_EXPORT RuntimeObject* RuntimeMenuItemLookupArray(RuntimeObject* menu, StringRecord* name, int32_t index) {
  MenuItemImp* imp = MenuImpOf(menu);
  if (!imp || RecordIsEmpty(name)) return nullptr;
  return LookupIn(imp, MORVstring(name), index);
}

QV_EXPORT StringRecord* RuntimeMenuItemNameGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? imp->Name().RetainGet() : nullptr;
}
QV_EXPORT void RuntimeMenuItemNameSetter(RuntimeObject* menu, int32_t, StringRecord* name) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetName(MORVstring(name));
}
QV_EXPORT StringRecord* RuntimeMenuItemTextGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? imp->Text().RetainGet() : nullptr;
}
QV_EXPORT void RuntimeMenuItemTextSetter(RuntimeObject* menu, int32_t, StringRecord* text) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetText(MORVstring(text));
}
QV_EXPORT int32_t RuntimeMenuItemIndexGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? imp->Index() : 0;
}
QV_EXPORT void RuntimeMenuItemIndexSetter(RuntimeObject* menu, int32_t, int32_t index) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetIndex(index);
}
QV_EXPORT RuntimeObject* RuntimeMenuItemTagGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? Retained(imp->Tag()) : nullptr;
}
QV_EXPORT void RuntimeMenuItemTagSetter(RuntimeObject* menu, int32_t, RuntimeObject* tag) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetTag(tag);
}
QV_EXPORT uint8_t RuntimeMenuItemCheckedGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp && imp->Checked();
}
QV_EXPORT void RuntimeMenuItemCheckedSetter(RuntimeObject* menu, int32_t, uint8_t value) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetChecked(value != 0);
}
QV_EXPORT uint8_t RuntimeMenuItemEnabledGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp && imp->Enabled();
}
QV_EXPORT void RuntimeMenuItemEnabledSetter(RuntimeObject* menu, int32_t, uint8_t value) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return;
  if (value)
    imp->Enable();
  else
    imp->Disable();
}
QV_EXPORT void RuntimeEnableMenu(RuntimeObject* menu) { RuntimeMenuItemEnabledSetter(menu, 0, 1); }
QV_EXPORT uint8_t RuntimeMenuItemVisibleGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp && imp->Visible();
}
QV_EXPORT void RuntimeMenuItemVisibleSetter(RuntimeObject* menu, int32_t, uint8_t value) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetVisible(value != 0);
}
QV_EXPORT StringRecord* RuntimeMenuItemCommandKeyGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? imp->CommandKey().RetainGet() : nullptr;
}
QV_EXPORT void RuntimeMenuItemCommandKeySetter(RuntimeObject* menu, int32_t, StringRecord* key) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetCommandKey(MORVstring(key));
}
QV_EXPORT uint8_t RuntimeMenuItemAutoEnableGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp && imp->AutoEnable();
}
QV_EXPORT void RuntimeMenuItemAutoEnableSetter(RuntimeObject* menu, int32_t, uint8_t value) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetAutoEnable(value != 0);
}
QV_EXPORT RuntimeObject* RuntimeMenuItemEnabledIconGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? Retained(imp->EnabledIcon()) : nullptr;
}
QV_EXPORT void RuntimeMenuItemEnabledIconSetter(RuntimeObject* menu, int32_t, RuntimeObject* picture) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetEnabledIcon(picture);
}
QV_EXPORT RuntimeObject* RuntimeMenuItemDisabledIconGetter(RuntimeObject* menu) {
  MenuItemImp* imp = Imp(menu);
  return imp ? Retained(imp->DisabledIcon()) : nullptr;
}
QV_EXPORT void RuntimeMenuItemDisabledIconSetter(RuntimeObject* menu, int32_t, RuntimeObject* picture) {
  if (MenuItemImp* imp = Imp(menu)) imp->SetDisabledIcon(picture);
}

QV_EXPORT int32_t RuntimeMenuItemHandleGetter(RuntimeObject* menu, int32_t kind) {
  MenuItemImp* imp = Imp(menu);
  if (!imp) return 0;
  bool supported = false;
  int32_t handle = imp->NativeHandle(kind, &supported);
  if (supported) return handle;
  RaiseExceptionNamed("PlatformNotSupportedException", 0,
                      "Type passed to MenuItem.Handle is not supported on this platform.");
  return 0;
}

QV_EXPORT RuntimeObject* RuntimeMenuItemClone(RuntimeObject* menu) {
  if (!Imp(menu)) return nullptr;
  return CloneTree(menu);
}

QV_EXPORT void MenuBarInstallClone(RuntimeObject* menuBar, RuntimeObject* item) {
  if (!QV_CHECK_TEXT(menuBar && MenuImpOf(menuBar), "menuBar") || !QV_CHECK_TEXT(item && MenuImpOf(item), "installThis"))
    return;
  MORVstring name = MenuImpOf(item)->Name();
  std::deque<MenuItemImp*> menus{MenuImpOf(menuBar)};
  while (!menus.empty()) {
    MenuItemImp* menu = menus.front();
    menus.pop_front();
    if (InstallAfterRun(menu, item, name)) return;
    for (int32_t i = 0; i < menu->Count(); ++i)
      if (MenuItemImp* child = MenuImpOf(menu->Child(i)); child && child->Count() > 0) menus.push_back(child);
  }
}

QV_EXPORT void RuntimeCloseMenuItem(RuntimeObject* item) {
  RuntimeObject* app = ApplicationObject();
  if (!QV_CHECK_TEXT(app, "app")) return;
  RuntimeObject* bar = AsApplication(app)->menuBar;
  if (!bar || !item) return;
  std::vector<RuntimeObject*> work{Retained(bar)};
  for (size_t at = 0; at < work.size(); ++at) {
    MenuItemImp* menu = MenuImpOf(work[at]);
    if (!menu) continue;
    menu->Remove(item);
    for (int32_t i = 0; i < menu->Count(); ++i)
      if (MenuItemImp* child = MenuImpOf(menu->Child(i)); child && child->Count() > 0)
        work.push_back(Retained(menu->Child(i)));
  }
  for (RuntimeObject* menu : work) RuntimeUnlockObject(menu);
}
