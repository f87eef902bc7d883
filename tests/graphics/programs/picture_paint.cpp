// A canvas whose Paint draws through its Graphics what a program draws
// most: a picture with a mask, shapes, a line, text and a clip. The first
// Paint prints what it learned of the Graphics; the program ends a while
// after it, so that the test can read the canvas from the screen.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
void graphicsTextFontSetter(RuntimeObject* graphics, int32_t unread, QVStringRecord* name);
void graphicsTextSizeSetter(RuntimeObject* graphics, int32_t unread, float size);
void RuntimeGraphicsDrawRect(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
void RuntimeGraphicsFillOval(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
void RuntimeGraphicsDrawLine(RuntimeObject* graphics, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void RuntimeGraphicsDrawString(RuntimeObject* graphics, QVStringRecord* text, int32_t x, int32_t y, int32_t wrap);
void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x, int32_t y,
                                int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
                                int32_t sourceWidth, int32_t sourceHeight);
RuntimeObject* RuntimeGraphicsClip(RuntimeObject* graphics, int32_t x, int32_t y, int32_t width, int32_t height);
int32_t graphicsWidthGetter(RuntimeObject* graphics);
int32_t graphicsHeightGetter(RuntimeObject* graphics);
RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
}

namespace {

RuntimeClass* gPaintWindow;
RuntimeClass* gBoardClass;
RuntimeClass* gQuitTimer;
RuntimeObject* gWindow;
RuntimeObject* gBoard;
RuntimeObject* gPicture;
RuntimeObject* gTimer;
bool gPainted;

void Fill(RuntimeObject* graphics, uint32_t color, int32_t x, int32_t y, int32_t width, int32_t height) {
  graphicsForeColorSetter(graphics, color);
  RuntimeGraphicsFillRect(graphics, x, y, width, height);
}

// 40 x 40 red whose mask leaves its left half transparent.
RuntimeObject* MaskedPicture() {
  RuntimeObject* picture = newPicture(40, 40, 24);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  Fill(g, 0x00E02020, 0, 0, 40, 40);
  RuntimeUnlockObject(g);
  RuntimeObject* mask = pictureMaskGetter(picture, true);
  g = pictureGraphicsGetter(mask);
  Fill(g, 0x00FFFFFF, 0, 0, 20, 40);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(mask);
  return picture;
}

void DrawText(RuntimeObject* g) {
  QVStringRecord* face = StringFromCString("Arial");
  graphicsTextFontSetter(g, 0, face);
  RuntimeUnlockString(face);
  graphicsTextSizeSetter(g, 0, 14.0f);
  graphicsForeColorSetter(g, 0x00000000);
  QVStringRecord* text = StringFromCString("Pictures");
  RuntimeGraphicsDrawString(g, text, 10, 100, 0);
  RuntimeUnlockString(text);
}

void BoardPaint(RuntimeObject*, RuntimeObject* g, RuntimeObject*) {
  Fill(g, 0x00FFFFFF, 0, 0, 200, 120);
  RuntimeGraphicsDrawPicture(g, gPicture, 10, 10, -10000, -10000, 0, 0, -10000, -10000);
  graphicsForeColorSetter(g, 0x000000FF);
  RuntimeGraphicsFillOval(g, 60, 10, 40, 30);
  graphicsForeColorSetter(g, 0x00008000);
  RuntimeGraphicsDrawRect(g, 110, 10, 40, 30);
  graphicsForeColorSetter(g, 0x00000000);
  RuntimeGraphicsDrawLine(g, 10, 60, 190, 60);
  DrawText(g);
  RuntimeObject* clip = RuntimeGraphicsClip(g, 150, 70, 30, 30);
  Fill(clip, 0x00FF00FF, -10, -10, 100, 100);
  if (!gPainted) {
    qvkit::Log("Paint");
    qvkit::LogNumber("canvas width", graphicsWidthGetter(g));
    qvkit::LogNumber("clip width", graphicsWidthGetter(clip));
    qvkit::LogNumber("clip height", graphicsHeightGetter(clip));
    gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 2500);
  }
  gPainted = true;
  RuntimeUnlockObject(clip);
}

void Quit(RuntimeObject*) { QV_ApplicationQuit(0); }

void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("Pictures");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 150, 150, 260, 160);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gBoard = qvkit::NewControl(gBoardClass, 10, 10, 200, 120);
  QVStringRecord* name = StringFromCString("Board");
  WindowAddControl(window, name, gBoard);
  RuntimeUnlockString(name);
}

void Open(RuntimeObject*) {
  gPicture = MaskedPicture();
  gWindow = qvkit::OpenWindow(gPaintWindow);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gBoard);
  RuntimeUnlockObject(gWindow);
  RuntimeUnlockObject(gPicture);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kBoardHandlers[] = {QVKIT_ON("Paint", BoardPaint)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Quit)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gPaintWindow = qvkit::MakeSubclass({"PaintWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gBoardClass = qvkit::MakeSubclass({"Board", "Canvas", kBoardHandlers, 1, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
