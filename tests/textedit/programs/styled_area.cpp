// A styled TextArea filled from a standalone StyledText (a plain run and a
// red bold one), then given bold on its first word through its own
// StyledText. The program logs the area's runs, prints its text in two
// blocks into a Picture through the area's StyledTextPrinter and saves the
// picture as a PNG to the path in QV_STYLED_PICTURE; then it ends (or after
// 20 seconds). With QV_STYLED_PRINT set it also prints one block on a
// printer page, a job named after the window.
#include <initializer_list>

#include "qvclasskit.h"

extern "C" {
uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);
RuntimeObject* RuntimeGetFolderItem(QVStringRecord* path, int32_t mode);
bool FolderItemSaveAsPicture(RuntimeObject* item, RuntimeObject* picture, int32_t format, int32_t quality);
void editMultiLineSetter(RuntimeObject* control, int32_t unread, uint8_t value);
void TextAreaStyledSetter(RuntimeObject* control, uint8_t value);
void editTextFontSetter(RuntimeObject* control, int32_t unread, QVStringRecord* font);
void StyledTextSetter(RuntimeObject* text, QVStringRecord* value);
void StyledTextSetBold(RuntimeObject* text, int32_t start, int32_t length, uint8_t value);
void StyledTextSetFont(RuntimeObject* text, int32_t start, int32_t length, QVStringRecord* font);
int32_t StyledTextRunCountGetter(RuntimeObject* text);
RuntimeObject* StyledTextRunGetter(RuntimeObject* text, int32_t index);
void AppendStyledTextRun(RuntimeObject* text, RuntimeObject* run);
QVStringRecord* StyleRunGetText(RuntimeObject* run);
QVStringRecord* StyleRunGetFont(RuntimeObject* run);
void StyleRunSetText(RuntimeObject* run, QVStringRecord* text);
void StyleRunSetFont(RuntimeObject* run, QVStringRecord* font);
uint8_t StyleRunBoldGetter(RuntimeObject* run);
void StyleRunBoldSetter(RuntimeObject* run, uint8_t value);
float StyleRunSizeGetter(RuntimeObject* run);
void StyleRunSizeSetter(RuntimeObject* run, float size);
int32_t StyleRunTextColorGetter(RuntimeObject* run);
void StyleRunTextColorSetter(RuntimeObject* run, int32_t color);
RuntimeObject* StyledTextObjectGetter(RuntimeObject* control);
void StyledTextObjectSetter(RuntimeObject* control, int32_t selector, RuntimeObject* text);
RuntimeObject* RuntimeOpenPrinter(RuntimeObject* setup, RuntimeObject* window);
void windowTitleSetter(RuntimeObject* window, int32_t unread, QVStringRecord* title);
RuntimeObject* editStyleTextPrinter(RuntimeObject* control, RuntimeObject* graphics, int32_t width);
void styledPrinterDrawBlock(RuntimeObject* printer, int32_t x, int32_t y, int32_t height);
uint8_t styledPrinterEOF(RuntimeObject* printer);
}

namespace {

constexpr int32_t kPng = 150;
// Colours are 0xRRGGBB, so LogRuns shows a run of this one in decimal as 16711680.
constexpr int32_t kRed = 0xFF0000;

RuntimeClass* gWindowClass;
RuntimeClass* gStepTimer;
RuntimeObject* gWindow;
RuntimeObject* gArea;
RuntimeObject* gTimer;
int32_t gStep;

// A standalone StyledText: "Plain words then " and a red bold 16-point
// "red bold words", both in Arial.
RuntimeObject* NewStandaloneText() {
  RuntimeObject* text = RuntimeNewObject(qvkit::KitClass("StyledText"));
  qvkit::WithString("Plain words then ", [&](QVStringRecord* s) { StyledTextSetter(text, s); });
  // The range counts from 0 and covers all 17 characters, the space at the end included, so the
  // text has to be in place before it is styled.
  qvkit::WithString("Arial", [&](QVStringRecord* s) { StyledTextSetFont(text, 0, 17, s); });
  RuntimeObject* run = RuntimeNewObject(qvkit::KitClass("StyleRun"));
  qvkit::WithString("red bold words", [&](QVStringRecord* s) { StyleRunSetText(run, s); });
  qvkit::WithString("Arial", [&](QVStringRecord* s) { StyleRunSetFont(run, s); });
  StyleRunBoldSetter(run, 1);
  StyleRunSizeSetter(run, 16);
  StyleRunTextColorSetter(run, kRed);
  // The text holds on to the run, so this function's own reference can be dropped right after. The
  // text itself is returned with its reference, which Fill releases.
  AppendStyledTextRun(text, run);
  RuntimeUnlockObject(run);
  return text;
}

void LogRuns(RuntimeObject* text) {
  int32_t count = StyledTextRunCountGetter(text);
  qvkit::LogNumber("runs", count);
  for (int32_t i = 0; i < count; ++i) {
    // What the getters return, the run as well as its strings, is released here once it is logged.
    // The size is cut to a whole number for the log.
    RuntimeObject* run = StyledTextRunGetter(text, i);
    QVStringRecord* words = StyleRunGetText(run);
    qvkit::LogString("run", words);
    RuntimeUnlockString(words);
    QVStringRecord* font = StyleRunGetFont(run);
    qvkit::LogString("  font", font);
    RuntimeUnlockString(font);
    qvkit::LogNumber("  bold", StyleRunBoldGetter(run));
    qvkit::LogNumber("  size", static_cast<int32_t>(StyleRunSizeGetter(run)));
    qvkit::LogNumber("  colour", StyleRunTextColorGetter(run));
    RuntimeUnlockObject(run);
  }
}

// Two blocks side by side, 110 pixels wide and 60 tall, on white.
void PrintTwoBlocks() {
  RuntimeObject* picture = newPicture(240, 80, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  // The picture gets a white ground first, so that the text and its blended edges stand on a known
  // colour in the PNG.
  graphicsForeColorSetter(graphics, 0xFFFFFF);
  RuntimeGraphicsFillRect(graphics, 0, 0, 240, 80);
  // One printer serves both blocks: it remembers where the first ended, so the second goes on with
  // the rest of the text. A new printer would start again at the beginning.
  RuntimeObject* printer = editStyleTextPrinter(gArea, graphics, 110);
  styledPrinterDrawBlock(printer, 5, 10, 60);
  qvkit::LogNumber("end after the first block", styledPrinterEOF(printer));
  // The first column spans x 5 to 115 and this one 125 to 235, inside the picture's 240.
  styledPrinterDrawBlock(printer, 125, 10, 60);
  qvkit::LogNumber("end after the second block", styledPrinterEOF(printer));
  char path[512] = {};
  // The call returns 0 when the variable is not set; the blocks are then still drawn and logged,
  // but no picture is saved.
  if (GetEnvironmentVariableA("QV_STYLED_PICTURE", path, sizeof path)) {
    RuntimeObject* item = nullptr;
    qvkit::WithString(path, [&](QVStringRecord* s) { item = RuntimeGetFolderItem(s, 0); });
    qvkit::LogNumber("saved", FolderItemSaveAsPicture(item, picture, kPng, -1));
    RuntimeUnlockObject(item);
  }
  // Released from the top down: the printer draws on the Graphics, and the Graphics on the
  // picture.
  RuntimeUnlockObject(printer);
  RuntimeUnlockObject(graphics);
  RuntimeUnlockObject(picture);
}

// A block four inches wide, an inch in from the page's corner.
void PrintOnPaper() {
  char flag[8] = {};
  // Only whether the variable is set counts; its value is not looked at.
  if (!GetEnvironmentVariableA("QV_STYLED_PRINT", flag, sizeof flag)) return;
  RuntimeObject* page = RuntimeOpenPrinter(nullptr, nullptr);
  if (!page) return qvkit::Log("no printer");
  // Lengths on the page are in 72nds of an inch: 288 is the width of four inches, 72 the one-inch
  // margin and 144 a height of two inches. Just one block is drawn, and the log tells whether it
  // held all the text.
  RuntimeObject* printer = editStyleTextPrinter(gArea, page, 288);
  styledPrinterDrawBlock(printer, 72, 72, 144);
  qvkit::LogNumber("printed, end", styledPrinterEOF(printer));
  RuntimeUnlockObject(printer);
  RuntimeUnlockObject(page);
}

// Hands the standalone text to the area, then works on the StyledText fetched back from the area,
// so that the logged runs show what the area itself holds.
void Fill() {
  RuntimeObject* given = NewStandaloneText();
  StyledTextObjectSetter(gArea, 0, given);
  RuntimeUnlockObject(given);
  RuntimeObject* own = StyledTextObjectGetter(gArea);
  // Characters 0 to 4 are "Plain". A run has a single bold flag, so the first run has to split
  // into "Plain" and " words then ", which with the red one makes three.
  StyledTextSetBold(own, 0, 5, 1);
  LogRuns(own);
  RuntimeUnlockObject(own);
}

// Filling and printing happen on separate ticks, 250 milliseconds apart, and printing needs the
// text that the first tick put in. Tick 80, after 20 seconds, ends with exit code 1 a run that the
// quit on tick 2 did not end.
void Step(RuntimeObject*) {
  switch (++gStep) {
    case 1: Fill(); break;
    case 2:
      PrintTwoBlocks();
      PrintOnPaper();
      QV_ApplicationQuit(0);
      break;
    case 80: QV_ApplicationQuit(1); break;
  }
}

void Layout(RuntimeObject* window) {
  // The title also names the print job, so it is set here, well before PrintOnPaper runs.
  qvkit::WithString("QV Styled Area", [&](QVStringRecord* title) { windowTitleSetter(window, 0, title); });
  WindowMove(window, 120, 120, 320, 220);
  WindowVisibleSetter(window, 0, 1);
}

// Styled and MultiLine are read when the pane is made: set before the
// control is added.
void CreateControls(RuntimeObject* window) {
  // The kit's own TextArea is enough, as this program handles none of its events.
  gArea = qvkit::NewControl(qvkit::KitClass("TextArea"), 10, 10, 280, 150);
  qvkit::WithString("Arial", [&](QVStringRecord* font) { editTextFontSetter(gArea, 0, font); });
  editMultiLineSetter(gArea, 0, 1);
  TextAreaStyledSetter(gArea, 1);
  qvkit::WithString("Notes", [&](QVStringRecord* name) { WindowAddControl(window, name, gArea); });
}

void Open(RuntimeObject*) {
  // The window comes before the timer, because the first tick fills gArea, which CreateControls
  // makes.
  gWindow = qvkit::OpenWindow(gWindowClass);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

void Close(RuntimeObject*) {
  for (RuntimeObject* object : {gTimer, gArea, gWindow}) RuntimeUnlockObject(object);
}

const qvkit::Handler kWindowHandlers[] = {QVKIT_ON("Layout", Layout), QVKIT_ON("CreateControls", CreateControls)};
const qvkit::Handler kTimerHandlers[] = {QVKIT_ON("Action", Step)};
const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace

// The framework classes must exist before the subclasses name "Window" and "Timer" as their
// supers, and both class globals must be filled before Open uses them. The handler counts, 2 and 1
// and then 2 for the application, have to match their tables.
QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gWindowClass = qvkit::MakeSubclass({"StyledWindow", "Window", kWindowHandlers, 2, 0, nullptr});
  gStepTimer = qvkit::MakeSubclass({"StepTimer", "Timer", kTimerHandlers, 1, 0, nullptr});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
