#pragma once
// Toolbars and the ToolItem exports keep and rebuild their items through this header.
#include <windows.h>

#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

class SubPane;

enum ToolItemKind : int32_t { kPlainToolItem = 0, kButtonToolItem = 1, kControlToolItem = 2 };

// The implementation behind a ToolItem object: what every toolbar that
// holds the item builds its native button from. Its command id is the
// button's in every toolbar.
class ToolItemImp {
 public:
  explicit ToolItemImp(RuntimeObject* owner);
  virtual ~ToolItemImp();
  ToolItemImp(const ToolItemImp&) = delete;
  ToolItemImp& operator=(const ToolItemImp&) = delete;

  virtual ToolItemKind Kind() const { return kPlainToolItem; }
  // Styles 5 and 6 of a button: kept in the item list, never in the native bar.
  virtual bool IsSpacer() const { return false; }

  const MORVstring& Caption() const { return caption_; }
  const MORVstring& HelpTag() const { return helpTag_; }
  const MORVstring& Name() const { return name_; }
  RuntimeObject* Tag() const { return tag_; }  // no reference added
  RuntimeObject* Owner() const { return owner_; }
  int32_t Id() const { return id_; }
  bool Enabled() const { return enabled_; }
  void SetCaption(const MORVstring& caption) { caption_ = caption; }
  void SetHelpTag(const MORVstring& tag) { helpTag_ = tag; }
  void SetName(const MORVstring& name) { name_ = name; }
  void SetTag(RuntimeObject* tag);
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
  MORVstring helpTag_, name_, caption_;
  RuntimeObject* tag_ = nullptr;  // counted
  RuntimeObject* owner_;          // not counted
  int32_t id_;
};

// Button styles and their native forms.
enum ToolButtonStyle : int32_t {
  kPushToolButton = 0,
  kSeparatorToolButton = 1,
  kToggleToolButton = 2,
  kWholeDropDownToolButton = 3,
  kDropDownToolButton = 4,
  kSpacerToolButton = 5,
  kFlexibleSpacerToolButton = 6,
};

class ToolButtonItem : public ToolItemImp {
 public:
  using ToolItemImp::ToolItemImp;
  ~ToolButtonItem() override;

  ToolItemKind Kind() const override { return kButtonToolItem; }
  bool IsSpacer() const override;
  int32_t Style() const { return style_; }
  // TBSTYLE_… for the style; push buttons (and unknown styles) size themselves.
  BYTE NativeStyle() const;
  bool Pushed() const { return pushed_; }
  RuntimeObject* Icon() const { return icon_; }  // no reference added
  RuntimeObject* DropDownMenu() const { return menu_; }
  void SetStyle(int32_t style) { style_ = style; }
  void SetPushed(bool pushed) { pushed_ = pushed; }
  void SetIcon(RuntimeObject* icon);
  void SetDropDownMenu(RuntimeObject* menu);

 private:
  RuntimeObject* icon_ = nullptr;  // counted
  bool pushed_ = false;
  RuntimeObject* menu_ = nullptr;  // counted
  int32_t style_ = kPushToolButton;
};

// An ordinary control carried inside a toolbar: its pane's window lives in a
// host window that sits on the item's slot, the caption drawn under it.
class ToolControlItem : public ToolItemImp {
 public:
  using ToolItemImp::ToolItemImp;
  ~ToolControlItem() override;

  ToolItemKind Kind() const override { return kControlToolItem; }
  RuntimeObject* HostedControl() const { return control_; }  // no reference added
  SubPane* HostedControlPane() const;
  // A new host for the control's pane; the old one goes.
  void SetHostedControl(RuntimeObject* control);
  // The control's window goes back to its own window first.
  void DestroyHost();
  // The host onto the item's slot of the toolbar window, the control centred
  // in it; nothing when the toolbar has no such button.
  void AttachToToolbar(HWND toolbar);
  void HideHost();
  WNDPROC HostFormerProcedure() const { return hostProcedure_; }

 private:
  RuntimeObject* control_ = nullptr;  // not counted
  HWND host_ = nullptr;
  WNDPROC hostProcedure_ = nullptr;
};

// The implementation of a ToolItem object, nil for other objects.
ToolItemImp* ToolItemImpOf(RuntimeObject* item);
ToolButtonItem* ToolButtonOf(RuntimeObject* item);
ToolControlItem* ToolControlOf(RuntimeObject* item);
