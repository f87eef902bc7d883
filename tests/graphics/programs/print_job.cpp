// A program that prints two pages on the default printer from a timer of
// its window "QV Printed Pages": a red square an inch in on the first, text
// and a masked picture over a band on the second. It logs the page's size,
// copies and page range, then ends.
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
// Returns the Graphics that the pages are drawn on, or null when there is no printer to open.
RuntimeObject* RuntimeOpenPrinter(RuntimeObject* setup, RuntimeObject* window);
void RuntimeGraphicsNextPage(RuntimeObject* graphics);
int32_t graphicsWidthGetter(RuntimeObject* graphics);
int32_t graphicsHeightGetter(RuntimeObject* graphics);
int32_t graphicsCopiesGetter(RuntimeObject* graphics);
int32_t graphicsFirstPageGetter(RuntimeObject* graphics);
int32_t graphicsLastPageGetter(RuntimeObject* graphics);
void graphicsTextFontSetter(RuntimeObject* graphics, int32_t unread, QVStringRecord* name);
void graphicsTextSizeSetter(RuntimeObject* graphics, int32_t unread, float size);
void RuntimeGraphicsDrawString(RuntimeObject* graphics, QVStringRecord* text, int32_t x, int32_t y, int32_t wrap);
void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x, int32_t y,
                                int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
                                int32_t sourceWidth, int32_t sourceHeight);
RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
}

namespace {

RuntimeClass* gPrintWindow;
RuntimeClass* gPrintTimer;
RuntimeObject* gWindow;
RuntimeObject* gTimer;

// Changes the fore colour for whatever is drawn next, which is why DrawText sets black itself.
void Fill(RuntimeObject* graphics, uint32_t color, int32_t x, int32_t y, int32_t width, int32_t height) {
  graphicsForeColorSetter(graphics, color);
  RuntimeGraphicsFillRect(graphics, x, y, width, height);
}

// 72 x 72 blue whose mask leaves its left half transparent.
RuntimeObject* MaskedPicture() {
  RuntimeObject* picture = newPicture(72, 72, 24);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  Fill(g, 0x000000FF, 0, 0, 72, 72);
  RuntimeUnlockObject(g);
  // The new picture gets its mask here. White in columns 0 to 35 makes that half transparent, and
  // the untouched half stays opaque.
  RuntimeObject* mask = pictureMaskGetter(picture, true);
  g = pictureGraphicsGetter(mask);
  Fill(g, 0x00FFFFFF, 0, 0, 36, 72);
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(mask);
  return picture;
}

// Sets font, size and colour before drawing, because the first page has used the Graphics without
// any text and left it red.
void DrawText(RuntimeObject* g) {
  QVStringRecord* face = StringFromCString("Arial");
  graphicsTextFontSetter(g, 0, face);
  RuntimeUnlockString(face);
  graphicsTextSizeSetter(g, 0, 24.0f);
  graphicsForeColorSetter(g, 0x00000000);
  QVStringRecord* text = StringFromCString("Printed page");
  RuntimeGraphicsDrawString(g, text, 72, 72, 0);
  RuntimeUnlockString(text);
}

// Does the whole job in one timer call, and on either path ends the program itself.
void Print(RuntimeObject*) {
  RuntimeObject* g = RuntimeOpenPrinter(nullptr, nullptr);
  if (!g) {
    qvkit::Log("no printer");
    // A machine without a printer still ends with code 0; the log line is what tells a test that
    // nothing was printed.
    QV_ApplicationQuit(0);
    // Keeps the calls below from running on a null Graphics.
    return;
  }
  qvkit::LogNumber("width", graphicsWidthGetter(g));
  qvkit::LogNumber("height", graphicsHeightGetter(g));
  qvkit::LogNumber("copies", graphicsCopiesGetter(g));
  qvkit::LogNumber("first page", graphicsFirstPageGetter(g));
  qvkit::LogNumber("last page", graphicsLastPageGetter(g));
  // At 72 units to the inch, this is a one-inch square one inch from the left and the top.
  Fill(g, 0x00FF0000, 72, 72, 72, 72);
  // What is drawn from here on lands on the second page, so the red square must come before it.
  RuntimeGraphicsNextPage(g);
  DrawText(g);
  // A band under the picture shows through its transparent half.
  Fill(g, 0x0000A000, 54, 170, 108, 20);
  RuntimeObject* picture = MaskedPicture();
  RuntimeGraphicsDrawPicture(g, picture, 72, 144, -10000, -10000, 0, 0, -10000, -10000);
  RuntimeUnlockObject(picture);
  // No separate call ends the job. The Graphics is let go before "printed" is logged, so that line
  // comes after the program is done with the printer.
  RuntimeUnlockObject(g);
  qvkit::Log("printed");
  QV_ApplicationQuit(0);
}

void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("QV Printed Pages");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 150, 150, 260, 160);
  WindowVisibleSetter(window, 0, 1);
}

// Leaves the printing to a timer that fires once after 300 ms, by which time Open has returned and
// the window is there.
void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gPrintWindow);
  gTimer = qvkit::StartTimer(gPrintTimer, TimerObject::kSingle, 300);
}

// Runs after Print has asked to quit and gives back the two references taken in Open.
void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gWindow);
}

// These lengths, 1, 1 and 2, are repeated by hand in QV_MAIN.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Print)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// Both subclasses have to be in their globals before the application runs, because Open uses them
// at once.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gPrintWindow = qvkit::MakeSubclass({"PrintWindow", "Window", kWindowHandlers, 1, 0, nullptr});
  gPrintTimer = qvkit::MakeSubclass({"PrintTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
