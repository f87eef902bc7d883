#include "controls/native/Win32Control.h"

#include <string>

#include "app/dragdrop/OwnDrag.h"
#include "app/loop/Focus.h"
#include "app/messages/ModifierState.h"
#include "app/messages/WindowMessages.h"
#include "app/messages/WindowProcedures.h"
#include "app/keyboard/KeyTranslation.h"
#include "app/cursors/PaneCursor.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "app/panes/SavedClip.h"
#include "graphics/text/FontCache.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr char kInstanceProperty[] = "QVInstance";
// The ANSI record as the system before and from Windows Vista on fills it.
constexpr UINT kNonClientMetricsSize = 340;
constexpr UINT kNonClientMetricsSizeVista = 344;
constexpr UINT WM_NCRBUTTONDOWN_ = 0x00A4, WM_NCRBUTTONUP_ = 0x00A5, WM_NCRBUTTONDBLCLK_ = 0x00A6;

bool IsVistaOrLater() {
  OSVERSIONINFOA version = {sizeof version};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExA(&version);
#pragma GCC diagnostic pop
  return version.dwMajorVersion >= 6;
}

bool IsClientButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return true;
    default: return false;
  }
}

bool IsHandledButton(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
         message == WM_RBUTTONDBLCLK || message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK ||
         message == WM_NCRBUTTONDOWN_ || message == WM_NCRBUTTONDBLCLK_;
}

bool IsReflected(UINT message) {
  return message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_NOTIFY || message == WM_COMMAND ||
         message == WM_HSCROLL || message == WM_VSCROLL;
}

}  // namespace

Win32Control::Win32Control(SubPane* parent, bool listInWindow, int32_t panelIndex, const MORVstring& title,
                           const char* windowClass, uint32_t style, uint32_t exStyle, bool subclass,
                           PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, listInWindow, panelIndex, title, windowClass, style, exStyle, true, topLeft,
              bottomRight) {
  Attach(subclass, nullptr);
}

Win32Control::Win32Control(const TextStyle& textStyle, SubPane* parent, bool listInWindow, int32_t panelIndex,
                           const MORVstring& title, const char* windowClass, uint32_t style, uint32_t exStyle,
                           bool subclass, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, listInWindow, panelIndex, title, windowClass, style, exStyle, true, topLeft,
              bottomRight) {
  Attach(subclass, &textStyle);
}

void Win32Control::Attach(bool subclass, const TextStyle* style) {
  metrics_.cbSize = IsVistaOrLater() ? kNonClientMetricsSizeVista : kNonClientMetricsSize;
  if (!Window()) return;
  SetPropA(Window(), kInstanceProperty, this);
  if (style) SetFont(*style);
  if (subclass)
    nativeProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProcedure)));
}

Win32Control::~Win32Control() {
  if (Window() && nativeProcedure_)
    SetWindowLongPtrW(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(nativeProcedure_));
  ReleaseFontHandle(font_);
  if (Window()) RemovePropA(Window(), kInstanceProperty);
}

void Win32Control::SetFont(const TextStyle& style) {
  CopyTextStyle(&style_, style);
  HFONT fresh = AcquireFontHandle(&style_);
  ReleaseFontHandle(font_);
  font_ = fresh;
  SendMessageW(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

Win32Control* ControlOfWindow(HWND window) {
  return window ? static_cast<Win32Control*>(GetPropA(window, kInstanceProperty)) : nullptr;
}

// A trampoline: notifications of native children go to them first, then the
// pane answers.
LRESULT CALLBACK Win32Control::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Control* control = ControlOfWindow(window);
  if (!control || control->Closing()) return 0;
  if (IsReflected(message) && lParam) {
    LRESULT ignored = 0;
    ReflectMessageToControl(window, message, wParam, lParam, &ignored);
  }
  return control->HandleMessage(message, wParam, lParam);
}

LRESULT Win32Control::CallNative(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETFOCUS) FocusPane(this);
  if (!nativeProcedure_) return DefWindowProcW(Window(), message, wParam, lParam);
  return CallWindowProcW(nativeProcedure_, Window(), message, wParam, lParam);
}

LRESULT Win32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Mouse().inMouseDown) return CallNative(message, wParam, lParam);
  switch (message) {
    case WM_MOUSEMOVE: return OnMouseMove(message, wParam, lParam);
    case WM_CHAR: return OnChar(message, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(message, wParam, lParam);
    case WM_CTLCOLOREDIT: return OnEditColor(message, wParam, lParam);
    case WM_NCLBUTTONUP: return CallNative(WM_LBUTTONUP, wParam, lParam);
    case WM_NCRBUTTONUP_: return CallNative(WM_RBUTTONUP, wParam, lParam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: return OnWheel(message, wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(message, wParam, lParam);
    case WM_CONTEXTMENU: return OnContextMenu(message, wParam, lParam);
    default:
      if (IsHandledButton(message) && RootWindowPane(this)) return OnButtonDown(message, wParam, lParam);
      return CallNative(message, wParam, lParam);
  }
}

POINT Win32Control::ContentPoint(LPARAM lParam) {
  return POINT{static_cast<int16_t>(LOWORD(lParam)) + Left(), static_cast<int16_t>(HIWORD(lParam)) + Top()};
}

LRESULT Win32Control::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam) {
  if (WindowPane* window = RootWindowPane(this)) {
    POINT point = ContentPoint(lParam);
    Mouse().inMouseDown = true;
    window->MouseMove(point.x, point.y);
    Mouse().inMouseDown = false;
  }
  return CallNative(message, wParam, lParam);
}

LRESULT Win32Control::OnChar(UINT message, WPARAM wParam, LPARAM lParam) {
  uint32_t character = static_cast<uint32_t>(wParam);
  SubPane* focused = FocusedPane();
  WindowPane* window = RootWindowPane(this);
  if ((focused && focused->KeyDown(character, 0, ModifierState())) ||
      (window && window->KeyDown(character, 0, ModifierState())))
    return 0;
  return CallNative(message, wParam, lParam);
}

LRESULT Win32Control::OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam) {
  bool shifted = (ModifierState() & kModifierShift) != 0;
  int32_t key = VirtualKeyToKeyCode(static_cast<uint32_t>(wParam), shifted);
  SubPane* owner = GetOwner();
  if (key && owner && owner->KeyUp(key, static_cast<int32_t>(wParam), ModifierState())) return 0;
  return CallNative(message, wParam, lParam);
}

LRESULT Win32Control::OnEditColor(UINT message, WPARAM wParam, LPARAM lParam) {
  SubPane* entry = ControlOfWindow(reinterpret_cast<HWND>(lParam));
  if (entry && entry->IsTextEntry()) {
    if (HBRUSH brush = entry->TextEntryColorBrush(reinterpret_cast<HDC>(wParam)))
      return reinterpret_cast<LRESULT>(brush);
  }
  return CallNative(message, wParam, lParam);
}

bool Win32Control::DispatchPress(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPane* window = RootWindowPane(this);
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
    POINT point = ContentPoint(lParam);
    return window->MouseDown(point.x, point.y, ModifierState());
  }
  if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) {
    POINT point = ContentPoint(lParam);
    Mouse().nativeContextual = true;
    bool taken = window->DispatchMouseDown(point.x, point.y, ModifierState());
    Mouse().nativeContextual = false;
    return taken;
  }
  // Non-client presses land just inside the border.
  POINT point = {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  ScreenToClient(Window(), &point);
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics_.cbSize, &metrics_, 0);
  int32_t inset = 1 + metrics_.iBorderWidth;
  point.x += inset + Left();
  point.y += inset + Top();
  if (message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONDBLCLK) return window->MouseDown(point.x, point.y, 0);
  return window->DispatchMouseDown(point.x, point.y, 0);
}

LRESULT Win32Control::OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam) {
  SetModifierState(MouseKeyModifiers(wParam));
  Mouse().nativeContextual = false;
  Mouse().inMouseDown = true;
  RecordMouseDown(Window(), message, wParam, lParam);
  TakeDropReleased();
  bool taken = DispatchPress(message, wParam, lParam);
  Mouse().inMouseDown = false;
  if (TakeDropReleased()) {
    // The up was eaten by the drag loop; the window still hears of it.
    if (CapturePane()) {
      WindowPane* window = RootWindowPane(this);
      if (QV_CHECK_TEXT(window, "paneWnd")) SendMessageW(window->Window(), WM_RBUTTONUP, wParam, lParam);
    }
    return 0;
  }
  return taken ? 0 : CallNative(message, wParam, lParam);
}

LRESULT Win32Control::OnWheel(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowPane* window = RootWindowPane(this);
  if (int32_t amount = window ? TakeWheelAmount(message, wParam) : 0) {
    POINT screen = WheelScreenPoint(message, lParam);
    int32_t y = screen.y, x = screen.x;
    ScreenToWindowContentPoint(window, &y, &x);
    if (x >= 0 && y >= 0 && x <= window->Width() && y <= window->Height()) {
      bool vertical = message == WM_MOUSEWHEEL;
      if (vertical ? window->MouseWheel(x, y, 0, amount) : window->MouseWheel(x, y, amount, 0)) return 0;
    }
  }
  NativeWheelScope native(message);
  return CallNative(message, wParam, lParam);
}

NativeWheelScope::NativeWheelScope(UINT message) : before_(Mouse().nativeWheel) { Mouse().nativeWheel = message; }

NativeWheelScope::~NativeWheelScope() { Mouse().nativeWheel = before_; }

bool NativeWheelScope::Running(UINT message) { return Mouse().nativeWheel == message; }

LRESULT Win32Control::OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return 0;
  POINT point = MessageScreenPoint();
  return SetCursorForPane(this, IDC_ARROW, point.y, point.x);
}

LRESULT Win32Control::OnContextMenu(UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Control* target = ControlOfWindow(reinterpret_cast<HWND>(wParam));
  RuntimeObject* control = target ? target->RunControl() : nullptr;
  if (control) {
    POINT point = {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    ScreenToClient(target->Window(), &point);
    bool handled = false;
    ShowContextualMenu(control, point.x, point.y, &handled);
    if (handled) return 0;
  }
  return CallNative(message, wParam, lParam);
}

bool Win32Control::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  const MouseDownMessage& press = LastMouseDown();
  LPARAM lParam = press.lParam;
  if (IsClientButton(press.message)) lParam = MAKELPARAM(x - Left(), y - Top());
  if (nativeProcedure_)
    CallWindowProcW(nativeProcedure_, Window(), press.message, press.wParam, lParam);
  else
    SendMessageW(Window(), press.message, press.wParam, lParam);
  return claimsMouseDown_;
}

void Win32Control::SetEnabled(bool enabled, bool redraw) {
  SubPane::SetEnabled(enabled, redraw);
  SetCurrentPane(this);
  EnableWindow(Window(), EnabledFlag());
}

void Win32Control::DrawNativeInto(GraphicsPort* port) {
  AssertFailed(__FILE__, __LINE__, "Can't redraw this control", "", "");
}

void Win32Control::PaintInto(GraphicsPort* port) {
  {
    SavedClip saved(port);
    port->ClipToRect(Bounds());
    DrawNativeInto(port);
  }
  SubPane::PaintInto(port);
}

void Win32Control::SetText(const MORVstring& text) { SetWindowTextW(Window(), WideOf(text).c_str()); }

MORVstring Win32Control::GetText() {
  int length = GetWindowTextLengthA(Window());
  if (length <= 0) return MORVstring();
  std::wstring units(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(Window(), units.data(), length + 1);
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(units.data()), static_cast<uint32_t>(copied > 0 ? copied : 0));
  return ConvertStringEncoding(kEncodingUTF8, wide);
}
