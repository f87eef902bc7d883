/*
 * Compares the framework's canvas, label, property records and popup rows with the Windows calls
 * or direct setter calls they come down to. ControlClasses builds the class table once, and each
 * OpenCanvas creates one window holding all three controls, reached through gCanvas, gLabel and
 * gPopup while it is alive. The setter table kSetters serves twice: it gives the canvas class its
 * properties, and it supplies the names and types from which TwentyRecords writes its data, so the
 * records and the class cannot drift apart.
 */
#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowClasses.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "controls/labels/LabelExports.h"
#include "controls/labels/LabelFields.h"
#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "app/panes/SubPane.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"
#include "control_support.h"

// The canvas's paint road and mass-property input: a paint of an 800 x 600
// double-buffered canvas with an empty Paint handler against a BitBlt of an
// 800 x 600 DIB to the same window (one buffer made for all), and 20
// mass-property records against the 20 setter calls they make, and a paint of
// an opaque 300 x 20 label (its buffer filled, the caption drawn, the buffer
// put on its window) against filling a 300 x 20 DIB and DrawTextW of the
// caption in the same font into it. The window stays hidden and is painted
// by a WM_PAINT sent straight to the canvas or the label. And 5,000 rows
// added to a popup menu by RuntimeComboBoxAddRows and removed from the top,
// each removal measuring the remaining rows for the drop-down's width,
// against the same CB_ADDSTRING and CB_DELETESTRING messages to a combo box.
// The paints and the rows are timed on the wall clock: much of their work is
// the server's and the display's, which the process's CPU clock does not see.
namespace {

constexpr int32_t kWidth = 800, kHeight = 600;

void EmptyPaint(RuntimeObject*, RuntimeObject*, RuntimeObject*) {}

// Edges run top, left, bottom, right, so the height comes first: the bottom is 650 and the right
// is 850.
void Layout(RuntimeObject* window) { WindowFieldsOf(window)->bounds = MakeRect16(50, 50, 50 + kHeight, 50 + kWidth); }

constexpr int32_t kLabelWidth = 300, kLabelHeight = 20;
// Must stay the same text that AddLabel gives the label, or the two text benchmarks would draw
// different captions.
constexpr wchar_t kCaption[] = L"Customer name and address:";

RuntimeClass* gCanvasClass;
RuntimeObject* gCanvas;
RuntimeClass* gLabelClass;
RuntimeObject* gLabel;
RuntimeClass* gPopupClass;
RuntimeObject* gPopup;
constexpr int32_t kRows = 5000;

// Caption, font and size are set before the label joins the window, so its pane is created with
// them already in place.
void AddLabel(RuntimeObject* window) {
  gLabel = RuntimeNewObject(gLabelClass);
  ControlFields* fields = ControlFieldsOf(gLabel);
  fields->bounds = MakeRect16(0, 0, kLabelHeight, kLabelWidth);
  fields->visible = fields->enabled = 1;
  staticCaptionSetter(gLabel, 0, MORVstring("Customer name and address:", kEncodingASCII).Record());
  staticTextFontSetter(gLabel, MORVstring("Arial", kEncodingASCII).Record());
  staticTextSizeSetter(gLabel, 0, 12.0f);
  WindowAddControl(window, MORVstring("Label", kEncodingASCII).Record(), gLabel);
}

void CreateControls(RuntimeObject* window) {
  gCanvas = RuntimeNewObject(gCanvasClass);
  ControlFields* fields = ControlFieldsOf(gCanvas);
  fields->bounds = MakeRect16(0, 0, kHeight, kWidth);
  fields->visible = fields->enabled = 1;
  // Switched on before the canvas is added, so that it is double-buffered from its first paint.
  CanvasDoubleBufferSetter(gCanvas, 0, 1);
  WindowAddControl(window, MORVstring("Canvas", kEncodingASCII).Record(), gCanvas);
  AddLabel(window);
  gPopup = RuntimeNewObject(gPopupClass);
  ControlFields* popup = ControlFieldsOf(gPopup);
  // 24 high and 200 wide, the same size as the combo box in the baseline.
  popup->bounds = MakeRect16(40, 0, 64, 200);
  popup->visible = popup->enabled = 1;
  WindowAddControl(window, MORVstring("Popup", kEncodingASCII).Record(), gPopup);
}

// The setters that the records name, in the table a compiled class has.
struct Setter {
  // One row of the table: the property's name, its type code and its setter as an untyped pointer.
  // The compiler cannot check the pointer against the code, so "b" must go with a setter that
  // takes a Boolean and "i4" with one that takes a 32-bit integer.
  const char* name;
  const char* type;
  void* setter;
};
// Ten entries, gone through twice to make twenty records. BM_TwentySetterCallsBaseline repeats the
// same setters by hand in this order, so a change here has to be made there as well.
const Setter kSetters[] = {
    {"Visible", "b", reinterpret_cast<void*>(ControlVisibleSetter)},
    {"Enabled", "b", reinterpret_cast<void*>(controlEnabledSetter)},
    {"TabIndex", "i4", reinterpret_cast<void*>(ControlTabIndexSetter)},
    {"LockLeft", "b", reinterpret_cast<void*>(controlLockLeftSetter)},
    {"LockTop", "b", reinterpret_cast<void*>(controlLockTopSetter)},
    {"LockRight", "b", reinterpret_cast<void*>(controlLockRightSetter)},
    {"LockBottom", "b", reinterpret_cast<void*>(controlLockBottomSetter)},
    {"TabStop", "b", reinterpret_cast<void*>(ControlTabStopSetter)},
    {"AutoDeactivate", "b", reinterpret_cast<void*>(controlAutoDeactivateSetter)},
    {"Index", "i4", reinterpret_cast<void*>(ControlIndexSetter)},
};

RuntimeClass* ControlClasses() {
  static RuntimeClass* window = [] {
    RegisterWindowClasses();
    constexpr uint32_t header = sizeof(RuntimeObject);
    MakeBenchClass("Screen", nullptr, {}, header + sizeof(ScreenFields));
    MakeBenchGraphicsClass();
    RuntimeClass* base = MakeBenchWindowBase();
    RuntimeClass* control = MakeBenchControlBase();
    RuntimeClass* rect = MakeBenchClass("RectControl", control, {"MouseMove"}, control->size);
    // Made by RuntimeNewClass directly because this class needs property slots. It asks for one
    // event more than its superclass has, and for as many properties as kSetters has rows.
    RuntimeClass* canvas = RuntimeNewClass(rect, 0, 0, rect->events.count + 1, 0, sizeof kSetters / sizeof kSetters[0], 0);
    canvas->name = "Canvas";
    canvas->size = control->size + sizeof(CanvasFields);
    // The inherited events take the slots from 0 to count - 1, so the superclass's count is also
    // the index of the added one.
    canvas->events.items[rect->events.count].member.name = "Paint";
    canvas->initializer = RuntimeCanvasInitializer;
    canvas->destructor = RuntimeCanvasDestructor;
    // Copies the table row by row. The loop runs to the class's own property count, which was
    // taken from the size of kSetters, so both indexes stay in range.
    for (uint32_t i = 0; i < canvas->properties.count; ++i) {
      RuntimePropertyEntry& entry = canvas->properties.items[i];
      entry.member.name = kSetters[i].name;
      entry.type = kSetters[i].type;
      entry.setter = kSetters[i].setter;
    }
    SetBenchHandler(canvas, "CreatePane", reinterpret_cast<void*>(CanvasCreatePane));
    SetBenchHandler(canvas, "Paint", reinterpret_cast<void*>(EmptyPaint));
    gCanvasClass = canvas;
    // The label and the popup are made with MakeBenchClass, as they need no property table. Their
    // sizes add their own fields to the size of the control class.
    gLabelClass = MakeBenchClass("Label", rect, {"AcceleratorKey", "MouseDown", "MouseDrag", "MouseUp"},
                                 control->size + sizeof(LabelFields));
    gLabelClass->destructor = StaticTextDestructor;
    SetBenchHandler(gLabelClass, "CreatePane", reinterpret_cast<void*>(StaticTextCreatePane));
    gPopupClass = MakeBenchClass("PopupMenu", rect, {"Change", "MouseDown", "MouseUp", "GotFocus", "LostFocus"},
                                 control->size + sizeof(PopupMenuFields));
    gPopupClass->destructor = popupMenuDestructor;
    SetBenchHandler(gPopupClass, "CreatePane", reinterpret_cast<void*>(PopupMenuCreatePane));
    return MakeBenchWindowClass(base, Layout, CreateControls);
  }();
  return window;
}

struct OpenCanvas {
  OpenCanvas() {
    window = RuntimeNewObject(ControlClasses());
    RuntimeCreateWindow(window);
    WindowDefaultConstructor(window);
    // Read after the window is built, because the CreateControls handler sets gCanvas only then.
    native = ControlPane(gCanvas)->Window();
  }
  // Closes the window first, then drops the references that CreateControls and AddLabel kept in
  // the globals, and the window's own last.
  ~OpenCanvas() {
    RuntimeCloseWindow(window);
    RuntimeUnlockObject(gCanvas);
    RuntimeUnlockObject(gLabel);
    RuntimeUnlockObject(gPopup);
    RuntimeUnlockObject(window);
  }
  RuntimeObject* window;
  HWND native;
};

void BM_BlitAnImageToTheCanvasWindowBaseline(benchmark::State& state) {
  OpenCanvas open;
  // Points are packed with the vertical part first, so the far corner is height, then width.
  DrawableBitmap image(32, PackPoint(0, 0), PackPoint(kHeight, kWidth));
  // AcquireDC reports here whether the DC has to be given back, and the same answer must be passed
  // to ReleaseDC.
  bool mustRelease = false;
  HDC source = image.AcquireDC(&mustRelease);
  for (auto _ : state) {
    // The window's DC is fetched and released in each pass, so the baseline includes that cost
    // along with the copy.
    HDC target = GetDC(open.native);
    BitBlt(target, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
    ReleaseDC(open.native, target);
  }
  image.ReleaseDC(mustRelease);
}
BENCHMARK(BM_BlitAnImageToTheCanvasWindowBaseline)->UseRealTime();

void BM_PaintADoubleBufferedCanvas(benchmark::State& state) {
  OpenCanvas open;
  for (auto _ : state) {
    ::InvalidateRect(open.native, nullptr, FALSE);
    // Sent and not posted, so the paint has finished when the call returns and falls inside the
    // timed pass. The whole client area was marked invalid just before.
    SendMessageW(open.native, WM_PAINT, 0, 0);
  }
}
BENCHMARK(BM_PaintADoubleBufferedCanvas)->UseRealTime();

// Twenty records of the kinds the setters take: Booleans and integers.
std::string TwentyRecords() {
  // A record is the name, a space and then the raw value, with nothing between one record and the
  // next. The reader therefore has to know from the property's type how many bytes to take.
  std::string data;
  for (int round = 0; round < 2; ++round) {
    for (const Setter& setter : kSetters) {
      data += setter.name;
      data += ' ';
      // A Boolean takes one byte, so the record for Visible is 7 + 1 + 1 = 9 bytes long.
      if (setter.type[0] == 'b') data += '\x01';
      // An integer takes four bytes, highest first, so these stand for 7 and the record for
      // TabIndex is 8 + 1 + 4 = 13 bytes long. The explicit length is needed because a plain C
      // string would end at the first zero.
      if (setter.type[0] == 'i') data += std::string("\0\0\0\x07", 4);
    }
  }
  return data;
}

void BM_TwentySetterCallsBaseline(benchmark::State& state) {
  OpenCanvas open;
  for (auto _ : state) {
    // Two rounds of ten calls, with the values the records carry: 1 for the Booleans and 7 for the
    // integers.
    for (int round = 0; round < 2; ++round) {
      ControlVisibleSetter(gCanvas, 0, 1);
      controlEnabledSetter(gCanvas, 0, 1);
      ControlTabIndexSetter(gCanvas, 0, 7);
      controlLockLeftSetter(gCanvas, 0, 1);
      controlLockTopSetter(gCanvas, 0, 1);
      controlLockRightSetter(gCanvas, 0, 1);
      controlLockBottomSetter(gCanvas, 0, 1);
      ControlTabStopSetter(gCanvas, 0, 1);
      controlAutoDeactivateSetter(gCanvas, 0, 1);
      ControlIndexSetter(gCanvas, 0, 7);
    }
  }
}
BENCHMARK(BM_TwentySetterCallsBaseline);

void BM_TwentyMassPropertyRecords(benchmark::State& state) {
  OpenCanvas open;
  std::string records = TwentyRecords();
  // Built from a pointer and a length, because the data contains zero bytes. It is made once,
  // outside the loop, so only the parsing and the setter calls are timed.
  MORVstring data = MORVstring::FromBytes(records.data(), static_cast<uint32_t>(records.size()), kEncodingASCII);
  for (auto _ : state) RuntimeMassPropertySetter(gCanvas, data.Record());
}
BENCHMARK(BM_TwentyMassPropertyRecords);

void BM_DrawTextIntoADibBaseline(benchmark::State& state) {
  DrawableBitmap image(32, PackPoint(0, 0), PackPoint(kLabelHeight, kLabelWidth));
  bool mustRelease = false;
  HDC dc = image.AcquireDC(&mustRelease);
  // A negative height asks for the height of the characters without the internal leading. At 96
  // dots per inch the label's 12 points come to 12 * 96 / 72 = 16 pixels.
  HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  HGDIOBJ old = SelectObject(dc, font);
  // Keeps DrawTextW from painting a background behind the letters, since FillRect has already laid
  // one down.
  SetBkMode(dc, TRANSPARENT);
  RECT all = {0, 0, kLabelWidth, kLabelHeight};
  for (auto _ : state) {
    // The brush belongs to the system, so it is not deleted afterwards.
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    DrawTextW(dc, kCaption, -1, &all, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
  // The old font goes back in first, because a font must not be deleted while it is selected into
  // a DC.
  SelectObject(dc, old);
  DeleteObject(font);
  image.ReleaseDC(mustRelease);
}
BENCHMARK(BM_DrawTextIntoADibBaseline)->UseRealTime();

void BM_PaintAnOpaqueLabel(benchmark::State& state) {
  OpenCanvas open;
  // The messages go to the window of the label's own pane, not to the window that holds the
  // controls.
  HWND label = ControlPane(gLabel)->Window();
  for (auto _ : state) {
    ::InvalidateRect(label, nullptr, FALSE);
    SendMessageW(label, WM_PAINT, 0, 0);
  }
}
BENCHMARK(BM_PaintAnOpaqueLabel)->UseRealTime();

std::wstring RowName(int32_t i) { return L"Customer number " + std::to_wstring(i); }

void BM_AddAndRemoveComboRowsBaseline(benchmark::State& state) {
  OpenCanvas open;
  // A child of the same parent as the canvas, and created without WS_VISIBLE. The style does not
  // ask for sorting, so the rows stay in the order they are added.
  HWND combo = CreateWindowW(L"ComboBox", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 70, 200, 24,
                             GetParent(open.native), nullptr, nullptr, nullptr);
  for (auto _ : state) {
    // The string that RowName returns lives until the end of the whole statement, so its pointer
    // stays valid while the message is handled.
    for (int32_t i = 0; i < kRows; ++i)
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RowName(i).c_str()));
    // Deleting index 0 moves the rest down by one, so 5,000 deletions empty the list and the next
    // pass starts from nothing.
    for (int32_t i = 0; i < kRows; ++i) SendMessageW(combo, CB_DELETESTRING, 0, 0);
  }
  // Destroyed here, before open goes out of scope and closes the parent window.
  DestroyWindow(combo);
}
BENCHMARK(BM_AddAndRemoveComboRowsBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AddRowsAndRemoveThemFromTheTop(benchmark::State& state) {
  OpenCanvas open;
  // The last index is 4,999, which gives room for kRows elements. The array is filled once and
  // used again by each pass.
  ArrayObject* rows = CreateArray(1, RuntimeArray::kString, kRows - 1);
  for (int32_t i = 0; i < kRows; ++i) {
    std::string name = "Customer number " + std::to_string(i);
    MORVstring row(name.c_str(), kEncodingASCII);
    // The record's address is passed as a uint32_t, which holds a pointer only in a 32-bit build.
    // The local string ends with this loop step, so afterwards the text has to be kept alive by
    // the array.
    RuntimeDirectWriteObjectArray(rows, i, reinterpret_cast<uint32_t>(row.Record()));
  }
  for (auto _ : state) {
    RuntimeComboBoxAddRows(gPopup, rows);
    // Takes the first row each time until none is left, so each pass begins with an empty menu, as
    // in the baseline.
    for (int32_t i = 0; i < kRows; ++i) RuntimeComboBoxRemoveRow(gPopup, 0);
  }
  RuntimeUnlockObject(&rows->header);
}
BENCHMARK(BM_AddRowsAndRemoveThemFromTheTop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
