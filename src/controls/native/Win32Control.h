#pragma once
// The window procedures reflect parent notifications to native controls through this header.
#include <windows.h>

#include <cstdint>

#include "app/panes/SubPane.h"
#include "graphics/text/TextStyle.h"

// A pane whose window is a native Windows control. The window's "QVInstance"
// property leads back to it, so the notifications that Windows sends to the
// parent window can be handed to the control that caused them. A subclassed
// control's mouse, key, focus and cursor messages pass through the
// framework's panes before its own procedure sees them.
class Win32Control : public SubPane {
 public:
  Win32Control(SubPane* parent, bool listInWindow, int32_t panelIndex, const MORVstring& title,
               const char* windowClass, uint32_t style, uint32_t exStyle, bool subclass,
               PackedPoint topLeft, PackedPoint bottomRight);
  // The styled form: the control's font is set before it is subclassed.
  Win32Control(const TextStyle& style, SubPane* parent, bool listInWindow, int32_t panelIndex,
               const MORVstring& title, const char* windowClass, uint32_t windowStyle, uint32_t exStyle,
               bool subclass, PackedPoint topLeft, PackedPoint bottomRight);
  ~Win32Control() override;

  // Presses that the framework dispatched reach the native control too.
  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void SetEnabled(bool enabled, bool redraw) override;
  // The native look first, clipped to the bounds, then the framework side.
  void PaintInto(GraphicsPort* port) override;

  // Kinds that can be drawn into a picture override it.
  virtual void DrawNativeInto(GraphicsPort* port);
  // True when handled.
  virtual bool OnCommand(uint16_t notifyCode, uint16_t id, LPARAM lParam) { return false; }
  virtual bool OnNotify(NMHDR* header, LRESULT* result) { return false; }
  virtual void OnHScroll(uint16_t code) {}
  virtual void OnVScroll(uint16_t code) {}
  virtual void OnDrawItem(DRAWITEMSTRUCT* item) {}
  // The subclassed window's messages; the native procedure's answer unless
  // the framework took the message.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // A font from the cache for the style, the previous one given back.
  void SetFont(const TextStyle& style);
  const TextStyle& Style() const { return style_; }
  HFONT Font() const { return font_; }
  // UTF-16 for the window; nil gives the empty text.
  void SetText(const MORVstring& text);
  // As UTF-8.
  MORVstring GetText();
  bool Subclassed() const { return nativeProcedure_ != nullptr; }
  // The group box and the progress bar let clicks fall through.
  void SetClaimsMouseDown(bool claims) { claimsMouseDown_ = claims; }

 protected:
  LRESULT CallNative(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // "QVInstance", the style's font when one is given, then the subclassing.
  void Attach(bool subclass, const TextStyle* style);
  static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnChar(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnEditColor(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnWheel(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnContextMenu(UINT message, WPARAM wParam, LPARAM lParam);
  // Offers a button press to the window's panes; true when one took it.
  bool DispatchPress(UINT message, WPARAM wParam, LPARAM lParam);
  // A client point of the control in window content coordinates.
  POINT ContentPoint(LPARAM lParam);

  NONCLIENTMETRICSA metrics_ = {};
  TextStyle style_;
  HFONT font_ = nullptr;
  WNDPROC nativeProcedure_ = nullptr;
  bool claimsMouseDown_ = true;
};

// While a native procedure runs a wheel message that the panes left, the
// window procedures do not offer it to them again when it is passed up.
class NativeWheelScope {
 public:
  explicit NativeWheelScope(UINT message);
  ~NativeWheelScope();
  NativeWheelScope(const NativeWheelScope&) = delete;
  NativeWheelScope& operator=(const NativeWheelScope&) = delete;
  // True while a native runs this wheel message.
  static bool Running(UINT message);

 private:
  UINT before_;
};

// The control of a native window, through its "QVInstance" property; nil
// for other windows.
Win32Control* ControlOfWindow(HWND window);
