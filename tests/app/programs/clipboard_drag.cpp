// The Clipboard and DragItem classes as a program uses them. One Clipboard
// object writes an accented text, Mac data and a picture and closes; a new
// one reads them back (the text once more through the class's property, as a
// plugin reads it) and leaves them for another process. Then a window opens
// with a canvas at (10, 20), and a DragItem made for the canvas takes text,
// Mac data, a second item with a folder item and a picture, and gives its
// references back when it goes. Each step prints a line. With QVT_DROP_MODE
// set, both canvases then take text and any file and log the drags over
// them, reading each dropped DragItem item by item: "foreign" awaits two
// drops of another program, "own" drags a DragItem from a press on the first
// canvas and awaits its drop; the program ends then (or after 40 seconds).
#include "qvclasskit.h"

extern "C" {
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* MORVBuildString(const void* bytes, uint32_t length);
QVStringRecord* MORVBuildStringWithEncoding(const void* bytes, uint32_t length, uint32_t encoding);
void RuntimeLockString(QVStringRecord* string);
void* MORVLoadObjectMethod(RuntimeObject* object, const char* declaration);
bool MORVGetPropValueString(RuntimeObject* object, const char* name, QVStringRecord** out);
bool MORVGetPropValueInt(RuntimeObject* object, const char* name, int32_t* out);
bool MORVSetPropValueString(RuntimeObject* object, const char* name, QVStringRecord* value);
void clipboardClose(RuntimeObject* clip);
QVStringRecord* clipboardTextGetter(RuntimeObject* clip);
void clipboardSetText(RuntimeObject* clip, QVStringRecord* text);
bool clipboardTextAvailable(RuntimeObject* clip);
QVStringRecord* clipboardMacData(RuntimeObject* clip, QVStringRecord* type);
void clipboardAddMacData(RuntimeObject* clip, QVStringRecord* data, QVStringRecord* type);
bool clipboardMacDataAvailable(RuntimeObject* clip, QVStringRecord* type);
bool clipboardPictureAvailable(RuntimeObject* clip);
RuntimeObject* clipboardPictureGetter(RuntimeObject* clip);
void clipboardPictureSetter(RuntimeObject* clip, int32_t unread, RuntimeObject* picture);
void DragItemConstructorWithRectControl(RuntimeObject* item, RuntimeObject* control, int32_t left, int32_t top,
                                        int32_t width, int32_t height, RuntimeObject* picture);
void DragItemAddItem(RuntimeObject* item, int32_t left, int32_t top, int32_t width, int32_t height);
bool DragItemNextItem(RuntimeObject* item);
bool DragItemTextAvailable(RuntimeObject* item);
bool DragItemPictureAvailable(RuntimeObject* item);
bool DragItemFolderItemAvailable(RuntimeObject* item);
bool DragItemMacDataAvailable(RuntimeObject* item, QVStringRecord* type);
QVStringRecord* dragItemTextGetter(RuntimeObject* item);
void dragItemTextSetter(RuntimeObject* item, int32_t unread, QVStringRecord* text);
void dragItemPictureSetter(RuntimeObject* item, int32_t unread, RuntimeObject* picture);
RuntimeObject* dragItemFolderItemGetter(RuntimeObject* item);
void dragItemFolderItemSetter(RuntimeObject* item, int32_t unread, RuntimeObject* folderItem);
QVStringRecord* DragItemGetMacData(RuntimeObject* item, QVStringRecord* type);
void DragItemSetMacData(RuntimeObject* item, QVStringRecord* type, QVStringRecord* data);
RuntimeObject* DragItemDragPictureGetter(RuntimeObject* item);
int32_t dragItemGetHandle(RuntimeObject* item);
int32_t pictureWidthGetter(RuntimeObject* picture);
int32_t pictureHeightGetter(RuntimeObject* picture);
uint32_t graphicsPixelGetter(RuntimeObject* graphics, int32_t x, int32_t y);
void graphicsPixelSetter(RuntimeObject* graphics, int32_t x, int32_t y, uint32_t color);
RuntimeObject* getTemporaryFolderItem();
void controlAcceptTextDrop(RuntimeObject* control);
void controlAcceptFileDrop(RuntimeObject* control, QVStringRecord* fileType);
void DragItemDrag(RuntimeObject* item);
uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);
}

namespace {

constexpr uint32_t kUtf8 = 0x08000100u;
const char kAccented[] = "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9";  // Grüße café
const char kMacBytes[] = {'\0', '\xFF', 'm', 'a', 'c', '\x80', '\x01'};
constexpr uint32_t kPixel = 0x00C80A1E;

RuntimeClass* gQuitTimer;
RuntimeClass* gSourceWindow;
RuntimeClass* gSourceCanvas;
RuntimeObject* gWindow;
RuntimeObject* gCanvas;
RuntimeObject* gTarget;
RuntimeObject* gDragging;  // the DragItem of the program's own drag while it runs
RuntimeObject* gTimer;
int32_t gDrops;
int32_t gTicks;
bool gOverLogged;

// A UTF-8 String with one reference for the caller.
QVStringRecord* Utf8(const char* text) {
  uint32_t length = 0;
  while (text[length]) ++length;
  return MORVBuildStringWithEncoding(text, length, kUtf8);
}

bool SameBytes(const QVStringRecord* string, const char* bytes, uint32_t length) {
  if (!string || string->length < length) return false;
  for (uint32_t i = 0; i < length; ++i)
    if (string->buffer[1 + i] != static_cast<uint8_t>(bytes[i])) return false;
  return true;
}

// "text: value" on one line.
void LogPair(const char* text, const char* value) {
  char line[96];
  uint32_t at = 0;
  for (; *text && at < 80; ++text) line[at++] = *text;
  line[at++] = ':';
  line[at++] = ' ';
  for (; *value && at < sizeof line - 1; ++value) line[at++] = *value;
  line[at] = 0;
  qvkit::Log(line);
}

void LogYesNo(const char* text, bool value) { LogPair(text, value ? "yes" : "no"); }

// Six hexadecimal digits, as colours are written.
void LogColour(const char* text, uint32_t value) {
  char digits[7];
  for (int i = 0; i < 6; ++i) digits[i] = "0123456789ABCDEF"[(value >> (20 - 4 * i)) & 15];
  digits[6] = 0;
  LogPair(text, digits);
}

// A 6 by 4 picture, white with one coloured pixel at (2, 1).
RuntimeObject* MarkedPicture() {
  RuntimeObject* picture = newPicture(6, 4, 24);
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, 0x00FFFFFF);
  RuntimeGraphicsFillRect(g, 0, 0, 6, 4);
  graphicsPixelSetter(g, 2, 1, kPixel);
  RuntimeUnlockObject(g);
  return picture;
}

void WriteClipboard(QVStringRecord* macType) {
  RuntimeObject* clip = RuntimeNewObject(qvkit::KitClass("Clipboard"));
  QVStringRecord* text = Utf8(kAccented);
  QVStringRecord* data = MORVBuildString(kMacBytes, sizeof kMacBytes);
  RuntimeObject* picture = MarkedPicture();
  clipboardSetText(clip, text);
  clipboardAddMacData(clip, data, macType);
  clipboardPictureSetter(clip, 0, picture);
  clipboardClose(clip);
  qvkit::Log("written: text, Mac data, picture");
  RuntimeUnlockObject(picture);
  RuntimeUnlockString(data);
  RuntimeUnlockString(text);
  RuntimeUnlockObject(clip);
}

void ReadPicture(RuntimeObject* clip) {
  LogYesNo("picture available", clipboardPictureAvailable(clip));
  RuntimeObject* picture = clipboardPictureGetter(clip);
  if (!picture) return qvkit::Log("no picture");
  qvkit::LogNumber("picture width", pictureWidthGetter(picture));
  qvkit::LogNumber("picture height", pictureHeightGetter(picture));
  RuntimeObject* g = pictureGraphicsGetter(picture);
  LogColour("pixel (2, 1)", graphicsPixelGetter(g, 2, 1));
  LogColour("pixel (0, 0)", graphicsPixelGetter(g, 0, 0));
  RuntimeUnlockObject(g);
  RuntimeUnlockObject(picture);
}

void ReadClipboard(QVStringRecord* macType) {
  RuntimeObject* clip = RuntimeNewObject(qvkit::KitClass("Clipboard"));
  LogYesNo("text available", clipboardTextAvailable(clip));
  QVStringRecord* text = clipboardTextGetter(clip);
  qvkit::LogString("text", text);
  RuntimeUnlockString(text);
  QVStringRecord* byName = nullptr;
  if (MORVGetPropValueString(clip, "Text", &byName)) qvkit::LogString("Text by name", byName);
  RuntimeUnlockString(byName);
  QVStringRecord* otherType = Utf8("none");
  LogYesNo("Mac data available", clipboardMacDataAvailable(clip, macType));
  LogYesNo("other Mac data available", clipboardMacDataAvailable(clip, otherType));
  RuntimeUnlockString(otherType);
  RuntimeLockString(macType);  // MacData consumes its type
  QVStringRecord* data = clipboardMacData(clip, macType);
  LogYesNo("Mac data byte for byte", SameBytes(data, kMacBytes, sizeof kMacBytes));
  RuntimeUnlockString(data);
  ReadPicture(clip);
  // Released without Close: the finalizer closes, so another process can read.
  RuntimeUnlockObject(clip);
}

// The current item's text, Mac data of the type, folder item and picture, as present.
void LogEntries(RuntimeObject* item, QVStringRecord* macType) {
  LogYesNo("  text", DragItemTextAvailable(item));
  LogYesNo("  Mac data", DragItemMacDataAvailable(item, macType));
  LogYesNo("  folder item", DragItemFolderItemAvailable(item));
  LogYesNo("  picture", DragItemPictureAvailable(item));
}

// The method as a plugin finds it by its declaration; false when none matches.
bool NextItemByDeclaration(RuntimeObject* item) {
  auto next = reinterpret_cast<bool (*)(RuntimeObject*)>(MORVLoadObjectMethod(item, "Function NextItem() As Boolean"));
  if (!next) qvkit::Log("no NextItem method");
  return next && next(item);
}

void FillSecondItem(RuntimeObject* item, RuntimeObject* picture, QVStringRecord* upperType) {
  DragItemAddItem(item, 0, 0, 8, 8);
  qvkit::Log("second item:");
  LogEntries(item, upperType);
  RuntimeObject* folder = getTemporaryFolderItem();
  dragItemFolderItemSetter(item, 0, folder);
  dragItemPictureSetter(item, 0, picture);
  RuntimeObject* back = dragItemFolderItemGetter(item);
  LogYesNo("  the same folder item back", back == folder);
  RuntimeUnlockObject(back);
  RuntimeUnlockObject(folder);
  LogEntries(item, upperType);
}

void DragSteps() {
  RuntimeObject* picture = MarkedPicture();
  RuntimeObject* item = RuntimeNewObject(qvkit::KitClass("DragItem"));
  DragItemConstructorWithRectControl(item, gCanvas, 5, 5, 30, 12, picture);
  LogYesNo("a new item has a next item", DragItemNextItem(item));
  QVStringRecord* first = Utf8("first");
  QVStringRecord* accented = Utf8(kAccented);
  dragItemTextSetter(item, 0, first);
  MORVSetPropValueString(item, "Text", accented);
  QVStringRecord* text = dragItemTextGetter(item);
  qvkit::LogString("text set twice, then", text);
  RuntimeUnlockString(text);
  QVStringRecord* upperType = Utf8("QVTD");
  QVStringRecord* lowerType = Utf8("qvtd");
  QVStringRecord* data = MORVBuildString(kMacBytes, sizeof kMacBytes);
  DragItemSetMacData(item, upperType, data);
  QVStringRecord* back = DragItemGetMacData(item, lowerType);
  LogYesNo("Mac data found under the other case", SameBytes(back, kMacBytes, sizeof kMacBytes));
  RuntimeUnlockString(back);
  int32_t dropLeft = -1;
  if (MORVGetPropValueInt(item, "DropLeft", &dropLeft)) qvkit::LogNumber("DropLeft by name", dropLeft);
  qvkit::Log("first item:");
  LogEntries(item, lowerType);
  FillSecondItem(item, picture, upperType);
  LogYesNo("next item after the last", NextItemByDeclaration(item));
  RuntimeObject* dragPicture = DragItemDragPictureGetter(item);
  LogYesNo("the drag picture is the constructor's", dragPicture == picture);
  RuntimeUnlockObject(dragPicture);
  qvkit::LogNumber("handle", dragItemGetHandle(item));
  RuntimeUnlockObject(item);
  qvkit::LogNumber("picture references once the item is gone", picture->refCount);
  QVStringRecord* const kept[] = {first, accented, upperType, lowerType, data};
  for (QVStringRecord* string : kept) RuntimeUnlockString(string);
  RuntimeUnlockObject(picture);
}

enum class DropMode { kNone, kForeign, kOwn };

DropMode Mode() {
  char value[16];
  if (!GetEnvironmentVariableA("QVT_DROP_MODE", value, sizeof value)) return DropMode::kNone;
  return value[0] == 'o' ? DropMode::kOwn : DropMode::kForeign;
}

// "Source" or "Target", then the text.
void LogOn(RuntimeObject* control, const char* text, int32_t action) {
  char line[48];
  const char* name = control == gCanvas ? "Source " : "Target ";
  uint32_t at = 0;
  for (; *name; ++name) line[at++] = *name;
  for (; *text && at < sizeof line - 1; ++text) line[at++] = *text;
  line[at] = 0;
  qvkit::LogNumber(line, action);
}

// The folder item's name: its path after the last backslash.
void LogFileName(RuntimeObject* folderItem) {
  QVStringRecord* path = fileAbsolutePathGetter(folderItem);
  const char* bytes = path ? reinterpret_cast<const char*>(path->buffer + 1) : "";
  uint32_t length = path ? path->length : 0, start = 0;
  for (uint32_t i = 0; i < length; ++i)
    if (bytes[i] == '\\') start = i + 1;
  char name[64];
  uint32_t n = 0;
  for (uint32_t i = start; i < length && n < sizeof name - 1; ++i) name[n++] = bytes[i];
  name[n] = 0;
  LogPair("  file", name);
  RuntimeUnlockString(path);
}

uint8_t CanvasDragEnter(RuntimeObject* control, RuntimeObject*, int32_t action) {
  LogOn(control, "DragEnter", action);
  gOverLogged = false;
  return 0;
}

uint8_t CanvasDragOver(RuntimeObject* control, int32_t, int32_t, RuntimeObject*, int32_t action) {
  if (!gOverLogged) LogOn(control, "DragOver", action);
  gOverLogged = true;
  return 0;
}

void CanvasDragExit(RuntimeObject* control, RuntimeObject*, int32_t action) { LogOn(control, "DragExit", action); }

// A received DragItem starts at its first item: each item is read, then NextItem.
void CanvasDropObject(RuntimeObject* control, RuntimeObject* item, int32_t action) {
  LogOn(control, "DropObject", action);
  if (gDragging) LogYesNo("  the dragged DragItem", item == gDragging);
  bool more = true;
  while (more) {
    if (DragItemTextAvailable(item)) {
      QVStringRecord* text = dragItemTextGetter(item);
      qvkit::LogString("  text", text);
      RuntimeUnlockString(text);
    }
    if (DragItemFolderItemAvailable(item)) {
      RuntimeObject* folder = dragItemFolderItemGetter(item);
      LogFileName(folder);
      RuntimeUnlockObject(folder);
    }
    more = DragItemNextItem(item);
    LogYesNo("  next item", more);
  }
  ++gDrops;
}

// The own drag: text and Mac data in one item outlined at the press.
uint8_t CanvasMouseDown(RuntimeObject* control, int32_t x, int32_t y) {
  if (Mode() != DropMode::kOwn || control != gCanvas || gDragging) return 0;
  gDragging = RuntimeNewObject(qvkit::KitClass("DragItem"));
  DragItemConstructorWithRectControl(gDragging, control, x - 10, y - 5, 20, 10, nullptr);
  QVStringRecord* text = Utf8(kAccented);
  QVStringRecord* type = Utf8("QVTD");
  QVStringRecord* data = MORVBuildString(kMacBytes, sizeof kMacBytes);
  dragItemTextSetter(gDragging, 0, text);
  DragItemSetMacData(gDragging, type, data);
  QVStringRecord* const made[] = {text, type, data};
  for (QVStringRecord* string : made) RuntimeUnlockString(string);
  DragItemDrag(gDragging);
  qvkit::Log("the drag has ended");
  RuntimeUnlockObject(gDragging);
  gDragging = nullptr;
  ++gDrops;
  return 1;
}

void AwaitDrops() {
  QVStringRecord* anyFile = StringFromCString("????");
  RuntimeObject* const canvases[] = {gCanvas, gTarget};
  for (RuntimeObject* canvas : canvases) {
    controlAcceptTextDrop(canvas);
    controlAcceptFileDrop(canvas, anyFile);
  }
  RuntimeUnlockString(anyFile);
  qvkit::Log("awaiting drops");
}

void Layout(RuntimeObject* window) {
  QVStringRecord* title = StringFromCString("Drop here");
  windowTitleSetter(window, 0, title);
  RuntimeUnlockString(title);
  WindowMove(window, 100, 100, 280, 160);
  WindowVisibleSetter(window, 0, 1);
}

void AddCanvas(RuntimeObject* window, const char* name, RuntimeObject* canvas) {
  QVStringRecord* text = StringFromCString(name);
  WindowAddControl(window, text, canvas);
  RuntimeUnlockString(text);
}

void CreateControls(RuntimeObject* window) {
  gCanvas = qvkit::NewControl(gSourceCanvas, 10, 20, 120, 80);
  gTarget = qvkit::NewControl(gSourceCanvas, 150, 20, 120, 80);
  AddCanvas(window, "Source", gCanvas);
  AddCanvas(window, "Target", gTarget);
}

// Every 250 ms: the program ends at once, or once its drops are in, or after 40 seconds.
void Tick(RuntimeObject*) {
  DropMode mode = Mode();
  int32_t awaited = mode == DropMode::kForeign ? 2 : mode == DropMode::kOwn ? 1 : 0;
  if (gDrops >= awaited || ++gTicks >= 160) QV_ApplicationQuit(0);
}

void Open(RuntimeObject*) {
  QVStringRecord* macType = Utf8("qvtd");
  WriteClipboard(macType);
  ReadClipboard(macType);
  RuntimeUnlockString(macType);
  gWindow = qvkit::OpenWindow(gSourceWindow);
  DragSteps();
  if (Mode() != DropMode::kNone) AwaitDrops();
  gTimer = qvkit::StartTimer(gQuitTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  qvkit::Log("Close");
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gCanvas);
  RuntimeUnlockObject(gTarget);
  RuntimeUnlockObject(gWindow);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kCanvasHandlers[] = {QVKIT_ON("DragEnter", CanvasDragEnter), QVKIT_ON("DragOver", CanvasDragOver),
                                          QVKIT_ON("DragExit", CanvasDragExit),
                                          QVKIT_ON("DropObject", CanvasDropObject),
                                          QVKIT_ON("MouseDown", CanvasMouseDown)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Tick)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gSourceWindow = qvkit::MakeSubclass({"SourceWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gSourceCanvas = qvkit::MakeSubclass({"SourceCanvas", "Canvas", kCanvasHandlers, 5, 0, nullptr});
  gQuitTimer = qvkit::MakeSubclass({"QuitTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
