// Tests that need the front window: the focus, and the menu bar that the Edit
// menu items are found in. They run alone, in their own test entry.
#include <cstdlib>

#include "app/loop/Focus.h"
#include "app/menus/MenuItemExports.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "strings/numbers/NumberStrings.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

// A front window with two text fields, "Other" first (it takes the focus
// when the window opens) and "Edit", and a menu bar whose Edit menu holds the
// five standard items.
class TexteditDesktop : public EditTest {
 protected:
  void SetUp() override {
    if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "needs the front window: runs alone, as its own test entry";
    EditTest::SetUp();
    app_ = RegisterTestApplication();
  }
  void TearDown() override {
    if (!app_) return;
    if (window_) {
      WindowMenuBarSetter(window_, 0, nullptr);
      RuntimeCloseWindow(window_);
      RuntimeUnlockObject(window_);
    }
    for (RuntimeObject* object : {other_, edit_, bar_}) RuntimeUnlockObject(object);
    for (RuntimeObject* item : items_) RuntimeUnlockObject(item);
    DeliverQueued();
    UnregisterTestApplication(app_);
  }
  void Open(std::function<void(RuntimeObject* edit)> prepare) {
    Script().createControls = [&](RuntimeObject* window) {
      for (const char* name : {"Other", "Edit"}) {
        RuntimeObject* control = NewTestControl(TheViewClasses().testEditField, name, 10, name[0] == 'O' ? 10 : 50, 200, 24);
        EditFieldsOf(control)->lineSpacing = 1;
        if (name[0] == 'E' && prepare) prepare(control);
        WindowAddControl(window, Text(name).Record(), control);
        RuntimeUnlockObject(control);
      }
    };
    window_ = NewTestWindow("Desk", 100, 100, 320, 200);
    ApplyAllPendingBounds();
    DeliverQueued();
    other_ = RuntimeControlFetch(window_, Text("Other").Record());
    edit_ = RuntimeControlFetch(window_, Text("Edit").Record());
    HWND top = WindowFieldsOf(window_)->pane->Window();
    SetForegroundWindow(top);
    SetActiveWindow(top);
    ClearLog();
  }
  void AddEditMenu() {
    bar_ = RuntimeNewObject(TheViewClasses().menuBar);
    RuntimeObject* menu = NewTestItem(TheViewClasses().menuItem, "Edit", "EditMenu", bar_);
    items_.push_back(menu);
    for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditPaste", "EditSelectAll"})
      items_.push_back(NewTestItem(TheViewClasses().menuItem, name, name, menu));
    WindowMenuBarSetter(window_, 0, bar_);
    DeliverQueued();
  }
  // The enabled state of the five items after the field's listener enabled them.
  std::string Enabled() {
    EditFieldsOf(edit_)->listener->EnableMenuItems(EditPaneOf(edit_));
    std::string states;
    for (size_t i = 1; i < items_.size(); ++i) states += RuntimeMenuItemEnabledGetter(items_[i]) ? '1' : '0';
    return states;
  }
  RichEditPane* Pane() const { return EditPaneOf(edit_); }
  void FocusOn(RuntimeObject* control) {
    SetWindowFocusPane(EditPaneOf(control));
    DeliverQueued();
  }

  Watchdog watchdog_{60000};
  RuntimeObject* app_ = nullptr;
  RuntimeObject* window_ = nullptr;
  RuntimeObject* other_ = nullptr;
  RuntimeObject* edit_ = nullptr;
  RuntimeObject* bar_ = nullptr;
  std::vector<RuntimeObject*> items_;
};

std::string Formatted(const char* format, double value) {
  return BytesOf(FormatNumber(true, MORVstring(format, kEncodingASCII), value));
}

TEST_F(TexteditDesktop, AnUnfocusedFieldShowsItsFormatAndTheFocusedOneItsText) {
  Open([](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("1234.5").Record());
    EditFieldFormatSetter(c, Utf8("#,##0.00").Record());
  });
  ASSERT_EQ(FocusedPane(), EditPaneOf(other_)) << "the first field took the focus";
  EXPECT_EQ(Adopted(editTextGetter(edit_)), Formatted("#,##0.00", 1234.5));
  EXPECT_EQ(Adopted(EditFieldFormattedTextGetter(edit_)), Formatted("#,##0.00", 1234.5));
  Pane()->FocusedByKeyboard();
  FocusOn(edit_);
  EXPECT_EQ(Adopted(editTextGetter(edit_)), "1234.5");
  EXPECT_EQ(editSelStartGetter(edit_), 0);
  EXPECT_EQ(editSelLengthGetter(edit_), 6) << "entered by keyboard: the whole Text";
  Pane()->SetSelection(1, 3);
  FocusOn(other_);
  EXPECT_EQ(Adopted(editTextGetter(edit_)), Formatted("#,##0.00", 1234.5));
  FocusOn(edit_);
  EXPECT_EQ(Adopted(editTextGetter(edit_)), "1234.5");
  EXPECT_EQ(editSelStartGetter(edit_), 1) << "entered with the mouse: the selection it had";
  EXPECT_EQ(editSelLengthGetter(edit_), 2);
  EXPECT_EQ(LogText(), "Other LostFocus\nEdit GotFocus\nEdit LostFocus\nOther GotFocus\nOther LostFocus\nEdit GotFocus\n");
}

TEST_F(TexteditDesktop, TextSetOnAnUnfocusedFormattedFieldFiresTextChangeOnceAndShowsTheFormat) {
  Open([](RuntimeObject* c) { EditFieldFormatSetter(c, Utf8("0.00").Record()); });
  int32_t changes = 0;
  Script().textChange = [&](RuntimeObject* control) {
    if (++changes == 1) editTextSetter(control, 0, Utf8("7").Record());
  };
  editTextSetter(edit_, 0, Utf8("99").Record());
  EXPECT_EQ(changes, 1) << "the handler's own change does not fire TextChange again";
  EXPECT_EQ(Adopted(editTextGetter(edit_)), Formatted("0.00", 7));
  EXPECT_EQ(BytesOf(MORVstring(EditFieldsOf(edit_)->text)), "7");
}

TEST_F(TexteditDesktop, APasswordFieldDisablesOnlyCutAndCopy) {
  Open([](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("secret").Record());
    editPasswordSetter(c, 0, 1);
  });
  AddEditMenu();
  PutClipboardText(L"pasted");
  Pane()->SetSelection(0, 3);
  EXPECT_EQ(Enabled(), "00111") << "EditCut, EditCopy, EditClear, EditPaste, EditSelectAll";
  editPasswordSetter(edit_, 0, 0);
  EXPECT_EQ(Enabled(), "11111");
  Pane()->SetSelection(2, 2);
  EXPECT_EQ(Enabled(), "00011") << "no selection";
}

TEST_F(TexteditDesktop, AReadOnlyFieldNeitherEnablesNorDoesPaste) {
  Open([](RuntimeObject* c) {
    editTextSetter(c, 0, Utf8("fixed").Record());
    editReadOnlySetter(c, 0, 1);
  });
  AddEditMenu();
  PutClipboardText(L"pasted");
  Pane()->SetSelection(0, 2);
  EXPECT_EQ(Enabled(), "01001");
  EditFieldListener* listener = EditFieldsOf(edit_)->listener;
  EXPECT_FALSE(listener->MenuItemAction(Pane(), items_[4]));
  EXPECT_FALSE(listener->MenuItemAction(Pane(), items_[1]));
  EXPECT_EQ(Adopted(editTextGetter(edit_)), "fixed");
  EXPECT_TRUE(listener->MenuItemAction(Pane(), items_[5]));
  EXPECT_EQ(editSelLengthGetter(edit_), 5) << "EditSelectAll";
  editReadOnlySetter(edit_, 0, 0);
  Pane()->SetSelection(0, 2);
  EXPECT_TRUE(listener->MenuItemAction(Pane(), items_[4]));
  EXPECT_EQ(Adopted(editTextGetter(edit_)), "pastedxed");
}

}  // namespace
