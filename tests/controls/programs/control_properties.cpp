// The common control properties as a program uses them, one line each: a new
// control's indices, the panel index stored 1-based, a parent on another
// window refused, mass-property records set and stopped, Left and Top inside
// a ContainerControl, DrawInto of a hidden control, and the ContainerControl
// accessors with and without a host. The program ends after its checks.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* MORVBuildString(const void* bytes, uint32_t length);
int32_t ControlIndexGetter(RuntimeObject* control);
int32_t ControlTabIndexGetter(RuntimeObject* control);
void ControlTabIndexSetter(RuntimeObject* control, int32_t unread, int32_t index);
int32_t ControlPanelIndexGetter(RuntimeObject* control);
void ControlPanelIndexSetter(RuntimeObject* control, int32_t unread, int32_t index);
int32_t ControlTabPanelIndexGetter(RuntimeObject* control);
void ControlTabPanelIndexSetter(RuntimeObject* control, int32_t unread, int32_t index);
uint8_t ControlVisibleGetter(RuntimeObject* control);
uint8_t controlEnabledGetter(RuntimeObject* control);
int32_t ctlPosGetter(RuntimeObject* control, int32_t selector);
void ControlParentSetter(RuntimeObject* control, int32_t unread, RuntimeObject* parent);
RuntimeObject* ControlParentGetter(RuntimeObject* control);
void RuntimeMassPropertySetter(RuntimeObject* object, QVStringRecord* data);
void RuntimeControlDrawInto(RuntimeObject* control, RuntimeObject* graphics, int32_t x, int32_t y);
int32_t RuntimeControlDefaultHeight(RuntimeObject* control);
void EmbedWithin(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top, int32_t width,
                 int32_t height);
int32_t eWindowTabIndexGetter(RuntimeObject* window);
void eWindowTabIndexSetter(RuntimeObject* window, int32_t selector, int32_t index);
uint8_t eWindowEnabledGetter(RuntimeObject* window);
uint8_t eWindowTransparentGetter(RuntimeObject* window);
void eWindowDoubleBufferSetter(RuntimeObject* window, uint8_t value);
uint8_t eWindowDoubleBufferGetter(RuntimeObject* window);
RuntimeObject* eWindowControlGetter(RuntimeObject* window);
RuntimeObject* eWindowContainingWindowGettter(RuntimeObject* window);
int32_t eWindowIntPassThroughGetter(RuntimeObject* window, int32_t position);
uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y);
}

namespace {

RuntimeClass* gPropsWindow;
RuntimeClass* gOtherWindow;
RuntimeClass* gPanel;
RuntimeClass* gPlainCanvas;
// Set by PanelControls when a panel creates its controls, so it may be read only after that.
RuntimeObject* gInside;  // the canvas of the ContainerControl

// The text is cut at 50 characters so that the answer fits: 50 plus the 5 of ": yes" plus the
// closing zero is 56 of the 64 bytes.
void LogYesNo(const char* text, bool value) {
  char line[64];
  uint32_t at = 0;
  for (; *text && at < 50; ++text) line[at++] = *text;
  const char* answer = value ? ": yes" : ": no";
  for (; *answer; ++answer) line[at++] = *answer;
  line[at] = 0;
  qvkit::Log(line);
}

void AddControl(RuntimeObject* window, const char* name, RuntimeObject* control) {
  QVStringRecord* text = StringFromCString(name);
  WindowAddControl(window, text, control);
  RuntimeUnlockString(text);
}

// The length is passed separately because the records hold zero bytes, at which a C string would
// end. It has to be counted by hand for each literal.
void MassInput(RuntimeObject* control, const char* bytes, uint32_t length) {
  QVStringRecord* data = MORVBuildString(bytes, length);
  RuntimeMassPropertySetter(control, data);
  RuntimeUnlockString(data);
}

// Works on a control that is never added to a window, so the numbers are those a control has from
// its creation alone. It is released at the end, as nothing else holds it.
void NewControlIndices() {
  RuntimeObject* control = qvkit::NewControl(gPlainCanvas, 0, 0, 10, 10);
  qvkit::LogNumber("new Index", ControlIndexGetter(control));
  qvkit::LogNumber("new TabIndex", ControlTabIndexGetter(control));
  qvkit::LogNumber("new PanelIndex", ControlPanelIndexGetter(control));
  // Written through one pair of accessors and read through the other, so the line shows the number
  // as stored: PanelIndex counts from 0, the stored index from 1.
  ControlPanelIndexSetter(control, 0, 0);
  qvkit::LogNumber("PanelIndex 0 stores", ControlTabPanelIndexGetter(control));
  ControlTabPanelIndexSetter(control, 0, 1);
  qvkit::LogNumber("TabPanelIndex 1 stores", ControlTabPanelIndexGetter(control));
  // Open prints the same height for a canvas in an open window; the two lines are meant to be
  // compared.
  qvkit::LogNumber("DefaultHeight without pane", RuntimeControlDefaultHeight(control));
  RuntimeUnlockObject(control);
}

void MassProperties(RuntimeObject* canvas) {
  // Nine bytes: the seven letters of the name, a space and one value byte. The next call differs
  // in the value byte alone, so the canvas is visible again for the checks that follow.
  MassInput(canvas, "Visible \x00", 9);
  LogYesNo("Visible after 0", ControlVisibleGetter(canvas));
  MassInput(canvas, "Visible \x01", 9);
  LogYesNo("Visible after 1", ControlVisibleGetter(canvas));
  MassInput(canvas, "TabIndex\0\0\0\0\x07Nope \x01Enabled \x00", 27);
  qvkit::LogNumber("TabIndex before the unknown name", ControlTabIndexGetter(canvas));
  LogYesNo("Enabled after the unknown name", controlEnabledGetter(canvas));
  MassInput(canvas, "Window \x01Enabled \x00", 17);
  LogYesNo("Enabled after the read-only name", controlEnabledGetter(canvas));
  // Eleven bytes: the eight letters of the name, a space and only two bytes of value, fewer than
  // an int32_t has. The line after it shows what index the canvas is left with.
  MassInput(canvas, "TabIndex \0\0", 11);
  qvkit::LogNumber("TabIndex after a cut record", ControlTabIndexGetter(canvas));
}

void ContainerAccessors(RuntimeObject* window) {
  // Created but neither opened nor embedded, so it has no host control and the accessors have
  // nothing to pass the question on to.
  RuntimeObject* loose = RuntimeNewObject(gPanel);
  qvkit::LogNumber("no host: TabIndex", eWindowTabIndexGetter(loose));
  LogYesNo("no host: Enabled", eWindowEnabledGetter(loose));
  LogYesNo("no host: Transparent", eWindowTransparentGetter(loose));
  LogYesNo("no host: Control is nil", !eWindowControlGetter(loose));
  RuntimeUnlockObject(loose);

  RuntimeObject* panel = qvkit::OpenWindow(gPanel);
  EmbedWithin(panel, window, 40, 30, -1, -1);
  // The canvas was made at (5, 6) in the panel and the panel is embedded at (40, 30), so these two
  // lines tell positions counted from the panel, 5 and 6, from positions counted from the window,
  // 45 and 36.
  qvkit::LogNumber("inside Left", ctlPosGetter(gInside, 0));
  qvkit::LogNumber("inside Top", ctlPosGetter(gInside, 1));
  // The getter's result is a reference that has to be given back, as is the containing window
  // below; both are released at the end.
  RuntimeObject* host = eWindowControlGetter(panel);
  qvkit::LogNumber("host Left", ctlPosGetter(host, 0));
  qvkit::LogNumber("host Top", ctlPosGetter(host, 1));
  // Set through the panel but read from the host control itself, which shows that the panel passes
  // the value on instead of keeping its own.
  eWindowTabIndexSetter(panel, 0, 3);
  qvkit::LogNumber("host TabIndex", ControlTabIndexGetter(host));
  eWindowDoubleBufferSetter(panel, 1);
  LogYesNo("host DoubleBuffer", eWindowDoubleBufferGetter(panel));
  RuntimeObject* containing = eWindowContainingWindowGettter(panel);
  LogYesNo("containing window is the window", containing == window);
  qvkit::LogNumber("host TabIndex by position", eWindowIntPassThroughGetter(panel, 84));
  // This position is 15 below the largest int32_t, far beyond the fields of a control object.
  qvkit::LogNumber("a position past the host", eWindowIntPassThroughGetter(panel, 0x7FFFFFF0));
  RuntimeUnlockObject(containing);
  RuntimeUnlockObject(host);
}

// Tries to make a control of another window the parent of the canvas. The canvas was created at
// Left 10, so 10 afterwards means that the refused call did not move it.
void ForeignParent(RuntimeObject* canvas) {
  RuntimeObject* other = qvkit::OpenWindow(gOtherWindow);
  RuntimeObject* foreign = qvkit::NewControl(gPlainCanvas, 5, 5, 20, 20);
  AddControl(other, "Foreign", foreign);
  ControlParentSetter(canvas, 0, foreign);
  RuntimeObject* parent = ControlParentGetter(canvas);
  LogYesNo("parent after the refusal is nil", !parent);
  qvkit::LogNumber("Left after the refusal", ctlPosGetter(canvas, 0));
  RuntimeUnlockObject(parent);
  // The other window is still open here and holds the control; the window is closed before its own
  // reference is dropped.
  RuntimeUnlockObject(foreign);
  RuntimeCloseWindow(other);
  RuntimeUnlockObject(other);
}

// Fills a picture with one colour and draws the hidden canvas into it at (5, 5). The pixel at (10,
// 10) lies inside the area the canvas would cover, so if it still reads 0x102030, or 1056816,
// nothing was drawn there.
void HiddenDrawInto(RuntimeObject* canvas) {
  RuntimeObject* picture = newPicture(40, 40, 32);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, 0x00102030);
  RuntimeGraphicsFillRect(g, 0, 0, 40, 40);
  ControlVisibleSetter(canvas, 0, 0);
  RuntimeControlDrawInto(canvas, g, 5, 5);
  qvkit::LogNumber("hidden DrawInto leaves the pixel", static_cast<int32_t>(graphicsPixelGetter(g, 10, 10)));
  // The canvas lies at (10, 20); reading (5, 5) here would mean that the drawing position had been
  // left behind as its own.
  qvkit::LogNumber("Left after DrawInto", ctlPosGetter(canvas, 0));
  qvkit::LogNumber("Top after DrawInto", ctlPosGetter(canvas, 1));
  ControlVisibleSetter(canvas, 0, 1);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

// Filled by CreateControls while Open opens the window, and used by the checks right after that.
RuntimeObject* gCanvas;

void CreateControls(RuntimeObject* window) {
  gCanvas = qvkit::NewControl(gPlainCanvas, 10, 20, 100, 50);
  AddControl(window, "Canvas1", gCanvas);
}

void PanelControls(RuntimeObject* panel) {
  gInside = qvkit::NewControl(gPlainCanvas, 5, 6, 30, 20);
  AddControl(panel, "Inside", gInside);
}

void Layout(RuntimeObject* window) {
  WindowMove(window, 80, 80, 300, 200);
  WindowVisibleSetter(window, 0, 1);
}

void PanelLayout(RuntimeObject* panel) { WindowMove(panel, 0, 0, 80, 60); }

// Prints the class name of an exception that no check expected, so that it shows in the output;
// the answer true marks it as handled.
bool UnhandledException(RuntimeObject*, RuntimeObject* exception) {
  qvkit::Log(exception->classPtr->name);
  return true;
}

// The order matters: the window has to be open before gCanvas is used, and the checks share that
// canvas, so each one starts from what the one before left.
void Open(RuntimeObject*) {
  NewControlIndices();
  RuntimeObject* window = qvkit::OpenWindow(gPropsWindow);
  qvkit::LogNumber("DefaultHeight with pane", RuntimeControlDefaultHeight(gCanvas));
  MassProperties(gCanvas);
  ForeignParent(gCanvas);
  HiddenDrawInto(gCanvas);
  ContainerAccessors(window);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
// No CreateControls here: with it, opening the other window in ForeignParent would replace gCanvas
// in the middle of the checks.
const qvkit::Handler kOtherHandlers[] = {QVKIT_ON("Layout", Layout)};
const qvkit::Handler kPanelHandlers[] = {QVKIT_ON("Layout", PanelLayout), QVKIT_ON("CreateControls", PanelControls)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("UnhandledException", UnhandledException)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gPropsWindow = qvkit::MakeSubclass({"PropsWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gOtherWindow = qvkit::MakeSubclass({"OtherWindow", "Window", kOtherHandlers, 1, 0, nullptr});
  gPanel = qvkit::MakeSubclass({"Panel", "ContainerControl", kPanelHandlers, 2, 0, nullptr});
  gPlainCanvas = qvkit::MakeSubclass({"PlainCanvas", "Canvas", nullptr, 0, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
