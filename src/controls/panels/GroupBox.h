#pragma once
// Group boxes are made and worked through this header.
#include <cstdint>

#include <windows.h>
#include <uxtheme.h>

#include "controls/control/TextStyleExports.h"
#include "controls/native/Win32Control.h"
#include "controls/panels/PanelFields.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

enum class GroupBoxEvent : int32_t { MouseDown, MouseDrag, MouseUp, Count };
ClassRef* GroupBoxClassRef();

// The pane of a group box: a "BUTTON" window of the group-box style, which
// Windows draws on the screen; presses never reach it, they fire the group
// box's own events.
class GroupBoxPane : public Win32Control {
 public:
  GroupBoxPane(RuntimeObject* control, SubPane* parent, int32_t panelIndex, const MORVstring& caption,
               const TextStyle& style, PackedPoint topLeft, PackedPoint bottomRight);

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  // A move repaints the new rectangle on the window, a resize the strips at
  // the right and bottom edges.
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void DrawNativeInto(GraphicsPort* port) override;
  // The group box is the parent window of the native controls inside it:
  // their colour requests come here rather than to a pane window.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  virtual MORVstring GetCaption() { return GetText(); }
  virtual void SetCaption(const MORVstring& caption) { SetText(caption); }

 private:
  void* Handler(GroupBoxEvent event);
  void InvalidateResizeEdges(const Rect16& old, const Rect16& now);
  void DrawThemed(GraphicsPort* port, HTHEME theme);
  void DrawClassic(GraphicsPort* port);

  RuntimeObject* control_;  // not counted
};

QV_EXPORT void GroupBoxCreatePane(RuntimeObject* box);
QV_EXPORT void groupBoxDestructor(RuntimeObject* box);
QV_EXPORT StringRecord* groupCaptionGetter(RuntimeObject* box);
QV_EXPORT void groupCaptionSetter(RuntimeObject* box, int32_t unused, StringRecord* caption);
QV_TEXT_FONT_GETTER_DECLARATION(group)
QV_TEXT_STYLE_DECLARATIONS(group, group, Group)
