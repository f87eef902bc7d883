// With UseGDIPlus on, a canvas whose Paint draws shapes (a rectangle with a
// thick border, a turned oval and a turned text), a vector picture of a round
// rectangle, a translucent rectangle over text and an alpha picture. The
// first Paint logs what it learned; the program ends a while after it, so
// that the test can read the canvas from the screen.
#include "qvclasskit.h"

extern "C" {
// These are C linkage names, which carry no parameter types: a declaration here that differs from
// the definition still links and then passes its arguments wrongly. Note that the text size is a
// float for a graphics and a double for a shape.
QVStringRecord* StringFromCString(const char* text);
void ApplicationUseGDIPlusSetter(RuntimeObject* app, uint8_t value);
// The second parameter of this and the setters below is 0 in every call here.
void graphicsTextFontSetter(RuntimeObject* graphics, int32_t unread, QVStringRecord* name);
void graphicsTextSizeSetter(RuntimeObject* graphics, int32_t unread, float size);
void RuntimeGraphicsDrawString(RuntimeObject* graphics, QVStringRecord* text, int32_t x, int32_t y, int32_t wrap);
void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x, int32_t y,
                                int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
                                int32_t sourceWidth, int32_t sourceHeight);
void RuntimeGraphicsDrawObject(RuntimeObject* graphics, RuntimeObject* object);
void RuntimeGraphicsDrawObjectXY(RuntimeObject* graphics, RuntimeObject* object, int32_t x, int32_t y);
void PictureCreateWithAlpha(RuntimeObject* picture, int32_t width, int32_t height);
bool PictureHasAlphaChannel(RuntimeObject* picture);
// Callers here unlock the returned group when they are done with it, in VectorPicture as in
// BoardPaint.
RuntimeObject* pictureGroup2DGetter(RuntimeObject* picture);
void Group2DAppend(RuntimeObject* group, RuntimeObject* item);
int32_t Group2DCount(RuntimeObject* group);
void Object2DXSetter(RuntimeObject* shape, int32_t unread, double value);
void Object2DYSetter(RuntimeObject* shape, int32_t unread, double value);
void Object2DRotationSetter(RuntimeObject* shape, int32_t unread, double value);
void Object2DFillColorSetter(RuntimeObject* shape, int32_t unread, uint32_t value);
void Object2DBorderSetter(RuntimeObject* shape, int32_t unread, double value);
void Object2DBorderWidthSetter(RuntimeObject* shape, int32_t unread, double value);
void Object2DBorderColorSetter(RuntimeObject* shape, int32_t unread, uint32_t value);
void RectShapeWidthSetter(RuntimeObject* shape, int32_t unread, double value);
void RectShapeHeightSetter(RuntimeObject* shape, int32_t unread, double value);
void StringShapeTextSetter(RuntimeObject* shape, int32_t unread, QVStringRecord* value);
void StringShapeTextFontSetter(RuntimeObject* shape, int32_t unread, QVStringRecord* value);
void StringShapeTextSizeSetter(RuntimeObject* shape, int32_t unread, double value);
}

namespace {

RuntimeClass* gPaintWindow;
RuntimeClass* gBoardClass;
RuntimeClass* gQuitTimer;
RuntimeObject* gWindow;
RuntimeObject* gBoard;
RuntimeObject* gTimer;
RuntimeObject* gRect;
RuntimeObject* gOval;
RuntimeObject* gText;
RuntimeObject* gVector;
RuntimeObject* gAlpha;
// Set at the end of the first Paint. Later Paints still draw everything but neither log nor start
// a second timer.
bool gPainted;

// The colour's top byte is transparency, not alpha: 0x00RRGGBB is opaque and 0x80RRGGBB about half
// see-through. The fore colour stays set on the graphics afterwards.
void Fill(RuntimeObject* graphics, uint32_t color, int32_t x, int32_t y, int32_t width, int32_t height) {
  graphicsForeColorSetter(graphics, color);
  RuntimeGraphicsFillRect(graphics, x, y, width, height);
}

// Returns a shape whose reference belongs to the caller, which either keeps it in a global until
// Close or unlocks it after handing the shape to a group. The class has to accept the width and
// height setters, so TurnedText builds its StringShape by itself.
RuntimeObject* NewShape(const char* className, double x, double y, double width, double height, uint32_t fill) {
  RuntimeObject* shape = RuntimeNewObject(qvkit::KitClass(className));
  Object2DXSetter(shape, 0, x);
  Object2DYSetter(shape, 0, y);
  RectShapeWidthSetter(shape, 0, width);
  RectShapeHeightSetter(shape, 0, height);
  Object2DFillColorSetter(shape, 0, fill);
  return shape;
}

RuntimeObject* TurnedText() {
  RuntimeObject* text = RuntimeNewObject(qvkit::KitClass("StringShape"));
  qvkit::WithString("Turned", [&](QVStringRecord* s) { StringShapeTextSetter(text, 0, s); });
  qvkit::WithString("Arial", [&](QVStringRecord* s) { StringShapeTextFontSetter(text, 0, s); });
  StringShapeTextSizeSetter(text, 0, 14);
  Object2DFillColorSetter(text, 0, 0x00800080);
  Object2DXSetter(text, 0, 220);
  Object2DYSetter(text, 0, 40);
  // The sign is opposite to the oval's 0.6, so the drawing holds one shape turned each way.
  Object2DRotationSetter(text, 0, -0.5);
  return text;
}

// A 60 x 40 vector picture holding a green round rectangle.
RuntimeObject* VectorPicture() {
  RuntimeObject* picture = newPicture(60, 40, 0);
  RuntimeObject* group = pictureGroup2DGetter(picture);
  // The point 30, 20 is the middle of the 60 x 40 picture. Centred there, a 56 x 36 shape leaves a
  // margin of 2 on each side: (60 - 56) / 2 and (40 - 36) / 2.
  RuntimeObject* round = NewShape("RoundRectShape", 30, 20, 56, 36, 0x0020A020);
  Group2DAppend(group, round);
  // The group keeps the shape once it is appended, so only the local references to shape and group
  // are dropped; the picture goes to the caller with its own.
  RuntimeUnlockObject(round);
  RuntimeUnlockObject(group);
  return picture;
}

// 40 x 40 with alpha: its top half opaque orange, its bottom half orange at
// half opacity, the rest of it clear.
RuntimeObject* AlphaPicture() {
  RuntimeObject* picture = RuntimeNewObject(qvkit::KitClass("Picture"));
  PictureCreateWithAlpha(picture, 40, 40);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  Fill(g, 0x00FF8000, 0, 0, 40, 20);
  // Only 30 of the 40 columns are filled, so x 30 to 39 of the bottom half stays as
  // PictureCreateWithAlpha left it and shows the clear case beside the translucent one.
  Fill(g, 0x80FF8000, 0, 20, 30, 20);
  RuntimeUnlockObject(g);
  return picture;
}

// Fills the globals that BoardPaint draws and Close unlocks. It runs once, from Open, before the
// window exists, so no Paint can meet an empty global.
void MakeDrawing() {
  gRect = NewShape("RectShape", 40, 40, 50, 40, 0x000000FF);
  Object2DBorderSetter(gRect, 0, 100);
  Object2DBorderWidthSetter(gRect, 0, 4);
  Object2DBorderColorSetter(gRect, 0, 0x00000000);
  gOval = NewShape("OvalShape", 130, 40, 60, 24, 0x00FF0000);
  Object2DRotationSetter(gOval, 0, 0.6);
  gText = TurnedText();
  gVector = VectorPicture();
  gAlpha = AlphaPicture();
}

void DrawTranslucentOverText(RuntimeObject* g) {
  qvkit::WithString("Arial", [&](QVStringRecord* s) { graphicsTextFontSetter(g, 0, s); });
  graphicsTextSizeSetter(g, 0, 14.0f);
  graphicsForeColorSetter(g, 0x00000000);
  qvkit::WithString("Under glass", [&](QVStringRecord* s) { RuntimeGraphicsDrawString(g, s, 90, 110, 0); });
  // The rectangle covers x 85 to 174 and y 95 to 119, around the text that starts at 90, 110. It
  // has to come after the text, because the blending shows only over pixels already there.
  Fill(g, 0x800000FF, 85, 95, 90, 25);
}

void BoardPaint(RuntimeObject*, RuntimeObject* g, RuntimeObject*) {
  // Paints the whole 280 x 140 board white first, so that the translucent and clear parts lie over
  // a known colour on each Paint.
  Fill(g, 0x00FFFFFF, 0, 0, 280, 140);
  RuntimeGraphicsDrawObject(g, gRect);
  RuntimeGraphicsDrawObject(g, gOval);
  RuntimeGraphicsDrawObjectXY(g, gText, 0, 0);
  RuntimeGraphicsDrawPicture(g, gVector, 10, 90, -10000, -10000, 0, 0, -10000, -10000);
  DrawTranslucentOverText(g);
  RuntimeGraphicsDrawPicture(g, gAlpha, 220, 90, -10000, -10000, 0, 0, -10000, -10000);
  // The report and the timer belong to the first Paint alone. A second pass would repeat the log
  // lines and overwrite gTimer, losing the reference that Close unlocks.
  if (!gPainted) {
    RuntimeObject* group = pictureGroup2DGetter(gVector);
    qvkit::Log("Paint");
    qvkit::LogNumber("vector shapes", Group2DCount(group));
    qvkit::LogNumber("alpha channel", PictureHasAlphaChannel(gAlpha));
    RuntimeUnlockObject(group);
    // Started only after all the drawing above is done, so the delay before Quit counts from a
    // finished canvas.
    gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 2500);
  }
  gPainted = true;
}

void Quit(RuntimeObject*) { QV_ApplicationQuit(0); }

void Layout(RuntimeObject* window) {
  qvkit::WithString("Shapes", [&](QVStringRecord* s) { windowTitleSetter(window, 0, s); });
  // The window is 340 x 180, which leaves the 280 x 140 board at 10, 10 wholly visible for a
  // reading from the screen.
  WindowMove(window, 150, 150, 340, 180);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  // The global keeps its reference after the window has taken the control; Close drops it.
  gBoard = qvkit::NewControl(gBoardClass, 10, 10, 280, 140);
  qvkit::WithString("Board", [&](QVStringRecord* s) { WindowAddControl(window, s, gBoard); });
}

void Open(RuntimeObject* app) {
  // Switched on before MakeDrawing, so that the pictures and the graphics that fills gAlpha are
  // made with the setting already in force.
  ApplicationUseGDIPlusSetter(app, 1);
  MakeDrawing();
  gWindow = qvkit::OpenWindow(gPaintWindow);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  // One entry for each global object that holds a reference. An object added to the globals needs
  // an entry here too, while the class globals are not in the list.
  RuntimeObject* held[] = {gTimer, gBoard, gWindow, gRect, gOval, gText, gVector, gAlpha};
  for (RuntimeObject* object : held) RuntimeUnlockObject(object);
}

// The lengths of these four tables are repeated by hand as 2, 1, 1 and 2 in the main function, so
// a handler added here needs its count raised there.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kBoardHandlers[] = {QVKIT_ON("Paint", BoardPaint)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Quit)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first because the three subclasses name Window, Canvas and Timer as
// their bases. The class globals must be filled before RunApplication, since Open opens
// gPaintWindow, CreateControls makes a gBoardClass control and the first Paint starts a
// gQuitTimer.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gPaintWindow = qvkit::MakeSubclass({"PaintWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gBoardClass = qvkit::MakeSubclass({"Board", "Canvas", kBoardHandlers, 1, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
