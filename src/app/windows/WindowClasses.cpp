#include "app/windows/WindowClasses.h"

#include <initializer_list>

#include "app/messages/WindowProcedures.h"
#include "core/AsciiCase.h"
#include "core/win32/ApplicationInstance.h"

namespace {

// The host executable's icon.
constexpr int kFrameworkWindowWords = 4;

// "QVWindow" paints its own background; the brush lives for the process.
HBRUSH HollowBrush() {
  static HBRUSH brush = [] {
    LOGBRUSH hollow = {BS_NULL, 0, 0};
    return CreateBrushIndirect(&hollow);
  }();
  return brush;
}

void RegisterPaneClass(const wchar_t* name, HINSTANCE instance) {
  WNDCLASSW paneClass = {};
  paneClass.style = CS_HREDRAW | CS_VREDRAW;
  paneClass.lpfnWndProc = PaneProcedure;
  paneClass.cbWndExtra = kFrameworkWindowWords;
  paneClass.hInstance = instance;
  paneClass.lpszClassName = name;
  RegisterClassW(&paneClass);
}

// A copy of the system dialog class with the framework's procedure; left
// out when the system class cannot be read.
void RegisterModelessDialogClass(HINSTANCE instance) {
  WNDCLASSW dialogClass;
  if (!GetClassInfoW(nullptr, L"#32770", &dialogClass)) return;
  dialogClass.lpfnWndProc = WindowProcedure;
  dialogClass.hInstance = instance;
  dialogClass.lpszClassName = kModelessDialogClass;
  RegisterClassW(&dialogClass);
}

}  // namespace

void RegisterWindowClasses() {
  HINSTANCE instance = WindowInstance();
  WNDCLASSW windowClass = {};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.cbWndExtra = kFrameworkWindowWords;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kApplicationIcon));
  windowClass.hbrBackground = HollowBrush();
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  RegisterPaneClass(L"QV_Pane", instance);
  RegisterPaneClass(L"QV_CanvasPane", instance);
  RegisterModelessDialogClass(instance);
}

// Without a start (as in tests), the executable that loaded the library.
HINSTANCE WindowInstance() {
  HINSTANCE instance = ApplicationInstance();
  return instance ? instance : GetModuleHandleW(nullptr);
}

bool WindowClassIs(HWND window, const char* name) {
  char className[256];
  return window && GetClassNameA(window, className, sizeof className) &&
         AsciiEqualIgnoringCase(className, name);
}

bool IsEditClassName(const char* name) {
  for (const char* edit : {"RICHEDIT", "RICHEDIT20W", "RICHEDIT50W", "Edit"})
    if (lstrcmpiA(name, edit) == 0) return true;
  return false;
}

bool IsFrameworkPaneWindow(HWND window) {
  return WindowClassIs(window, kPaneClass) || WindowClassIs(window, kCanvasPaneClass);
}
