/*
 * Implements the embedded side of OLE hosting for tests: a control that activates in place,
 * windowless or with a window of its own, and logs what the host does to it as text. SetClientSite
 * stores the site, DoVerb leads through ActivateInPlace and ActivateUI, and InPlaceDeactivate
 * undoes both in reverse. The log is one list shared by the controls of the process, which
 * TakeControlLog returns and empties. Fields such as siteAnswer, wantsWindowless and messageAnswer
 * decide how the control responds.
 */
#include "ole/server/EmbeddedControl.h"

#include <cstdio>

namespace {

bool gEcho = false;
constexpr wchar_t kWindowClass[] = L"QVTestControlWindow";

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
  return text;
}

std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

// A property get of the site's ambient dispatch, by DISPID.
HRESULT ReadAmbient(IOleClientSite* site, DISPID id, VARIANT* value) {
  IDispatch* ambient = nullptr;
  VariantInit(value);
  if (site->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambient)) != S_OK) return E_NOINTERFACE;
  DISPPARAMS none = {};
  HRESULT result = ambient->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value, nullptr, nullptr);
  ambient->Release();
  return result;
}

std::string FontText(IDispatch* font) {
  IFont* face = nullptr;
  if (!font || font->QueryInterface(IID_IFont, reinterpret_cast<void**>(&face)) != S_OK) return "none";
  BSTR name = nullptr;
  HFONT handle = nullptr;
  CY size = {};
  face->get_Name(&name);
  // The handle still belongs to the font object, so it is only tested here and not deleted.
  face->get_hFont(&handle);
  face->get_Size(&size);
  // The size is a CY, an integer scaled by 10,000: 12 points are logged as 120000.
  std::string text = Narrow(name) + " " + std::to_string(size.int64) + (handle ? " hfont" : " nohfont");
  SysFreeString(name);
  face->Release();
  return text;
}

}  // namespace

std::vector<std::string>& ControlLog() {
  static std::vector<std::string> log;
  return log;
}

void LogControlCall(const std::string& line) {
  ControlLog().push_back(line);
  if (!gEcho) return;
  std::printf("control: %s\n", line.c_str());
  std::fflush(stdout);
}

void SetControlLogEcho(bool echo) { gEcho = echo; }

namespace {

// A line that comes with a move of the focus: the in-place activation, or a
// windowless control offered the input context's focus messages.
bool IsFocusLine(const std::string& line) {
  // rfind at position 0 tests for a prefix. Verb -4 is OLEIVERB_UIACTIVATE, and 0x281 and 0x282
  // are WM_IME_SETCONTEXT and WM_IME_NOTIFY; the space after each message number keeps longer
  // numbers such as 0x2810 from matching.
  for (const char* prefix : {"DoVerb -4", "OnWindowMessage 0x281 ", "OnWindowMessage 0x282 "})
    if (line.rfind(prefix, 0) == 0) return true;
  return line == "UIActivate" || line == "UIDeactivate";
}

}  // namespace

// Empties the log whatever withFocus says: focus lines left out of the text are gone too.
std::string TakeControlLog(bool withFocus) {
  std::string text;
  for (const std::string& line : ControlLog()) {
    bool focus = IsFocusLine(line);
    if (withFocus || !focus) text += line + "\n";
  }
  ControlLog().clear();
  return text;
}

std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

EmbeddedControl::EmbeddedControl() {
  WNDCLASSW type = {};
  type.lpfnWndProc = WindowProcedure;
  // This is the program's module even when the code runs from a DLL; MakeWindow has to pass the
  // same one to find the class.
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = kWindowClass;
  type.hCursor = LoadCursor(nullptr, IDC_ARROW);
  RegisterClassW(&type);  // fails harmlessly once registered
}

EmbeddedControl::~EmbeddedControl() {
  if (window) DestroyWindow(window);
  if (inPlaceSite_) inPlaceSite_->Release();
  if (site) site->Release();
  if (extraSite) extraSite->Release();
}

// Hands out the interfaces of the embedded side with a reference added, or returns false and
// leaves object untouched. IOleWindow and IOleInPlaceObject are reached through the windowless
// interface, which derives from both.
bool EmbeddedControl::Answers(REFIID iid, void** object) {
  if (IsEqualIID(iid, IID_IOleObject))
    *object = static_cast<IOleObject*>(this);
  else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceObject) ||
           IsEqualIID(iid, IID_IOleInPlaceObjectWindowless))
    *object = static_cast<IOleInPlaceObjectWindowless*>(this);
  else if (IsEqualIID(iid, IID_IOleInPlaceActiveObject))
    *object = static_cast<IOleInPlaceActiveObject*>(this);
  else if (IsEqualIID(iid, IID_IViewObject))
    *object = static_cast<IViewObject*>(this);
  else
    return false;
  static_cast<IOleObject*>(this)->AddRef();
  return true;
}

HRESULT EmbeddedControl::SetClientSite(IOleClientSite* clientSite) {
  LogControlCall(clientSite ? "SetClientSite" : "SetClientSite null");
  // A refusal leaves the old site in place. A null site is accepted whatever siteAnswer says, so
  // the host can still detach.
  if (clientSite && siteAnswer != S_OK) return siteAnswer;
  // The new site is referenced before the old one is released, so setting the same site twice
  // cannot free it in between.
  if (clientSite) clientSite->AddRef();
  if (site) site->Release();
  site = clientSite;
  if (!site) return S_OK;
  // Taken once and held until the destructor, even after the site is set to null.
  if (keepsExtraSiteReference && !extraSite) {
    extraSite = site;
    extraSite->AddRef();
  }
  ReadAmbients();
  return S_OK;
}

void EmbeddedControl::ReadAmbients() {
  VARIANT value;
  HRESULT result = ReadAmbient(site, DISPID_AMBIENT_USERMODE, &value);
  // VARIANT_TRUE is -1, so a site in user mode is logged as "ambient UserMode 0x0 -1".
  LogControlCall("ambient UserMode " + Hex(result) + " " + std::to_string(value.boolVal));
  VariantClear(&value);
  result = ReadAmbient(site, DISPID_AMBIENT_FONT, &value);
  LogControlCall("ambient Font " + Hex(result) + " " + FontText(value.vt == VT_DISPATCH ? value.pdispVal : nullptr));
  VariantClear(&value);
}

HRESULT EmbeddedControl::GetClientSite(IOleClientSite** clientSite) {
  *clientSite = site;
  if (site) site->AddRef();
  return S_OK;
}

HRESULT EmbeddedControl::Close(DWORD saveOption) {
  LogControlCall("Close " + std::to_string(saveOption));
  InPlaceDeactivate();
  return S_OK;
}

// Verbs other than the three activating ones get E_NOTIMPL. The parent and rectangle passed in do
// not place the control: ActivateInPlace asks the site for both.
HRESULT EmbeddedControl::DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND parent, LPCRECT rect) {
  LogControlCall("DoVerb " + std::to_string(verb) + " " + (rect ? RectText(*rect) : "null"));
  if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW && verb != OLEIVERB_UIACTIVATE) return E_NOTIMPL;
  HRESULT result = ActivateInPlace();
  if (result == S_OK && verb == OLEIVERB_UIACTIVATE) ActivateUI();
  return result;
}

HRESULT EmbeddedControl::ActivateInPlace() {
  if (active_) return S_OK;
  if (!site || site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlaceSite_)) != S_OK)
    return E_UNEXPECTED;
  if (inPlaceSite_->CanInPlaceActivate() != S_OK) return E_FAIL;
  IOleInPlaceSiteWindowless* windowlessSite = nullptr;
  // This interface is optional: a site without it is told through the plain OnInPlaceActivate.
  // With it, going windowless takes both the control's wish and S_OK from the site.
  inPlaceSite_->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&windowlessSite));
  if (windowlessSite) {
    HRESULT can = windowlessSite->CanWindowlessActivate();
    LogControlCall("CanWindowlessActivate " + Hex(can));
    windowless = wantsWindowless && can == S_OK;
    BOOL noRedraw = TRUE;
    windowlessSite->OnInPlaceActivateEx(&noRedraw, windowless ? ACTIVATE_WINDOWLESS : 0);
    windowlessSite->Release();
  } else {
    inPlaceSite_->OnInPlaceActivate();
  }
  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* document = nullptr;
  RECT position = {}, clip = {};
  OLEINPLACEFRAMEINFO info = {sizeof info};
  inPlaceSite_->GetWindowContext(&frame, &document, &position, &clip, &info);
  HWND parent = nullptr;
  inPlaceSite_->GetWindow(&parent);
  LogControlCall("GetWindowContext " + RectText(position) + " " + RectText(clip) + (frame ? " frame" : " noframe") +
                 (document ? " document" : "") + (info.hwndFrame == GetAncestor(parent, GA_ROOT) ? " top" : ""));
  if (frame) frame->Release();
  if (document) document->Release();
  // MakeWindow places the window by objectRect, so the position is stored first.
  objectRect = position;
  active_ = true;
  if (!windowless) MakeWindow(parent);
  return S_OK;
}

void EmbeddedControl::ActivateUI() {
  if (uiActive) return;
  // Set before the site is told, so a nested call returns at once.
  uiActive = true;
  LogControlCall("UIActivate");
  inPlaceSite_->OnUIActivate();
  if (window) ::SetFocus(window);
}

void EmbeddedControl::MakeWindow(HWND parent) {
  window = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, objectRect.left, objectRect.top,
                           objectRect.right - objectRect.left, objectRect.bottom - objectRect.top, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  // Messages sent during CreateWindowExW arrive before this pointer is set; WindowProcedure finds
  // null for them and passes them to the default procedure.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK EmbeddedControl::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* control = reinterpret_cast<EmbeddedControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (control && message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    HBRUSH brush = CreateSolidBrush(control->color);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  if (control && message == WM_KEYDOWN) {
    LogControlCall("window key " + Hex(static_cast<uint32_t>(wParam)));
    return 0;
  }
  if (control && message == WM_LBUTTONDOWN) {
    // The halves are signed: 0xFFFB is -5, a point left of the window or above it.
    control->Clicked(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HRESULT EmbeddedControl::SetExtent(DWORD aspect, SIZEL* size) {
  extent = *size;
  LogControlCall("SetExtent " + std::to_string(aspect) + " " + std::to_string(size->cx) + "x" + std::to_string(size->cy));
  return S_OK;
}

HRESULT EmbeddedControl::GetExtent(DWORD, SIZEL* size) {
  *size = extent;
  return S_OK;
}

HRESULT EmbeddedControl::GetMiscStatus(DWORD, DWORD* status) {
  *status = miscStatus;
  return miscStatusAnswer;
}

// While the control is windowless or inactive, the handle is null and the answer E_FAIL.
HRESULT EmbeddedControl::GetWindow(HWND* handle) {
  *handle = window;
  return window ? S_OK : E_FAIL;
}

HRESULT EmbeddedControl::InPlaceDeactivate() {
  if (!active_) return S_OK;
  // Comes first, as UIDeactivate still needs the in-place site that is released below. active_ is
  // cleared before the window and the site are dealt with, so a nested call returns at once.
  UIDeactivate();
  active_ = false;
  if (window) DestroyWindow(window);
  window = nullptr;
  if (inPlaceSite_) {
    inPlaceSite_->OnInPlaceDeactivate();
    inPlaceSite_->Release();
    inPlaceSite_ = nullptr;
  }
  return S_OK;
}

HRESULT EmbeddedControl::UIDeactivate() {
  if (!uiActive) return S_OK;
  uiActive = false;
  LogControlCall("UIDeactivate");
  if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
  return S_OK;
}

HRESULT EmbeddedControl::SetObjectRects(LPCRECT position, LPCRECT clip) {
  LogControlCall("SetObjectRects " + RectText(*position) + " " + RectText(*clip));
  // Kept for a windowless control too: Draw falls back on it when it gets no bounds.
  objectRect = *position;
  if (window)
    MoveWindow(window, position->left, position->top, position->right - position->left,
               position->bottom - position->top, TRUE);
  return S_OK;
}

HRESULT EmbeddedControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Covers 0x200 to 0x209, where lParam holds a point: a click is logged as "OnWindowMessage 0x201
  // 5,6". For other messages wParam is logged instead.
  bool mouse = message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK;
  int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  if (message != WM_MOUSEMOVE && message != WM_SETCURSOR)
    LogControlCall("OnWindowMessage " + Hex(message) +
                   (mouse ? " " + std::to_string(x) + "," + std::to_string(y) : " " + Hex(static_cast<uint32_t>(wParam))));
  if (result) *result = 0;
  if (message == WM_LBUTTONDOWN) Clicked(x, y);
  return messageAnswer;
}

HRESULT EmbeddedControl::TranslateAccelerator(LPMSG message) {
  LogControlCall("TranslateAccelerator " + Hex(message ? message->message : 0) + " " +
                 Hex(message ? static_cast<uint32_t>(message->wParam) : 0));
  return acceleratorAnswer;
}

HRESULT EmbeddedControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                              BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  // Without bounds the control draws in its own rectangle, marked " own" in the log. RECTL and
  // RECT are separate types, so the fields are copied one by one.
  RECT area = bounds ? RECT{bounds->left, bounds->top, bounds->right, bounds->bottom} : objectRect;
  LogControlCall("Draw " + std::to_string(aspect) + " " + RectText(area) + (bounds ? "" : " own"));
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  return S_OK;
}
