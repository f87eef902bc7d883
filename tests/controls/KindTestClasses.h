#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "support/ReferenceImage.h"

class GraphicsPort;

// The value, list and label classes as a compiled program declares them, on
// the view classes' RectControl, and subclasses whose events log
// "<Name> <Event> <arguments>" to KindLog() and answer through the hooks
// below. Made once.
struct KindClasses {
  RuntimeClass* scrollBar;
  RuntimeClass* slider;
  RuntimeClass* logScrollBar;
  RuntimeClass* logSlider;  // ValueChanged, the mouse events and MouseWheel logged, for both
  RuntimeClass* progressBar;
  RuntimeClass* logProgressBar;
  RuntimeClass* label;
  RuntimeClass* logLabel;  // AcceleratorKey and the mouse events logged
  RuntimeClass* popupMenu;
  RuntimeClass* comboBox;
  RuntimeClass* logPopupMenu;  // Change (with ListIndex and Text), the mouse and focus events logged
  RuntimeClass* logComboBox;   // and TextChanged (with Text) and KeyDown (with the key)
};
const KindClasses& TheKindClasses();

struct KindHooks {
  std::vector<std::string> log;
  std::function<void(RuntimeObject* control, int32_t previous)> valueChanged;
  std::function<bool(RuntimeObject* control, int32_t x, int32_t y)> mouseDown;
  std::function<void(RuntimeObject* control)> change;
  bool keyDownAnswer = false;
  bool wheelAnswer = false;
  // Runs after each event is logged, with the line without the name.
  std::function<void(RuntimeObject* control, const std::string& line)> logged;
};
KindHooks& Kinds();
void ResetKinds();
std::string KindLogText();
std::string NameOf(RuntimeObject* control);

// A control of the class named name at the bounds, visible and enabled, in a
// new test window of its own that the fixture closes.
class KindWindow {
 public:
  KindWindow(const char* title, int32_t width, int32_t height);
  ~KindWindow();
  KindWindow(const KindWindow&) = delete;
  KindWindow& operator=(const KindWindow&) = delete;

  // Its pane made; the control's reference stays with the window's map.
  // before runs after the control is made and before its pane is.
  RuntimeObject* Add(RuntimeClass* cls, const char* name, int32_t left, int32_t top, int32_t width, int32_t height,
                     const std::function<void(RuntimeObject*)>& before = nullptr);
  RuntimeObject* Window() const { return window_; }
  HWND Handle() const;

 private:
  RuntimeObject* window_;
};

// The native window of the control's pane; nil without one.
HWND NativeOf(RuntimeObject* control);

// A 32-bit Picture filled with a colour (0xRRGGBB) that drawings under test
// never use, read back through its Graphics.
class TestPicture {
 public:
  static constexpr uint32_t kBackground = 0x123456;
  TestPicture(int32_t width, int32_t height);
  ~TestPicture();
  TestPicture(const TestPicture&) = delete;
  TestPicture& operator=(const TestPicture&) = delete;

  RuntimeObject* Graphics() const { return graphics_; }
  GraphicsPort* Port() const;
  // As a COLORREF, for comparison with GetSysColor.
  COLORREF At(int32_t x, int32_t y) const;
  PixelImage Image() const;

 private:
  RuntimeObject* picture_;
  RuntimeObject* graphics_;
  int32_t width_, height_;
};
