/*
 * Times how a click travels from a window message to a button's Action handler, and how fast check
 * boxes draw. ButtonClasses builds the class table once; an OpenButtons then creates a window
 * whose CreateControls handler fills gButton and gBox. The benchmarks use those globals only while
 * an OpenButtons is alive, because its destructor drops the references. The drawing benchmarks
 * share DrawBoxes, which sets the platform traits before the window exists and resets them after
 * it has gone.
 */
#include <benchmark/benchmark.h>
#include <windows.h>

#include "app/panes/SubPane.h"
#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "controls/control/Control.h"
#include "controls/control/ControlListener.h"
#include "controls/control/ControlProperties.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/UxThemeBinding.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "control_support.h"

// The click road of a push button and the drawing of check boxes: 10,000
// BN_CLICKED notifications reflected from the window to the button, with an
// empty Action handler, against 10,000 direct calls of the listener's
// Action (and the same notifications sent to a plain window); 1,000 check
// boxes drawn into a picture with visual styles (a theme opened and closed
// per call) against the classic drawing.
namespace {

void EmptyAction(RuntimeObject*) {}

RuntimeObject* gButton;
RuntimeObject* gBox;

// The edges are given as top, left, bottom, right, so this window is 200 high and 300 wide.
void Layout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 250, 350); }

// Sets the bounds and both flags directly in the fields, so they are in place before the control
// is added to a window. The caller owns the reference returned.
RuntimeObject* NewControl(RuntimeClass* cls, const Rect16& bounds) {
  RuntimeObject* control = RuntimeNewObject(cls);
  ControlFields* fields = ControlFieldsOf(control);
  fields->bounds = bounds;
  fields->visible = fields->enabled = 1;
  return control;
}

// Filled in by ButtonClasses, which has to run before CreateControls can make its controls.
RuntimeClass* gButtonClass;
RuntimeClass* gBoxClass;

void CreateControls(RuntimeObject* window) {
  // 24 high and 80 wide, the same size as the plain button in the baseline.
  gButton = NewControl(gButtonClass, MakeRect16(10, 10, 34, 90));
  WindowAddControl(window, MORVstring("Button", kEncodingASCII).Record(), gButton);
  gBox = NewControl(gBoxClass, MakeRect16(50, 10, 70, 150));
  checkBoxTitleSetter(gBox, 0, MORVstring("&Agree", kEncodingASCII).Record());
  WindowAddControl(window, MORVstring("Box", kEncodingASCII).Record(), gBox);
}

RuntimeClass* ButtonClasses() {
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    MakeBenchClass("Picture", nullptr, {}, header + sizeof(PictureFields))->destructor = RuntimePictureDestructor;
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    // Classes are made from the base down, since each one takes its superclass as an argument.
    // Each size is built on the superclass's size, so a subclass's fields come after the inherited
    // ones.
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove"}, control->size);
    const auto events = {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"};
    gButtonClass = MakeBenchClass("PushButton", rect, events, control->size + sizeof(PushButtonFields));
    gButtonClass->destructor = PushButtonDestructor;
    SetBenchHandler(gButtonClass, "CreatePane", reinterpret_cast<void*>(PushButtonCreatePane));
    SetBenchHandler(gButtonClass, "Action", reinterpret_cast<void*>(EmptyAction));
    gBoxClass = MakeBenchClass("CheckBox", rect, events, control->size + sizeof(CheckBoxFields));
    gBoxClass->destructor = checkBoxDestructor;
    SetBenchHandler(gBoxClass, "CreatePane", reinterpret_cast<void*>(CheckBoxCreatePane));
    return MakeBenchWindowClass(base, Layout, CreateControls);
  }();
  return window;
}

// The window stays hidden: the notifications are sent, not clicked.
struct OpenButtons {
  OpenButtons() {
    window = RuntimeNewObject(ButtonClasses());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
    // Read last, because gButton is set by the CreateControls handler while the window is being
    // built.
    native = ControlPane(gButton)->GetNativeHandle();
  }
  // The window is closed while the controls still exist. Then the references made by NewControl
  // are dropped, and the window's own goes last.
  ~OpenButtons() {
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(gButton);
    RuntimeUnlockObject(gBox);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window;
  HWND native;
};

void BM_TenThousandListenerActionsBaseline(benchmark::State& state) {
  OpenButtons open;
  // Calls the listener with the button's pane directly, so no message is sent. The cast is
  // unchecked and relies on the button's listener being a ControlListener.
  auto* listener = static_cast<ControlListener*>(PushButtonFieldsOf(gButton)->listener);
  SubPane* pane = ControlPane(gButton);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) listener->Action(pane);
}
BENCHMARK(BM_TenThousandListenerActionsBaseline);

// The messages themselves: the same 10,000 notifications sent to a plain
// window whose procedure is DefWindowProcW, from a plain button.
void BM_TenThousandCommandsToAPlainWindowBaseline(benchmark::State& state) {
  WNDCLASSW plain = {};
  plain.lpfnWndProc = DefWindowProcW;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"BenchPlainParent";
  RegisterClassW(&plain);
  HWND parent = CreateWindowExW(0, plain.lpszClassName, L"", WS_OVERLAPPED, 50, 50, 300, 200, nullptr, nullptr,
                                plain.hInstance, nullptr);
  HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_PUSHBUTTON, 10, 10, 80, 24, parent,
                                reinterpret_cast<HMENU>(1), plain.hInstance, nullptr);
  // WM_COMMAND carries the control's id in the low word and the notification code in the high
  // word. The 1 must match the id given to the button through its menu argument.
  WPARAM command = MAKEWPARAM(1, BN_CLICKED);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) SendMessageW(parent, WM_COMMAND, command, reinterpret_cast<LPARAM>(button));
  // Destroying the parent destroys its child button as well.
  DestroyWindow(parent);
}
BENCHMARK(BM_TenThousandCommandsToAPlainWindowBaseline);

void BM_TenThousandReflectedClicks(benchmark::State& state) {
  OpenButtons open;
  // A button notifies its parent, so the message goes there, with the button's real id and handle
  // as Windows would fill them in. SendMessageW returns only after the notification has been
  // handled, so the loop measures the complete trip.
  HWND parent = GetParent(open.native);
  WPARAM command = MAKEWPARAM(GetDlgCtrlID(open.native), BN_CLICKED);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) SendMessageW(parent, WM_COMMAND, command, reinterpret_cast<LPARAM>(open.native));
}
BENCHMARK(BM_TenThousandReflectedClicks);

// The inner block makes the window and the picture go away before the traits are reset and the
// theme library is released. OverridePlatformTraits is given the address of a local, so it has to
// be cleared before this function returns.
void DrawBoxes(benchmark::State& state, bool themed) {
  LoadUxTheme();
  PlatformTraits traits = {themed, false};
  OverridePlatformTraits(&traits);
  {
    OpenButtons open;
    // The box is 20 high and 140 wide and is drawn at 5, 5, so it ends at 145 across and 25 down,
    // inside the 200 by 30 picture.
    RuntimeObject* picture = newPicture(200, 30, 32);
    RuntimeObject* graphics = pictureGraphicsGetter(picture);
    for (auto _ : state)
      for (int i = 0; i < 1000; ++i) RuntimeControlDrawInto(gBox, graphics, 5, 5);
    RuntimeUnlockObject(graphics);
    RuntimeUnlockObject(picture);
  }
  OverridePlatformTraits(nullptr);
  ReleaseUxTheme();
}

void BM_ThousandClassicCheckBoxesBaseline(benchmark::State& state) { DrawBoxes(state, false); }
BENCHMARK(BM_ThousandClassicCheckBoxesBaseline);

void BM_ThousandThemedCheckBoxes(benchmark::State& state) { DrawBoxes(state, true); }
BENCHMARK(BM_ThousandThemedCheckBoxes);

}  // namespace
