// A canvas whose Paint draws through its Graphics what a program draws
// most: a picture with a mask, shapes, a line, text, a clip and, on a yellow
// band, masked pictures of every depth (a third transparent, a third grey,
// a third opaque in their mask). The first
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
RuntimeObject* gDepthPictures[6];
RuntimeObject* gTimer;
// Set by the first Paint; later ones draw the same but neither log nor start another timer.
bool gPainted;

// Leaves the graphics' fore colour changed, so code that draws after it must set its own. Colours
// are 0x00RRGGBB.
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
  // Passing true creates the mask, as a new picture has none yet. Only the left 20 of its 40
  // columns are then made white, which means transparent; the rest stays opaque.
  RuntimeObject* mask = pictureMaskGetter(picture, true);
  g = pictureGraphicsGetter(mask);
  Fill(g, 0x00FFFFFF, 0, 0, 20, 40);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(mask);
  // The caller gets the one remaining reference; Close releases it by way of gPicture.
  return picture;
}

// 24 x 20 of a colour the depth stores exactly; its mask is white, grey
// 0x40 and black in thirds from the left.
RuntimeObject* MaskedThirds(int32_t depth, uint32_t color) {
  // The thirds are 8 columns wide: 0 to 7 white, 8 to 15 grey, and 16 to 23 left as the new mask
  // has them, black and so opaque.
  RuntimeObject* picture = newPicture(24, 20, depth);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  Fill(g, color, 0, 0, 24, 20);
  RuntimeUnlockObject(g);
  RuntimeObject* mask = pictureMaskGetter(picture, true);
  g = pictureGraphicsGetter(mask);
  Fill(g, 0x00FFFFFF, 0, 0, 8, 20);
  Fill(g, 0x00404040, 8, 0, 8, 20);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(mask);
  return picture;
}

void MakeDepthPictures() {
  const int32_t depths[6] = {1, 4, 8, 16, 24, 32};
  // Pairs with depths by index. Depth 16 can store 0xFF00FF exactly because its channels are
  // either full or empty; 24 and 32 share a colour, so those two pictures should look the same.
  const uint32_t colors[6] = {0x00000000, 0x00DD0806, 0x00CC6633, 0x00FF00FF, 0x00C86432, 0x00C86432};
  for (int i = 0; i < 6; ++i) gDepthPictures[i] = MaskedThirds(depths[i], colors[i]);
}

// Fills the yellow band first, for the transparent and grey thirds to let through. Pictures 24
// wide start every 30 pixels from x = 10, so the last covers 160 to 183 and fits the 200 of the
// canvas. From y = 125 they end at 145, inside the band's 120 to 150.
void DrawDepthRow(RuntimeObject* g) {
  Fill(g, 0x00FFFF00, 0, 120, 200, 30);
  for (int i = 0; i < 6; ++i)
    RuntimeGraphicsDrawPicture(g, gDepthPictures[i], 10 + 30 * i, 125, -10000, -10000, 0, 0, -10000, -10000);
}

void DrawText(RuntimeObject* g) {
  QVStringRecord* face = StringFromCString("Arial");
  graphicsTextFontSetter(g, 0, face);
  // The font setter has had the name by now, and the string is not used again.
  RuntimeUnlockString(face);
  graphicsTextSizeSetter(g, 0, 14.0f);
  graphicsForeColorSetter(g, 0x00000000);
  QVStringRecord* text = StringFromCString("Pictures");
  RuntimeGraphicsDrawString(g, text, 10, 100, 0);
  RuntimeUnlockString(text);
}

// Redraws the whole canvas each time: white down to y = 120, then the band for the last 30 rows.
// Order matters, because the white fill would wipe out anything drawn before it.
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
  // The clip is a Graphics of its own with its origin at (150, 70). The fill runs from -10 to 90
  // both ways, well past the 30 x 30 area, so any colour outside that square shows that clipping
  // failed.
  RuntimeObject* clip = RuntimeGraphicsClip(g, 150, 70, 30, 30);
  Fill(clip, 0x00FF00FF, -10, -10, 100, 100);
  // Draws through `g`, not `clip`, so the band reaches across the canvas.
  DrawDepthRow(g);
  if (!gPainted) {
    qvkit::Log("Paint");
    qvkit::LogNumber("canvas width", graphicsWidthGetter(g));
    qvkit::LogNumber("clip width", graphicsWidthGetter(clip));
    qvkit::LogNumber("clip height", graphicsHeightGetter(clip));
    // Started from the first Paint rather than from Open, so the 2.5 seconds for reading the
    // screen count from a drawn canvas. A second start would overwrite gTimer and lose the
    // reference it holds.
    gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kSingle, 2500);
  }
  gPainted = true;
  // Each Paint makes its own clip and has to release it, not just the first; the log lines above
  // still need it.
  RuntimeUnlockObject(clip);
}

void Quit(RuntimeObject*) { QV_ApplicationQuit(0); }

void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("Pictures");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 150, 150, 260, 190);
  WindowVisibleSetter(window, 0, 1);
}

// The canvas is 200 x 150, the size BoardPaint draws for. gBoard keeps the reference until Close.
void CreateControls(RuntimeObject* window) {
  gBoard = qvkit::NewControl(gBoardClass, 10, 10, 200, 150);
  QVStringRecord* name = StringFromCString("Board");
  WindowAddControl(window, name, gBoard);
  RuntimeUnlockString(name);
}

// The pictures are made before the window, because its canvas may paint as soon as it opens.
void Open(RuntimeObject*) {
  gPicture = MaskedPicture();
  MakeDepthPictures();
  gWindow = qvkit::OpenWindow(gPaintWindow);
}

// gTimer is null here if the canvas was never painted. The six depth pictures each hold a
// reference of their own.
void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gBoard);
  RuntimeUnlockObject(gWindow);
  RuntimeUnlockObject(gPicture);
  for (RuntimeObject* picture : gDepthPictures) RuntimeUnlockObject(picture);
}

// QV_MAIN repeats these lengths as 2, 1, 1 and 2.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kBoardHandlers[] = {QVKIT_ON("Paint", BoardPaint)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Quit)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// Stores the classes in the globals before the application runs, since Open, CreateControls and
// BoardPaint create their objects from them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gPaintWindow = qvkit::MakeSubclass({"PaintWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gBoardClass = qvkit::MakeSubclass({"Board", "Canvas", kBoardHandlers, 1, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
