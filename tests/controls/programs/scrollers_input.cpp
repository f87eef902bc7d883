// A scroll bar and a slider driven by real clicks and drags that the program
// sends itself: the bar's right arrow, its track, the slider's channel, and
// two drags of the bar's thumb, without and with LiveScroll; then the wheel
// over a vertical bar, taken by its MouseWheel and then left to move it, over
// a vertical slider and, across it, over the first bar. Each ValueChanged and
// MouseWheel prints a line (ValueChanged during drags without its values);
// the program ends after its steps (or after 20 seconds). Wine sends the
// horizontal wheel to the window under the pointer, whose default procedure
// drops it, so only the vertical wheel is turned.
#include "SentInput.h"
#include "qvclasskit.h"

extern "C" {
int32_t scrollerPropGetter(RuntimeObject* control, int32_t index);
void scrollerPropSetter(RuntimeObject* control, int32_t index, int32_t value);
void ScrollerLiveScrollSetter(RuntimeObject* control, int32_t unread, uint8_t value);
void* WindowToWindowPtr(RuntimeObject* window);
}

namespace {

constexpr int32_t kMinimum = 0, kValue = 1, kMaximum = 2, kLineStep = 3, kPageStep = 4;

RuntimeClass* gScrollWindow;
RuntimeClass* gBarClass;
RuntimeClass* gSliderClass;
RuntimeClass* gTallClass;
RuntimeClass* gUprightClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gBar;
RuntimeObject* gSlider;
RuntimeObject* gTall;
RuntimeObject* gUpright;
RuntimeObject* gTimer;
int32_t gStep;
bool gDragging;  // values of drags depend on the bar's pixels: leave them out
bool gTakeWheel;

// A mouse event at a point of the window's content.
sent::Input MouseAt(int32_t x, int32_t y, uint32_t flags) {
  return sent::MouseAt(sent::ToScreen(WindowToWindowPtr(gWindow), x, y), flags);
}

void ClickAt(int32_t x, int32_t y) { sent::ClickAbsolute(sent::ToScreen(WindowToWindowPtr(gWindow), x, y)); }

// A drag in two steps, so that the moves do not merge: press at x and move
// 30 pixels right; then move 30 more and release there.
void StartDrag(int32_t x, int32_t y) {
  sent::Input inputs[2] = {MouseAt(x, y, sent::kLeftDown), MouseAt(x + 30, y, 0)};
  sent::Send(inputs);
}

void EndDrag(int32_t x, int32_t y) {
  sent::Input inputs[2] = {MouseAt(x + 60, y, 0), MouseAt(x + 60, y, sent::kLeftUp)};
  sent::Send(inputs);
}

void LogChange(RuntimeObject* control, const char* name, int32_t previous) {
  char line[64];
  uint32_t at = 0;
  for (const char* c = name; *c; ++c) line[at++] = *c;
  for (const char* c = " ValueChanged"; *c; ++c) line[at++] = *c;
  line[at] = 0;
  if (gDragging) return qvkit::Log(line);
  qvkit::LogNumber(line, previous);
  qvkit::LogNumber("  now", scrollerPropGetter(control, kValue));
}

void BarChanged(RuntimeObject* bar, int32_t previous) { LogChange(bar, "Bar", previous); }
void SliderChanged(RuntimeObject* slider, int32_t previous) { LogChange(slider, "Slider", previous); }
void TallChanged(RuntimeObject* bar, int32_t previous) { LogChange(bar, "Tall", previous); }
void UprightChanged(RuntimeObject* slider, int32_t previous) { LogChange(slider, "Upright", previous); }

uint8_t TallWheel(RuntimeObject*, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  qvkit::LogNumber("Tall MouseWheel x", x);
  qvkit::LogNumber("  y", y);
  qvkit::LogNumber("  deltaX", deltaX);
  qvkit::LogNumber("  deltaY", deltaY);
  return gTakeWheel;
}

void WheelAt(int32_t x, int32_t y) {
  sent::PointAt(sent::ToScreen(WindowToWindowPtr(gWindow), x, y));
  sent::TurnWheel(-1);
}

// The bar lies at (10, 10), 200 by 17; its thumb starts at the left arrow's
// end at value 0.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 2: qvkit::Log("right arrow"); ClickAt(202, 18); break;
    case 3: qvkit::Log("track"); ClickAt(150, 18); break;
    case 4: qvkit::Log("slider channel"); ClickAt(180, 75); break;
    case 5:
      scrollerPropSetter(gBar, kValue, 0);
      qvkit::Log("drag");
      gDragging = true;
      StartDrag(31, 18);
      break;
    case 6: EndDrag(31, 18); break;
    case 7:
      gDragging = false;
      scrollerPropSetter(gBar, kValue, 0);
      ScrollerLiveScrollSetter(gBar, 0, 1);
      qvkit::Log("live drag");
      gDragging = true;
      StartDrag(31, 18);
      break;
    case 8: EndDrag(31, 18); break;
    case 9:
      gDragging = false;
      gTakeWheel = true;
      qvkit::Log("wheel taken");
      WheelAt(258, 80);
      break;
    case 10:
      gTakeWheel = false;
      qvkit::Log("wheel left");
      WheelAt(258, 80);
      break;
    case 11: qvkit::Log("slider wheel"); WheelAt(230, 100); break;
    case 12:
      qvkit::Log("wheel across the first bar");
      WheelAt(100, 18);
      break;
    case 14:
    case 80: QV_ApplicationQuit(0); break;
  }
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 120, 120, 300, 200);
  WindowVisibleSetter(window, 0, 1);
}

// The shape decides a slider's orientation.
RuntimeObject* AddScroller(RuntimeObject* window, RuntimeClass* cls, const char* name, sent::Point topLeft,
                           sent::Point size, int32_t maximum, int32_t page) {
  RuntimeObject* control = qvkit::NewControl(cls, topLeft.x, topLeft.y, size.x, size.y);
  scrollerPropSetter(control, kMinimum, 0);
  scrollerPropSetter(control, kMaximum, maximum);
  scrollerPropSetter(control, kLineStep, 1);
  scrollerPropSetter(control, kPageStep, page);
  qvkit::WithString(name, [&](QVStringRecord* text) { WindowAddControl(window, text, control); });
  return control;
}

void CreateControls(RuntimeObject* window) {
  gBar = AddScroller(window, gBarClass, "Bar", {10, 10}, {200, 17}, 100, 10);
  gSlider = AddScroller(window, gSliderClass, "Slider", {10, 60}, {200, 30}, 10, 1);
  gTall = qvkit::NewControl(gTallClass, 250, 10, 17, 150);
  scrollerPropSetter(gTall, kMaximum, 100);
  scrollerPropSetter(gTall, kLineStep, 2);
  qvkit::WithString("Tall", [&](QVStringRecord* text) { WindowAddControl(window, text, gTall); });
  gUpright = AddScroller(window, gUprightClass, "Upright", {215, 40}, {30, 140}, 10, 1);
}

void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gScrollWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gBar);
  RuntimeUnlockObject(gSlider);
  RuntimeUnlockObject(gTall);
  RuntimeUnlockObject(gUpright);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kBarHandlers[] = {QVKIT_ON("ValueChanged", BarChanged)};
const qvkit::Handler kSliderHandlers[] = {QVKIT_ON("ValueChanged", SliderChanged)};
const qvkit::Handler kUprightHandlers[] = {QVKIT_ON("ValueChanged", UprightChanged)};
const qvkit::Handler kTallHandlers[] = {QVKIT_ON("ValueChanged", TallChanged), QVKIT_ON("MouseWheel", TallWheel)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gScrollWindow = qvkit::MakeSubclass({"ScrollWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gBarClass = qvkit::MakeSubclass({"Bar", "ScrollBar", kBarHandlers, 1, 0, nullptr});
  gSliderClass = qvkit::MakeSubclass({"Slide", "Slider", kSliderHandlers, 1, 0, nullptr});
  gTallClass = qvkit::MakeSubclass({"Tall", "ScrollBar", kTallHandlers, 2, 0, nullptr});
  gUprightClass = qvkit::MakeSubclass({"Upright", "Slider", kUprightHandlers, 1, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
