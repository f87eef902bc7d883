// A program that opens the files it is given as documents, as their kinds
// say: an icon file as its pictures, a PNG as a picture with its mask and a
// metafile as a vector picture. Once they are open it logs what it found,
// saves the PNG's picture as "saved.png" beside it and shows every picture
// in a canvas on grey; it ends when its window is closed (or after 30
// seconds).
#include "qvclasskit.h"

extern "C" {
void* FolderItemOpenAsIcons(RuntimeObject* item);
RuntimeObject* FolderItemOpenImage(RuntimeObject* item);
RuntimeObject* FolderItemOpenVectorImage(RuntimeObject* item);
bool FolderItemSaveAsPicture(RuntimeObject* item, RuntimeObject* picture, int32_t format, int32_t quality);
RuntimeObject* folderParentGetter(RuntimeObject* item);
RuntimeObject* FolderChild(RuntimeObject* item, QVStringRecord* name);
int32_t RuntimeUBound(void* array);
// Hands back an element as a 32-bit integer. OpenIcons turns it into an object pointer, which
// works only where pointers have 32 bits.
uint32_t RuntimeDirectReadIntArray(void* array, int32_t index);
int32_t pictureWidthGetter(RuntimeObject* picture);
int32_t pictureHeightGetter(RuntimeObject* picture);
RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y);
void RuntimeGraphicsDrawPicture(RuntimeObject* graphics, RuntimeObject* picture, int32_t x, int32_t y, int32_t width,
                                int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                                int32_t sourceHeight);
}

namespace {

// Draw passes this for the destination size and the source size alike, so pictures are not scaled.
constexpr int32_t kOwnSize = -10000;
constexpr int32_t kPng = 150;

RuntimeClass* gShowWindow;
RuntimeClass* gShowCanvas;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gCanvas;
RuntimeObject* gTimer;
// Room for two icons; OpenIcons stops storing there. An entry stays null when the file has fewer
// or no icon file was given.
RuntimeObject* gIcons[2];
RuntimeObject* gPicture;
RuntimeObject* gPictureFile;
RuntimeObject* gVector;
int32_t gTicks;

// Compares without regard to case, provided `ending` is given in lower case: setting bit 0x20
// turns "P" (0x50) into "p" (0x70) and leaves "." (0x2E) as it is.
bool EndsWith(const QVStringRecord* path, const char* ending) {
  uint32_t length = 0;
  while (ending[length]) ++length;
  // Also keeps the subtraction below from going under the start of a short path.
  if (!path || path->length < length) return false;
  // The 1 skips the length byte ahead of the characters. For the 10 characters of "C:\a\b.png" and
  // a 4-character ending, the tail starts at buffer + 7, the dot.
  const char* tail = reinterpret_cast<const char*>(path->buffer) + 1 + path->length - length;
  for (uint32_t i = 0; i < length; ++i)
    if ((tail[i] | 0x20) != ending[i]) return false;
  return true;
}

void LogSize(const char* what, RuntimeObject* picture) {
  qvkit::LogNumber(what, pictureWidthGetter(picture));
  qvkit::LogNumber("  by", pictureHeightGetter(picture));
}

// Asks for the mask without creating one, so a picture that has none logs -1. The low byte is
// enough for a mask pixel, whose three channels are equal when it is grey.
void LogMaskPixel(RuntimeObject* picture, int32_t x, int32_t y) {
  RuntimeObject* mask = pictureMaskGetter(picture, false);
  RuntimeObject* graphics = mask ? pictureGraphicsGetter(mask) : nullptr;
  qvkit::LogNumber("  mask grey", graphics ? int32_t(graphicsPixelGetter(graphics, x, y) & 0xFF) : -1);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(mask);
}

void OpenIcons(RuntimeObject* item) {
  void* icons = FolderItemOpenAsIcons(item);
  // RuntimeUBound gives the last index, so an empty array's -1 becomes a count of 0.
  int32_t count = RuntimeUBound(icons) + 1;
  qvkit::LogNumber("icons", count);
  // The log above has the full count; the loop keeps just as many as gIcons can hold.
  for (int32_t i = 0; i < count && i < 2; ++i) {
    gIcons[i] = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(icons, i));
    // Reading the element directly adds no reference. Without this lock the icon could go away
    // with the array, which is released at the end.
    RuntimeLockObject(gIcons[i]);
    LogSize("icon", gIcons[i]);
    LogMaskPixel(gIcons[i], 0, 0);
  }
  RuntimeUnlockObject(static_cast<RuntimeObject*>(icons));
}

// Runs once per file and picks the opener by the path's ending; other files are ignored. What it
// opens stays in the globals for SavePicture and Paint.
void OpenDocument(RuntimeObject*, RuntimeObject* item) {
  QVStringRecord* path = fileAbsolutePathGetter(item);
  if (EndsWith(path, ".ico")) {
    OpenIcons(item);
  } else if (EndsWith(path, ".png")) {
    gPicture = FolderItemOpenImage(item);
    gPictureFile = item;
    // The item belongs to the caller, and SavePicture needs it after this handler has returned.
    // The picture needs no such lock, since opening it already gave a reference.
    RuntimeLockObject(item);
    LogSize("picture", gPicture);
    LogMaskPixel(gPicture, 0, 0);
    LogMaskPixel(gPicture, 8, 8);
  } else if (EndsWith(path, ".emf")) {
    gVector = FolderItemOpenVectorImage(item);
    LogSize("vector picture", gVector);
  }
  RuntimeUnlockString(path);
}

void SavePicture() {
  RuntimeObject* folder = folderParentGetter(gPictureFile);
  RuntimeObject* saved = nullptr;
  // The string is there for the length of the callback, so the child item is fetched inside it and
  // carried out through the captured variable.
  qvkit::WithString("saved.png", [&](QVStringRecord* name) { saved = FolderChild(folder, name); });
  qvkit::LogNumber("saved", FolderItemSaveAsPicture(saved, gPicture, kPng, -1));
  RuntimeUnlockObject(saved);
  RuntimeUnlockObject(folder);
}

// A null picture is a kind of file that was not given, and its place stays empty.
void Draw(RuntimeObject* graphics, RuntimeObject* picture, int32_t x, int32_t y) {
  if (picture) RuntimeGraphicsDrawPicture(graphics, picture, x, y, kOwnSize, kOwnSize, 0, 0, kOwnSize, kOwnSize);
}

void Paint(RuntimeObject*, RuntimeObject* graphics, RuntimeObject*) {
  Draw(graphics, gIcons[0], 4, 4);
  Draw(graphics, gIcons[1], 24, 4);
  Draw(graphics, gPicture, 60, 4);
  Draw(graphics, gVector, 0, 40);
}

// Makes the window visible last, so it first appears with its title, colour and place already set.
void Layout(RuntimeObject* window) {
  qvkit::WithString("Media", [&](QVStringRecord* title) { windowTitleSetter(window, 0, title); });
  windowHasBackColorSetter(window, 0, 1);
  windowBackColorSetter(window, 0, 0x808080);
  WindowMove(window, 80, 80, 260, 160);
  WindowVisibleSetter(window, 0, 1);
}

void CreateControls(RuntimeObject* window) {
  gCanvas = qvkit::NewControl(gShowCanvas, 10, 10, 200, 100);
  qvkit::WithString("Show", [&](QVStringRecord* name) { WindowAddControl(window, name, gCanvas); });
}

// Needed because Open turns automatic closing off, so closing the window must end the program
// explicitly.
void WindowClose(RuntimeObject*) { QV_ApplicationQuit(0); }

// The documents are open by the first tick; the program gives up after 30
// seconds.
void Step(RuntimeObject*) {
  // The timer fires every 250 ms: the first tick saves and shows, and tick 120 falls at 120 x 250
  // ms = 30 seconds.
  if (++gTicks == 1) {
    // Comes before the window opens, so the saved file already exists when the pictures appear on
    // the screen.
    SavePicture();
    gWindow = qvkit::OpenWindow(gShowWindow);
  } else if (gTicks == 120) {
    qvkit::Log("watchdog");
    // Exit code 1 sets the timeout apart from a window closed normally, which gives 0.
    QV_ApplicationQuit(1);
  }
}

void Open(RuntimeObject* app) {
  // No window is open until the first tick, so the application must not end for lack of one.
  AppAutoCloseSetter(app, 0, 0);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

// Gives back the references gathered in the globals during the run. Entries for files that were
// not given are null.
void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeObject* held[] = {gTimer, gCanvas, gWindow, gIcons[0], gIcons[1], gPicture, gPictureFile, gVector};
  for (RuntimeObject* object : held) RuntimeUnlockObject(object);
}

// The handler counts are repeated by hand in QV_MAIN (3, 1, 1 and 3) and must change along with
// these arrays.
const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls),
                                          QVKIT_ON("Close", WindowClose)};
const qvkit::Handler kCanvasHandlers[] = {QVKIT_ON("Paint", Paint)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("OpenDocument", OpenDocument),
                                       QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes come first because the subclasses name them as parents. The subclasses
// must exist before the application runs, since Open and Step use them.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gShowWindow = qvkit::MakeSubclass({"ShowWindow", "Window", kWindowHandlers, 3, 0, nullptr});
  gShowCanvas = qvkit::MakeSubclass({"ShowCanvas", "Canvas", kCanvasHandlers, 1, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 3), qvkit::NoInitialization);
}
