#pragma once
// The platform-neutral state of a menu item and its children; the native menus derive from it.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class MenuItemImp;

// Index of an item that is in no menu item array.
constexpr int32_t kNoMenuIndex = static_cast<int32_t>(0x80000000);

// A MenuItem object's native data, right after its header.
struct MenuItemFields {
  MenuItemImp* imp;       // owned
  RuntimeObject* parent;  // not counted
};
static_assert(offsetof(MenuItemFields, imp) == 0);
static_assert(offsetof(MenuItemFields, parent) == 4);
static_assert(sizeof(MenuItemFields) == 8);

inline MenuItemFields* MenuItemFieldsOf(RuntimeObject* item) {
  return item ? reinterpret_cast<MenuItemFields*>(item + 1) : nullptr;
}
inline MenuItemImp* MenuImpOf(RuntimeObject* item) {
  return item ? MenuItemFieldsOf(item)->imp : nullptr;
}

// Children hold one reference each; the owner outlives its implementation.
class MenuItemImp {
 public:
  explicit MenuItemImp(RuntimeObject* owner) : owner_(owner) {}
  MenuItemImp(const MenuItemImp&) = delete;
  MenuItemImp& operator=(const MenuItemImp&) = delete;
  virtual ~MenuItemImp();

  // The item of the command id in this subtree, with a reference; nil for none.
  virtual RuntimeObject* ItemByCommandId(int32_t id) { return nullptr; }
  virtual int32_t NativeHandle(int32_t kind, bool* supported) {
    *supported = false;
    return 0;
  }
  virtual void Enable() { enabled_ = true; }
  virtual void Disable() { enabled_ = false; }
  virtual void SetText(const MORVstring& text) { text_ = text; }
  void SetName(const MORVstring& name) { name_ = name; }
  void SetIndex(int32_t index) { index_ = index; }
  void SetTag(RuntimeObject* tag);
  virtual void SetChecked(bool checked) { checked_ = checked; }
  virtual void SetVisible(bool visible) { visible_ = visible; }
  virtual void SetCommandKey(const MORVstring& key) { commandKey_ = key; }
  void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
  void SetDisabledIcon(RuntimeObject* picture);
  virtual void SetEnabledIcon(RuntimeObject* picture);
  virtual void Append(RuntimeObject* child);
  // The caller has checked 0 <= index <= Count.
  virtual void Insert(RuntimeObject* child, int32_t index);
  // Raises OutOfBoundsException outside 0..Count-1.
  virtual void RemoveIndex(int32_t index);
  // Every entry that is the child leaves the list.
  virtual void Remove(RuntimeObject* child);

  RuntimeObject* Owner() const { return owner_; }
  int32_t Count() const { return static_cast<int32_t>(children_.Count()); }
  RuntimeObject* Child(int32_t i) const { return children_[static_cast<uint32_t>(i)]; }
  int32_t Index() const { return index_; }
  const MORVstring& Text() const { return text_; }
  const MORVstring& Name() const { return name_; }
  const MORVstring& CommandKey() const { return commandKey_; }
  RuntimeObject* Tag() const { return tag_; }
  bool Enabled() const { return enabled_; }
  bool Checked() const { return checked_; }
  bool Visible() const { return visible_; }
  bool AutoEnable() const { return autoEnable_; }
  bool IsSeparator() const { return text_.EqualsCStringNoCase("-"); }
  RuntimeObject* EnabledIcon() const { return enabledIcon_; }
  RuntimeObject* DisabledIcon() const { return disabledIcon_; }

 protected:
  // The neutral list operations, for the overrides to call.
  void InsertChild(RuntimeObject* child, int32_t index);
  void RemoveChildEntries(RuntimeObject* child);
  void StoreEnabledIcon(RuntimeObject* picture);

 private:
  SimpleVector<RuntimeObject*> children_;
  int32_t index_ = kNoMenuIndex;
  MORVstring text_;
  MORVstring name_;
  MORVstring commandKey_;
  RuntimeObject* tag_ = nullptr;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  bool autoEnable_ = true;
  RuntimeObject* disabledIcon_ = nullptr;
  RuntimeObject* enabledIcon_ = nullptr;
  RuntimeObject* owner_;
};

// The first direct child named `name`, else titled so (case ignored), with a
// reference; nil for none.
RuntimeObject* MenuItemImpFindChild(MenuItemImp* imp, const MORVstring& name);

// The canonical shortcut text: "Ctrl+", "Shift+", "Alt+" as the text names
// them, then the key with its canonical name.
MORVstring NormalizeShortcutText(const MORVstring& text);
