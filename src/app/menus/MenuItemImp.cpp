#include "app/menus/MenuItemImp.h"

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

bool CheckChild(RuntimeObject* child) {
  return QV_CHECK_TEXT(child, "kid") && QV_CHECK_TEXT(MenuImpOf(child), "kid->mImp");
}

}  // namespace

MenuItemImp::~MenuItemImp() {
  while (children_.Count()) {
    RuntimeObject* child = children_.PopBack();
    MenuItemFieldsOf(child)->parent = nullptr;
    RuntimeUnlockObject(child);
  }
  ReplaceCountedObject(&tag_, nullptr);
  ReplaceCountedObject(&disabledIcon_, nullptr);
  ReplaceCountedObject(&enabledIcon_, nullptr);
}

void MenuItemImp::SetTag(RuntimeObject* tag) { ReplaceCountedObject(&tag_, tag); }
void MenuItemImp::SetDisabledIcon(RuntimeObject* picture) { ReplaceCountedObject(&disabledIcon_, picture); }
void MenuItemImp::SetEnabledIcon(RuntimeObject* picture) { StoreEnabledIcon(picture); }
void MenuItemImp::StoreEnabledIcon(RuntimeObject* picture) { ReplaceCountedObject(&enabledIcon_, picture); }

void MenuItemImp::InsertChild(RuntimeObject* child, int32_t index) {
  if (!CheckChild(child)) return;
  MenuItemFieldsOf(child)->parent = owner_;
  RuntimeLockObject(child);
  children_.InsertAt(static_cast<uint32_t>(index), child);
}

void MenuItemImp::RemoveChildEntries(RuntimeObject* child) {
  for (uint32_t i = children_.Count(); i-- > 0;) {
    if (children_[i] != child) continue;
    MenuItemFieldsOf(child)->parent = nullptr;
    children_.RemoveAt(i);
    RuntimeUnlockObject(child);
  }
}

void MenuItemImp::Append(RuntimeObject* child) { InsertChild(child, Count()); }
void MenuItemImp::Insert(RuntimeObject* child, int32_t index) { InsertChild(child, index); }

void MenuItemImp::RemoveIndex(int32_t index) {
  if (index < 0 || index >= Count()) return RaiseOutOfBoundsException();
  RuntimeObject* child = Child(index);
  MenuItemFieldsOf(child)->parent = nullptr;
  children_.RemoveAt(static_cast<uint32_t>(index));
  RuntimeUnlockObject(child);
}

void MenuItemImp::Remove(RuntimeObject* child) { RemoveChildEntries(child); }

RuntimeObject* MenuItemImpFindChild(MenuItemImp* imp, const MORVstring& name) {
  if (!imp) return nullptr;
  for (int32_t pass = 0; pass < 2; ++pass)
    for (int32_t i = 0; i < imp->Count(); ++i) {
      MenuItemImp* child = MenuImpOf(imp->Child(i));
      if (!QV_CHECK_TEXT(child, "m")) continue;
      if ((pass == 0 ? child->Name() : child->Text()).EqualsNoCase(name)) {
        RuntimeLockObject(imp->Child(i));
        return imp->Child(i);
      }
    }
  return nullptr;
}
