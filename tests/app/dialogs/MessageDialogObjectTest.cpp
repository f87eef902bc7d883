/*
 * Drives real message dialogs and checks their properties, their windows and their answers. The
 * fixture makes a dialog object, and the tests set it up through the exported setters or straight
 * in its record. ShowModal blocks the test's thread, so a driver started beforehand waits on
 * another thread for the window, takes a snapshot of its buttons and frame, and presses a button
 * or closes the dialog to let the call return. Expected places come from LayOutMessageDialog fed
 * with texts measured in the system's fonts, and painting is checked pixel by pixel.
 */
#include "app/dialogs/MessageDialogObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/dialogs/MessageDialogLayout.h"
#include "app/dialogs/WindowDriver.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowTestSupport.h"
#include "core/TestClasses.h"
#include "core/exceptions/Raise.h"
#include "graphics/text/FontCache.h"
#include "strings/encodings/EncodingConversion.h"
#include "support/AssertionWatcher.h"

namespace {

// The program's dialog classes, as a compiled program declares them.
void EnsureDialogClasses() {
  // Registers the classes once per process through the initializer of a static; the TestClasses
  // object is never deleted, so they stay valid for later tests.
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* dialog = classes->Make("MessageDialog");
    // An object is the header with the native record right behind it, so the size covers both; the
    // initializer and finalizer work on that record.
    dialog->size = sizeof(RuntimeObject) + sizeof(MessageDialog);
    dialog->initializer = MessageDialogInitializer;
    dialog->finalizer = MessageDialogFinalizer;
    RuntimeClass* button = classes->Make("MessageDialogButton");
    button->size = sizeof(RuntimeObject) + sizeof(MessageDialogButtonFields);
    // The three button classes derive from MessageDialogButton and add no fields, so they take
    // over its size.
    for (const char* name : {"_ActionButton", "_CancelButton", "_AlternateActionButton"})
      classes->Make(name, button)->size = button->size;
    return true;
  }();
  (void)made;
}

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

// A native button of the dialog as the user sees it.
struct SeenButton {
  // As GetWindowText gives it, with the ampersand of a shortcut still in it.
  std::wstring caption;
  RECT rect;  // in the dialog's client coordinates
  bool isDefault;
  HWND handle;
};

struct SeenDialog {
  RECT client = {};
  std::vector<SeenButton> buttons;  // left to right
  // These defaults remain when no WindowPane belongs to the handle, so a check on the frame type
  // fails instead of reading a random value.
  int32_t frameType = -1;
  bool cancelIsSet = false;
  std::wstring cancelCaption;
  bool defaultIsSet = false;
};

// Called by EnumChildWindows for each child; returning TRUE goes on to the next. Children of
// another window class are passed over. The data is a pair of the dialog's handle and the snapshot
// to fill.
BOOL CALLBACK CollectButton(HWND child, LPARAM data) {
  char type[16] = {};
  GetClassNameA(child, type, sizeof type);
  if (_stricmp(type, "Button") != 0) return TRUE;
  auto* seen = reinterpret_cast<std::pair<HWND, SeenDialog*>*>(data);
  SeenButton button = {};
  wchar_t caption[128] = {};
  GetWindowTextW(child, caption, 128);
  button.caption = caption;
  GetWindowRect(child, &button.rect);
  // GetWindowRect gives screen coordinates. Mapping the rectangle as two points makes it relative
  // to the dialog's client area, the system that the layout's rectangles use.
  MapWindowPoints(nullptr, seen->first, reinterpret_cast<POINT*>(&button.rect), 2);
  // The low four bits of the style hold the kind of button; the other bits are flags and must not
  // take part in the comparison.
  button.isDefault = (GetWindowLongW(child, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
  button.handle = child;
  seen->second->buttons.push_back(button);
  return TRUE;
}

// Takes a snapshot of the dialog, so that it can be checked after the window is gone.
SeenDialog Look(HWND dialog) {
  SeenDialog seen;
  GetClientRect(dialog, &seen.client);
  std::pair<HWND, SeenDialog*> data(dialog, &seen);
  EnumChildWindows(dialog, CollectButton, reinterpret_cast<LPARAM>(&data));
  // Children are enumerated in z-order, which need not be the order on screen; after the sort,
  // index 0 is the leftmost button.
  std::sort(seen.buttons.begin(), seen.buttons.end(),
            [](const SeenButton& a, const SeenButton& b) { return a.rect.left < b.rect.left; });
  if (WindowPane* pane = WindowPaneForHandle(dialog)) {
    seen.frameType = pane->FrameType();
    seen.defaultIsSet = pane->FindDefaultButton() != nullptr;
    if (SubPane* cancel = pane->FindCancelButton()) {
      seen.cancelIsSet = true;
      wchar_t caption[128] = {};
      GetWindowTextW(cancel->Window(), caption, 128);
      seen.cancelCaption = caption;
    }
  }
  return seen;
}

// Posts the same WM_COMMAND that a click sends to the parent. Posting returns at once, so the
// driver's thread does not wait while the dialog handles the press and closes.
void Press(const SeenButton& button) {
  PostMessageW(GetParent(button.handle), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(button.handle), BN_CLICKED),
               reinterpret_cast<LPARAM>(button.handle));
}

// The result points into the snapshot and is valid as long as that is; null means that no button
// has exactly this caption.
const SeenButton* Captioned(const SeenDialog& seen, const wchar_t* caption) {
  for (const SeenButton& button : seen.buttons)
    if (button.caption == caption) return &button;
  return nullptr;
}

// Gives each test a new dialog object and its native record; record_ points into dialog_ and is
// valid only until TearDown unlocks the object.
class MessageDialogObjectTest : public WindowTest {
 protected:
  void SetUp() override {
    EnsureDialogClasses();
    // The classes have to be registered before the dialog object can be made from them.
    EnsureScreenClass();
    dialog_ = ClassRefNewObject(MessageDialogClassRef());
    ASSERT_NE(dialog_, nullptr);
    record_ = reinterpret_cast<MessageDialog*>(dialog_ + 1);
  }
  void TearDown() override {
    RuntimeUnlockObject(dialog_);
    WindowTest::TearDown();
  }
  // Index 0 is the cancel button, 1 the action button and 2 the alternate one. The reference that
  // the getter adds is dropped here at once, so callers can compare or use the object without
  // unlocking it.
  RuntimeObject* Button(int32_t index) {
    RuntimeObject* button = MDButtonGetter(dialog_, index);
    RuntimeUnlockObject(button);  // the dialog keeps it
    return button;
  }
  // Shows the dialog while the step looks at it on the driver's thread.
  RuntimeObject* ShowWith(std::function<void(HWND, const SeenDialog&)> step) {
    // The driver has to be waiting before ShowModal starts, since that call returns only when the
    // dialog is answered. The step must therefore press a button or close the window. The snapshot
    // is taken after the first painting, when the controls are in place.
    WindowDriver driver(nullptr, nullptr, [&](HWND window) {
      EXPECT_TRUE(AwaitPainted(window));
      step(window, Look(window));
    });
    RuntimeObject* answer = MessageDialogShowModal(dialog_);
    EXPECT_TRUE(driver.Found());
    return answer;
  }

  RuntimeObject* dialog_ = nullptr;
  MessageDialog* record_ = nullptr;
};

TEST_F(MessageDialogObjectTest, InitialisationMakesTheButtonsAndDefaults) {
  EXPECT_EQ(MessageDialogIconGetter(dialog_), 0);
  for (int32_t index : {0, 1, 2}) {
    RuntimeObject* button = Button(index);
    ASSERT_NE(button, nullptr);
    // Each button points back to the record of the dialog it belongs to.
    EXPECT_EQ(reinterpret_cast<MessageDialogButtonFields*>(button + 1)->dialog, record_);
  }
  EXPECT_EQ(MDButtonGetter(dialog_, 3), nullptr);
  // Visible, Default, Cancel of action, cancel and alternate.
  const bool expected[3][3] = {{true, true, false}, {false, false, true}, {false, false, false}};
  // The table goes by action, cancel, alternate, while the getter's index puts cancel first; this
  // maps one order to the other.
  const int32_t indexOf[3] = {1, 0, 2};
  for (int role = 0; role < 3; ++role)
    for (int flag = 0; flag < 3; ++flag)
      EXPECT_EQ(MDBBooleanGetter(Button(indexOf[role]), flag), expected[role][flag]) << role << flag;
  EXPECT_FALSE(MDBBooleanGetter(nullptr, 0));
  EXPECT_FALSE(MDBBooleanGetter(dialog_, 0));  // not a button
  // The dialog keeps a single default role, so making the cancel button the default takes it away
  // from the action button.
  MDBBooleanSetter(Button(0), 1, true);
  EXPECT_EQ(record_->defaultButton, kRoleCancel);
  MDBBooleanSetter(Button(1), 1, false);  // not the default, still clears it
  EXPECT_EQ(record_->defaultButton, kRoleUnknown);
  MDBBooleanSetter(Button(1), 0, false);  // the action button always shows
  EXPECT_TRUE(MDBBooleanGetter(Button(1), 0));
}

// The setter takes -1 to 3. A 4 raises OutOfBoundsException and leaves the 3 stored before it.
TEST_F(MessageDialogObjectTest, IconsOutsideTheRangeRaiseAndStoreNothing) {
  MDIconSetter(dialog_, 0, 3);
  // Cleared after the valid call, so the count of 1 belongs to the setting of 4 alone.
  ClearLastRaisedException();
  MDIconSetter(dialog_, 0, 4);
  EXPECT_EQ(LastRaisedException().count, 1u);
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  EXPECT_STREQ(LastRaisedException().message,
               "The integer value 4 is not in the range of enumerated icons for the MessageDialog class.");
  EXPECT_EQ(MessageDialogIconGetter(dialog_), 3);
  MDIconSetter(dialog_, 0, -1);
  EXPECT_EQ(MessageDialogIconGetter(dialog_), -1);
}

TEST_F(MessageDialogObjectTest, TextsAndCaptionsAreKeptAsGiven) {
  MessageDialogMessageSetter(dialog_, Ascii("Save?").Record());
  MessageDialogExplanationSetter(dialog_, Ascii("Or not.").Record());
  MessageDialogTitleSetter(dialog_, Ascii("Editor").Record());
  // The button's caption is stored in the dialog's record, here in alternateCaption, and the
  // ampersand is kept as an ordinary character of the text.
  MDBCaptionSetter(Button(2), 0, Ascii("&Don't Save").Record());
  using Getter = StringRecord* (*)(RuntimeObject*);
  const std::pair<Getter, const char*> texts[] = {{MessageDialogMessageGetter, "Save?"},
                                                  {MessageDialogExplanationGetter, "Or not."},
                                                  {MessageDialogTitleGetter, "Editor"}};
  for (const auto& [getter, text] : texts)
    EXPECT_TRUE(MORVstring::Adopt(getter(dialog_)).EqualsCStringNoCase(text)) << text;
  StringRecord* caption = MDBCaptionGetter(Button(2));
  EXPECT_NE(caption, record_->alternateCaption.Record());  // a copy
  EXPECT_TRUE(MORVstring::Adopt(caption).EqualsCStringNoCase("&Don't Save"));
  EXPECT_EQ(MessageDialogTitleGetter(nullptr), nullptr);
}

// The title is the caption of the window that would own a dialog.
TEST_F(MessageDialogObjectTest, TheDefaultTitleIsTheOwnersCaption) {
  // This dialog was made by the fixture before any owner window was opened here, so its title is
  // empty.
  EXPECT_TRUE(MORVstring::Adopt(MessageDialogTitleGetter(dialog_)).IsEmpty());
  Open<RecordingWindowPane> owner(0, ContentRect(40, 60, 300, 200));
  ApplyAllPendingBounds();
  SetActiveWindow(owner->Window());
  // The title depends on which window is active, and Windows may refuse to activate one; without
  // an active owner there is nothing to check.
  if (DialogOwnerWindow() != owner->Window()) GTEST_SKIP() << "the window manager did not activate the window";
  // A second dialog, made while the owner is active, picks up that window's caption.
  RuntimeObject* second = ClassRefNewObject(MessageDialogClassRef());
  MORVstring title = ConvertStringEncoding(kEncodingUTF8, MORVstring::Adopt(MessageDialogTitleGetter(second)));
  EXPECT_TRUE(title.EqualsCStringNoCase("Test window"));
  RuntimeUnlockObject(second);
}

// Widths and heights in the dialog's fonts ("System" and "SmallSystem" at
// the default size), measured here as the port measures them.
class SystemFontMeasurer : public DialogMeasurer {
 public:
  // Keeps only the pointers, so the texts and the caption array must outlive the measurer. The two
  // fonts are acquired here and released in the destructor.
  SystemFontMeasurer(const wchar_t* message, const wchar_t* explanation, const wchar_t* captions[3])
      : message_(message), explanation_(explanation), captions_(captions) {
    TextStyle system = PlainTextStyle("System", 0, kTextUnitDefault);
    TextStyle small = PlainTextStyle("SmallSystem", 0, kTextUnitDefault);
    messageFont_ = AcquireFontHandle(&system);
    smallFont_ = AcquireFontHandle(&small);
  }
  ~SystemFontMeasurer() override {
    ReleaseFontHandle(messageFont_);
    ReleaseFontHandle(smallFont_);
  }
  double MessageWidth() override { return Width(messageFont_, message_); }
  // The explanation's width is taken in the message font, although its height below uses the small
  // font in which it is wrapped. The expected dialog width depends on this pairing.
  double ExplanationWidth() override { return Width(messageFont_, explanation_); }
  double CaptionWidth(DialogButton b) override { return Width(messageFont_, captions_[b]); }
  int32_t MessageHeight(int32_t wrap) override { return Height(messageFont_, message_, wrap); }
  int32_t ExplanationHeight(int32_t wrap) override { return Height(smallFont_, explanation_, wrap); }

 private:
  static int32_t Width(HFONT font, const wchar_t* text) {
    HDC dc = GetDC(nullptr);
    // A device context starts with a default font. The wanted one is selected for measuring, and
    // the old one put back before the context is released.
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return extent.cx;
  }
  static int32_t Height(HFONT font, const wchar_t* text, int32_t wrap) {
    // The right edge sets the wrap width; the bottom is just room enough, since measuring replaces
    // it with the height needed.
    RECT area = {0, 0, wrap, 32767};
    // An empty text takes no height, so it does not push the buttons down.
    if (!*text) return 0;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    // DT_CALCRECT measures without drawing, and DT_NOPREFIX counts an ampersand as a character
    // instead of an underline mark.
    DrawTextW(dc, text, -1, &area, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return area.bottom - area.top;
  }
  const wchar_t* message_;
  const wchar_t* explanation_;
  const wchar_t** captions_;
  HFONT messageFont_, smallFont_;
};

// The pixels of a device context's top-left area as 0x00RRGGBB.
std::vector<uint32_t> Capture(HDC source, int32_t width, int32_t height) {
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info = {};
  // The negative height stores the top row first, so pixel (x, y) is element y * width + x.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
  // GDI may hold drawing calls back in a batch; the copy has to be finished before the bits are
  // read directly.
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  // The bits belong to the bitmap, so they are copied out before it is deleted.
  std::vector<uint32_t> pixels(first, first + static_cast<size_t>(width) * height);
  // The fourth byte of a pixel is no part of its colour and could hold anything, so it is cleared
  // before pixels are compared.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

// The width of the primary monitor without the taskbar and docked bars; the layout derives the
// widest allowed dialog from it.
int32_t WorkAreaWidth() {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work.right - work.left;
}

// The client size and the buttons (action, alternate, cancel, left to
// right) are where the layout puts them for the measured texts; the pressed
// button's object is the answer.
TEST_F(MessageDialogObjectTest, ShowsTheLayoutOfItsTextsAndAnswersThePressedButton) {
  // Indexed by DialogButton. The action caption is measured as "Save" although "&Save" is set,
  // because the ampersand only marks the shortcut and takes no room on the button.
  const wchar_t* captions[3] = {L"Save", L"Cancel", L"Don't Save"};
  MessageDialogMessageSetter(dialog_, Ascii("Do you want to save the changes you made?").Record());
  MessageDialogExplanationSetter(dialog_, Ascii("Your changes are lost if you don't save them.").Record());
  MDBCaptionSetter(Button(1), 0, Ascii("&Save").Record());
  MDBCaptionSetter(Button(2), 0, Ascii("Don't Save").Record());
  // The cancel and alternate buttons are hidden by default and have to be made visible; the layout
  // below gets the same two flags.
  MDBBooleanSetter(Button(0), 0, true);
  MDBBooleanSetter(Button(2), 0, true);
  SystemFontMeasurer measurer(L"Do you want to save the changes you made?",
                              L"Your changes are lost if you don't save them.", captions);
  DialogLayout expected = LayOutMessageDialog({WorkAreaWidth(), true, true}, measurer);
  SeenDialog seen;
  RuntimeObject* answer = ShowWith([&](HWND, const SeenDialog& look) {
    // Copied out, so that the checks after the dialog has closed can still use it.
    seen = look;
    if (const SeenButton* alternate = Captioned(look, L"Don't Save")) Press(*alternate);
  });
  // The answer is the same object that the dialog keeps for that button. It comes with a reference
  // of its own, which is released next.
  EXPECT_EQ(answer, Button(2));
  RuntimeUnlockObject(answer);
  // No owner window is opened in this test; a dialog without an owner has frame type 3, one with
  // an owner 8 or 10.
  EXPECT_EQ(seen.frameType, 3);
  EXPECT_EQ(seen.client.right, expected.width);
  EXPECT_EQ(seen.client.bottom, expected.height);
  ASSERT_EQ(seen.buttons.size(), 3u);
  const DialogButton order[3] = {kActionButton, kAlternateButton, kCancelButton};
  const wchar_t* shown[3] = {L"&Save", L"Don't Save", L"Cancel"};
  for (int i = 0; i < 3; ++i) {
    const Rect16& r = expected.buttons[order[i]];
    EXPECT_EQ(seen.buttons[i].caption, shown[i]);
    EXPECT_EQ(seen.buttons[i].rect.left, r.left) << i;
    EXPECT_EQ(seen.buttons[i].rect.top, r.top) << i;
    EXPECT_EQ(seen.buttons[i].rect.right, r.right) << i;
    EXPECT_EQ(seen.buttons[i].rect.bottom, r.bottom) << i;
  }
  // The leftmost button is the action button, which a new dialog has as its default.
  EXPECT_TRUE(seen.buttons[0].isDefault);
  EXPECT_TRUE(seen.defaultIsSet);
  EXPECT_TRUE(seen.cancelIsSet);
  EXPECT_EQ(seen.cancelCaption, L"Cancel");
}

// Only the action button is visible here. Closing the window still answers the cancel button's
// object, though no such button was on screen.
TEST_F(MessageDialogObjectTest, ClosingAnswersTheCancelButtonAndHiddenButtonsAreNotMade) {
  MessageDialogMessageSetter(dialog_, Ascii("Done.").Record());
  SeenDialog seen;
  RuntimeObject* answer = ShowWith([&](HWND window, const SeenDialog& look) {
    seen = look;
    // Posted, so the step can end and leave the closing to the dialog's own thread.
    PostMessageW(window, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(answer, Button(0));
  RuntimeUnlockObject(answer);
  ASSERT_EQ(seen.buttons.size(), 1u);
  EXPECT_EQ(seen.buttons[0].caption, L"OK");
  // The cancel behaviour names the hidden cancel button: Escape presses none.
  EXPECT_FALSE(seen.cancelIsSet);
}

// The roles for Return and Escape are separate from the buttons themselves: there can be no
// default, and the cancel role can sit on the alternate button.
TEST_F(MessageDialogObjectTest, DefaultAndCancelFollowTheButtonsFlags) {
  MDBBooleanSetter(Button(0), 0, true);
  MDBBooleanSetter(Button(2), 0, true);
  MDBBooleanSetter(Button(1), 1, false);  // no default button
  MDBBooleanSetter(Button(2), 2, true);   // Escape presses the alternate one
  SeenDialog seen;
  RuntimeObject* answer = ShowWith([&](HWND, const SeenDialog& look) {
    seen = look;
    // Pressing the button captioned "Cancel" answers its own object, even though Escape belongs to
    // another button.
    if (const SeenButton* cancel = Captioned(look, L"Cancel")) Press(*cancel);
  });
  EXPECT_EQ(answer, Button(0));
  RuntimeUnlockObject(answer);
  EXPECT_FALSE(seen.defaultIsSet);
  // The alternate button's caption was not set, so it shows the one it was made with.
  EXPECT_EQ(seen.cancelCaption, L"Alternate Action");
}

TEST_F(MessageDialogObjectTest, AnInvalidDefaultIsReportedAndTheDialogStillShows) {
  // Written straight into the record, since the setters store only roles that exist.
  record_->defaultButton = 7;
  record_->cancelBehaviour = -1;
  // Has to exist before the dialog is shown, so that it catches the report made while the dialog
  // is built.
  AssertionWatcher watcher;
  SeenDialog seen;
  RuntimeObject* answer = ShowWith([&](HWND, const SeenDialog& look) {
    seen = look;
    // Only the action button is visible, so the first button of the snapshot is that one and the
    // answer is Button(1).
    if (!look.buttons.empty()) Press(look.buttons[0]);
  });
  EXPECT_EQ(answer, Button(1));
  RuntimeUnlockObject(answer);
  // The one report is about the default button; a cancel behaviour of -1 adds none and merely
  // leaves the window without a cancel button.
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("default button behavior was assigned to an invalid button index"),
            std::string::npos);
  EXPECT_FALSE(seen.cancelIsSet);
}

// Owned by a document window: frame type 8 with the owner disabled while it
// shows; owned by a modal-kind window: frame type 10.
TEST_F(MessageDialogObjectTest, OwnersChooseTheFrameAndAreDisabledWhileItShows) {
  for (int32_t ownerFrame : {0, 2}) {
    Open<RecordingWindowPane> owner(ownerFrame, ContentRect(40, 60, 300, 200));
    ApplyAllPendingBounds();
    bool enabledDuring = true;
    int32_t frameType = -1;
    // RunMessageDialog is called directly here to name the owner, so the test sets up its own
    // driver instead of using ShowWith. The step writes the locals above, which are read after the
    // call has returned.
    WindowDriver driver(nullptr, nullptr, [&](HWND window) {
      EXPECT_TRUE(AwaitPainted(window));
      SeenDialog look = Look(window);
      frameType = look.frameType;
      enabledDuring = IsWindowEnabled(owner->Window());
      if (!look.buttons.empty()) Press(look.buttons[0]);
    });
    // This call answers the role of the pressed button, not a button object.
    EXPECT_EQ(RunMessageDialog(record_, owner.get()), kRoleAction);
    EXPECT_EQ(frameType, ownerFrame == 0 ? 8 : 10);
    // The owner with frame 0 is disabled during the dialog, the one with frame 2 stays enabled;
    // after the dialog both must accept input.
    EXPECT_EQ(enabledDuring, ownerFrame != 0);
    EXPECT_TRUE(IsWindowEnabled(owner->Window()));
  }
}

// The icon is the system's, at (10, 12); every other pixel outside the text
// rectangles and the buttons is the button face.
TEST_F(MessageDialogObjectTest, PaintsTheSystemIconAndKeepsTextInItsRectangles) {
  MDIconSetter(dialog_, 0, 1);
  MessageDialogMessageSetter(dialog_, Ascii("Disk almost full").Record());
  MessageDialogExplanationSetter(dialog_, Ascii("Delete some files to make room for new ones.").Record());
  // The hidden buttons have empty captions, since their widths do not count in the layout.
  const wchar_t* captions[3] = {L"OK", L"", L""};
  SystemFontMeasurer measurer(L"Disk almost full", L"Delete some files to make room for new ones.", captions);
  DialogLayout layout = LayOutMessageDialog({WorkAreaWidth(), false, false}, measurer);
  std::vector<uint32_t> pixels;
  int32_t width = 0, height = 0;
  ShowWith([&](HWND window, const SeenDialog& look) {
    width = look.client.right, height = look.client.bottom;
    HDC dc = GetDC(window);
    // The pixels are taken from the window itself while it shows, so this has to come before the
    // press that closes it.
    pixels = Capture(dc, width, height);
    ReleaseDC(window, dc);
    if (!look.buttons.empty()) Press(look.buttons[0]);
  });
  // The pixel index depends on the width, and the rectangles tested below come from the layout;
  // with another width the comparison would mean nothing, so the test stops.
  ASSERT_EQ(width, layout.width);
  // The icon as the test draws it on the button face.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all = {0, 0, 32, 32};
  // The background comes first, because the transparent parts of the icon let it show through.
  FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
  // Icon number 1 of the dialog stands for the system's exclamation icon.
  DrawIconEx(memory, 0, 0, LoadIconA(nullptr, IDI_EXCLAMATION), 32, 32, 0, nullptr, DI_NORMAL);
  std::vector<uint32_t> icon = Capture(memory, 32, 32);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  int32_t iconDifferences = 0;
  // The icon's top-left pixel is at (10, 12) in the dialog, so pixel (x, y) of the icon is
  // compared with row 12 + y, column 10 + x.
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) iconDifferences += icon[y * 32 + x] != pixels[(12 + y) * width + 10 + x];
  EXPECT_EQ(iconDifferences, 0);
  COLORREF faceRef = GetSysColor(COLOR_BTNFACE);
  // A COLORREF keeps red in the low byte, while captured pixels keep it in bits 16 to 23, so the
  // colour is put together again in that order.
  uint32_t face = GetRValue(faceRef) << 16 | GetGValue(faceRef) << 8 | GetBValue(faceRef);
  auto inside = [](const Rect16& r, int32_t x, int32_t y) { return r.Contains(x, y); };
  int32_t stray = 0, textPixels = 0;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      bool text = inside(layout.message, x, y) || inside(layout.explanation, x, y);
      // Top 12, left 10, bottom 44, right 42: the 32 x 32 pixels of the icon.
      bool other = inside(MakeRect16(12, 10, 44, 42), x, y) || inside(layout.buttons[kActionButton], x, y);
      bool painted = (pixels[y * width + x] & 0xFFFFFF) != face;
      // Adds 1 for each pixel in a text rectangle that differs from the button face, so a dialog
      // without any drawn text cannot pass.
      textPixels += text && painted;
      // Counts painted pixels that belong to no text, icon or button, such as text running out of
      // its rectangle.
      stray += painted && !text && !other;
    }
  }
  EXPECT_GT(textPixels, 0);
  EXPECT_EQ(stray, 0);
}

}  // namespace
