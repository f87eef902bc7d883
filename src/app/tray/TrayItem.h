#pragma once
// The TrayItem object: an icon of the application in the notification area.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// What the shell shows of one tray item.
class TrayItemImp {
 public:
  TrayItemImp() = default;
  ~TrayItemImp();
  TrayItemImp(const TrayItemImp&) = delete;
  TrayItemImp& operator=(const TrayItemImp&) = delete;

  // Sends the help tag, cut to what the shell's version allows; only while added.
  void UpdateTip();
  // Makes the icon again and sends it; only while added.
  void UpdateIcon();
  HWND WindowHandle() const { return window_; }
  // Shows the icon under a new id; false when the shell refuses it.
  bool AddIcon();
  // Takes the icon away; the id becomes 0. The shell's answer.
  bool RemoveIcon();

  uint32_t Id() const { return id_; }
  RuntimeObject* Icon() const { return icon_; }
  // Counted; nil allowed.
  void SetIcon(RuntimeObject* picture);
  const MORVstring& HelpTag() const { return helpTag_; }
  void SetHelpTag(const MORVstring& text) { helpTag_ = text; }

 private:
  void DestroyIconHandle();

  RuntimeObject* icon_ = nullptr;
  MORVstring helpTag_;
  uint32_t id_ = 0;
  HICON iconHandle_ = nullptr;
  HWND window_ = nullptr;
};

// The shell's record that sets the tip: the text's first limit - 1 UTF-16
// units at most (limit 128 from shell32 5.0 on, else 64).
NOTIFYICONDATAW TrayTipData(HWND window, uint32_t id, const MORVstring& tip, uint32_t limit);

struct TrayItemFields {
  TrayItemImp* imp;  // nil when it could not be made
};
static_assert(offsetof(TrayItemFields, imp) == 0);
static_assert(sizeof(TrayItemFields) == 4);

// The class "TrayItem" with its event "Action" (item, Integer action) -> Integer.
ClassRef* TrayItemClassRef();

QV_EXPORT void TrayItemInitializer(RuntimeObject* item);
QV_EXPORT void TrayItemFinalizer(RuntimeObject* item);
QV_EXPORT bool AddTrayItem(RuntimeObject* app, RuntimeObject* item);
QV_EXPORT void RemoveTrayItem(RuntimeObject* app, RuntimeObject* item);
QV_EXPORT void TrayItemSetPicture(RuntimeObject* item, int32_t unread, RuntimeObject* picture);
QV_EXPORT RuntimeObject* TrayItemIconGetter(RuntimeObject* item);
QV_EXPORT void TrayItemSetHelpTag(RuntimeObject* item, int32_t unread, StringRecord* text);
QV_EXPORT StringRecord* TrayItemHelpTagGetter(RuntimeObject* item);
QV_EXPORT int32_t TrayItemHandle(RuntimeObject* item);
QV_EXPORT int32_t FireTrayItemActionEvent(RuntimeObject* item, int32_t action);
