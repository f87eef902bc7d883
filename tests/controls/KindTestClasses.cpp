/*
 * Declares the value, list and label classes with their logging subclasses, and supplies the
 * window and picture that tests run them in. A test makes a KindWindow, adds controls of a logging
 * class, acts on them, and compares KindLogText with the lines it expects. Handlers format their
 * arguments, log through Log, and take their answer from gHooks, which all controls share until
 * ResetKinds replaces it. TestPicture covers the drawing side: code draws through its Graphics or
 * Port, and the pixels are read back.
 */
#include "controls/KindTestClasses.h"

#include <cstring>
#include <initializer_list>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "controls/labels/LabelExports.h"
#include "controls/labels/LabelFields.h"
#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "controls/values/ProgressBarPane.h"
#include "controls/values/ScrollerExports.h"
#include "controls/values/ValueControlFields.h"
#include "support/ViewClasses.h"

namespace {

KindHooks gHooks;

// The line is stored before logged runs, so the callback finds it in the log. The callback gets
// the line without the name, and must not call ResetKinds, which would destroy the function while
// it runs.
void Log(RuntimeObject* control, const std::string& line) {
  gHooks.log.push_back(NameOf(control) + " " + line);
  if (gHooks.logged) gHooks.logged(control, line);
}
std::string Point(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

// The previous value comes with the event and the new one is read from the control now: "Bar
// ValueChanged 3->5". The test's callback runs after that.
void OnValueChanged(RuntimeObject* control, int32_t previous) {
  Log(control, "ValueChanged " + std::to_string(previous) + "->" + std::to_string(scrollerPropGetter(control, 1)));
  if (gHooks.valueChanged) gHooks.valueChanged(control, previous);
}
uint8_t OnMouseDown(RuntimeObject* control, int32_t x, int32_t y) {
  Log(control, "MouseDown " + Point(x, y));
  return gHooks.mouseDown && gHooks.mouseDown(control, x, y);
}
void OnMouseDrag(RuntimeObject* control, int32_t x, int32_t y) { Log(control, "MouseDrag " + Point(x, y)); }
void OnMouseUp(RuntimeObject* control, int32_t x, int32_t y) { Log(control, "MouseUp " + Point(x, y)); }
uint8_t OnMouseWheel(RuntimeObject* control, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  Log(control, "MouseWheel " + Point(x, y) + " " + Point(deltaX, deltaY));
  // The answer is a fixed flag rather than a callback, false after ResetKinds.
  return gHooks.wheelAnswer;
}
void OnGotFocus(RuntimeObject* control) { Log(control, "GotFocus"); }
void OnAcceleratorKey(RuntimeObject* control) { Log(control, "AcceleratorKey"); }
void OnLostFocus(RuntimeObject* control) { Log(control, "LostFocus"); }
std::string TextOf(RuntimeObject* control) {
  // Adopt takes over the reference the getter returns, so no release follows.
  MORVstring text = MORVstring::Adopt(RuntimeComboBoxTextGetter(control));
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}
// Serves popup menus and combo boxes alike, through the same getters. With index 2 and text Blue
// the line ends in "Change 2 Blue".
void OnChange(RuntimeObject* control) {
  Log(control, "Change " + std::to_string(RuntimeComboBoxSelectionGetter(control)) + " " + TextOf(control));
  if (gHooks.change) gHooks.change(control);
}
void OnTextChanged(RuntimeObject* control) { Log(control, "TextChanged " + TextOf(control)); }
uint8_t OnKeyDown(RuntimeObject* control, StringRecord* key) {
  MORVstring text(key);
  Log(control, "KeyDown " + std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()));
  return gHooks.keyDownAnswer;
}

// New events follow the inherited ones: if PopupMenu has n events, ComboBox's TextChanged gets
// index n and KeyDown n + 1. Size is the full instance size.
RuntimeClass* NewClass(const char* name, RuntimeClass* base, std::initializer_list<const char*> events,
                       uint32_t size) {
  uint32_t inherited = base->events.count;
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, inherited + static_cast<uint32_t>(events.size()), 0, 0, 0);
  cls->name = name;
  cls->size = size;
  uint32_t at = inherited;
  for (const char* event : events) cls->events.items[at++].member.name = event;
  return cls;
}

// Searches inherited and own events. A name that is not found is passed over silently, so a
// handler can be asked for on a class that lacks the event.
void SetHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (std::strcmp(cls->events.items[i].member.name, event) == 0) cls->events.items[i].handler = handler;
}

#define KIND_FN(function) reinterpret_cast<void*>(function)

// MouseWheel is not among the events that ScrollBar and Slider declare, so its handler takes
// effect only where RectControl's events include it.
RuntimeClass* LoggingScroller(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = NewClass(name, base, {}, base->size);
  SetHandler(cls, "ValueChanged", KIND_FN(OnValueChanged));
  SetHandler(cls, "MouseDown", KIND_FN(OnMouseDown));
  SetHandler(cls, "MouseDrag", KIND_FN(OnMouseDrag));
  SetHandler(cls, "MouseUp", KIND_FN(OnMouseUp));
  SetHandler(cls, "MouseWheel", KIND_FN(OnMouseWheel));
  SetHandler(cls, "GotFocus", KIND_FN(OnGotFocus));
  SetHandler(cls, "LostFocus", KIND_FN(OnLostFocus));
  return cls;
}

// Sets just the mouse handlers; callers add the other events of their kind afterwards.
RuntimeClass* LoggingMouse(const char* name, RuntimeClass* base) {
  RuntimeClass* cls = NewClass(name, base, {}, base->size);
  SetHandler(cls, "MouseDown", KIND_FN(OnMouseDown));
  SetHandler(cls, "MouseDrag", KIND_FN(OnMouseDrag));
  SetHandler(cls, "MouseUp", KIND_FN(OnMouseUp));
  return cls;
}

// A base class must be complete before its logging subclass is made, since NewClass copies its
// size and event count from it. The struct starts uninitialised, so each member is assigned here.
KindClasses MakeKindClasses() {
  const ViewClasses& views = TheViewClasses();
  KindClasses c;
  uint32_t controlSize = views.control->size;
  // Deduced as an initializer_list whose array lives as long as this variable, so both classes can
  // be made from it.
  auto scrollerEvents = {"ValueChanged", "GotFocus", "LostFocus", "MouseDown", "MouseDrag", "MouseUp"};
  c.scrollBar = NewClass("ScrollBar", views.rectControl, scrollerEvents, controlSize + sizeof(ScrollerFields));
  c.scrollBar->destructor = scrollBarDestructor;
  SetHandler(c.scrollBar, "CreatePane", KIND_FN(ScrollBarCreatePane));
  c.slider = NewClass("Slider", views.rectControl, scrollerEvents, controlSize + sizeof(ScrollerFields));
  // Shares the scroll bar's destructor, as both kinds keep the same ScrollerFields.
  c.slider->destructor = scrollBarDestructor;
  SetHandler(c.slider, "CreatePane", KIND_FN(SliderCreatePane));
  c.logScrollBar = LoggingScroller("LogScrollBar", c.scrollBar);
  c.logSlider = LoggingScroller("LogSlider", c.slider);
  c.progressBar = NewClass("ProgressBar", views.rectControl, {"MouseDown", "MouseDrag", "MouseUp"},
                           controlSize + sizeof(ProgressBarFields));
  SetHandler(c.progressBar, "CreatePane", KIND_FN(ProgressBarCreatePane));
  c.logProgressBar = LoggingMouse("LogProgressBar", c.progressBar);
  c.label = NewClass("Label", views.rectControl, {"AcceleratorKey", "MouseDown", "MouseDrag", "MouseUp"},
                     controlSize + sizeof(LabelFields));
  c.label->destructor = StaticTextDestructor;
  SetHandler(c.label, "CreatePane", KIND_FN(StaticTextCreatePane));
  c.logLabel = LoggingMouse("LogLabel", c.label);
  SetHandler(c.logLabel, "AcceleratorKey", KIND_FN(OnAcceleratorKey));
  auto popupEvents = {"Change", "MouseDown", "MouseUp", "GotFocus", "LostFocus"};
  c.popupMenu = NewClass("PopupMenu", views.rectControl, popupEvents, controlSize + sizeof(PopupMenuFields));
  c.popupMenu->destructor = popupMenuDestructor;
  SetHandler(c.popupMenu, "CreatePane", KIND_FN(PopupMenuCreatePane));
  // Derives from PopupMenu and adds events but no fields, so the size stays the same; CreatePane
  // is replaced to make a combo box pane instead.
  c.comboBox = NewClass("ComboBox", c.popupMenu, {"TextChanged", "KeyDown"}, c.popupMenu->size);
  SetHandler(c.comboBox, "CreatePane", KIND_FN(ComboBoxCreatePane));
  c.logPopupMenu = LoggingMouse("LogPopupMenu", c.popupMenu);
  c.logComboBox = LoggingMouse("LogComboBox", c.comboBox);
  // These three events are declared by PopupMenu, so both subclasses have them.
  for (RuntimeClass* cls : {c.logPopupMenu, c.logComboBox}) {
    SetHandler(cls, "Change", KIND_FN(OnChange));
    SetHandler(cls, "GotFocus", KIND_FN(OnGotFocus));
    SetHandler(cls, "LostFocus", KIND_FN(OnLostFocus));
  }
  SetHandler(c.logComboBox, "TextChanged", KIND_FN(OnTextChanged));
  SetHandler(c.logComboBox, "KeyDown", KIND_FN(OnKeyDown));
  return c;
}

#undef KIND_FN

}  // namespace

const KindClasses& TheKindClasses() {
  static KindClasses classes = MakeKindClasses();
  return classes;
}

KindHooks& Kinds() { return gHooks; }

// Empties the log, removes the callbacks and sets both answers back to false.
void ResetKinds() { gHooks = KindHooks(); }

std::string KindLogText() {
  std::string text;
  for (const std::string& line : gHooks.log) text += line + "\n";
  return text;
}

// Reads the name from the control's own fields, so it works before a pane exists. The button log
// uses it too.
std::string NameOf(RuntimeObject* control) {
  MORVstring name(ControlFieldsOf(control)->name);
  return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
}

// The classes must exist before the window is made. Pending bounds are then applied and queued
// messages delivered, so that a test starts from a settled window.
KindWindow::KindWindow(const char* title, int32_t width, int32_t height) {
  TheKindClasses();
  EnsureScreenClass();
  window_ = NewTestWindow(title, 100, 100, width, height);
  ApplyAllPendingBounds();
  DeliverQueued();
}

KindWindow::~KindWindow() {
  // The window is closed while the fixture's reference still keeps it alive; the unlock then gives
  // that reference up. Delivery comes last, to clear what closing queued.
  RuntimeCloseWindow(window_);
  RuntimeUnlockObject(window_);
  DeliverQueued();
}

HWND KindWindow::Handle() const { return static_cast<HWND>(WindowToWindowPtr(window_)); }

RuntimeObject* KindWindow::Add(RuntimeClass* cls, const char* name, int32_t left, int32_t top, int32_t width,
                               int32_t height, const std::function<void(RuntimeObject*)>& before) {
  RuntimeObject* control = NewTestControl(cls, name, left, top, width, height);
  // The last chance to set properties that the pane should find when it is made, since
  // WindowAddControl makes it.
  if (before) before(control);
  WindowAddControl(window_, Text(name).Record(), control);
  // Gives up the reference from creation, leaving the window's. The returned pointer is therefore
  // borrowed: valid while the window keeps the control, and not to be unlocked by the test.
  RuntimeUnlockObject(control);
  DeliverQueued();
  return control;
}

HWND NativeOf(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? pane->GetNativeHandle() : nullptr;
}

TestPicture::TestPicture(int32_t width, int32_t height) : width_(width), height_(height) {
  TheKindClasses();
  picture_ = newPicture(width, height, 32);
  graphics_ = pictureGraphicsGetter(picture_);
  // The colour must be set before the fill, which paints the whole picture so that any pixel still
  // equal to kBackground was not drawn on.
  graphicsForeColorSetter(graphics_, kBackground);
  RuntimeGraphicsFillRect(graphics_, 0, 0, width, height);
}

// Releases in the reverse order of the constructor, the graphics before the picture it came from.
TestPicture::~TestPicture() {
  RuntimeUnlockObject(graphics_);
  RuntimeUnlockObject(picture_);
}

// Borrowed from the graphics object, so it must not be used after this TestPicture is gone.
GraphicsPort* TestPicture::Port() const { return GraphicsFieldsOf(graphics_)->port; }

COLORREF TestPicture::At(int32_t x, int32_t y) const {
  uint32_t rgb = graphicsPixelGetter(graphics_, x, y);
  // The getter gives 0xRRGGBB and COLORREF holds red in the low byte, so 0x123456 comes back as
  // 0x563412.
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

PixelImage TestPicture::Image() const {
  PixelImage image;
  image.width = width_;
  image.height = height_;
  // Rows go top to bottom, so pixel (x, y) is at y * width + x: in a picture 4 wide, (1, 2) is at
  // 9. Values stay 0xRRGGBB, unlike those of At.
  for (int32_t y = 0; y < height_; ++y)
    for (int32_t x = 0; x < width_; ++x) image.pixels.push_back(graphicsPixelGetter(graphics_, x, y));
  return image;
}
