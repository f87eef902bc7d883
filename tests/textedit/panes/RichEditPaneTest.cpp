/*
 * Checks which window a RichEditPane makes from its control's stored properties and how the pane
 * then describes itself. A table covers class, style bits and scroll bars for edit fields, text
 * areas and text fields. Further tests cover which panes count as text entries, the colours a text
 * field gives its device context, and the nesting of event suppression. Panes come from an
 * EditWindow, except that ChildPane builds one beneath another pane to imitate a list box's cell
 * editor.
 */
#include "textedit/panes/RichEditPane.h"

#include "controls/control/ControlFields.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

namespace {

enum class Kind { kEditField, kTextArea, kTextField };

RuntimeClass* ClassOf(Kind kind) {
  const ViewClasses& c = TheViewClasses();
  return kind == Kind::kEditField ? c.testEditField : kind == Kind::kTextArea ? c.testTextArea : c.testTextField;
}

// What the stored properties make of the pane's window.
struct VariantCase {
  const char* name;
  Kind kind;
  bool styled, multiLine, hScroll, vScroll, border;
  // In the rows below, 2 gives ES_CENTER and 3 gives ES_RIGHT, while 0 adds neither bit.
  int32_t alignment;
  const char* windowClass;
  uint32_t style;  // the window style's bits of interest
  // False for the rows whose window is a plain "Edit". The pane then reports neither styled nor
  // multi-line, whatever was stored, as the test's conditions with c.rich spell out.
  bool rich;
};

// The control shows and hides its scroll bars as the text needs them, so
// their style bits are read from the pane.
constexpr uint32_t kStyleBits = ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_CENTER | ES_RIGHT;

class PaneVariants : public EditTest, public testing::WithParamInterface<VariantCase> {};

TEST_P(PaneVariants, StoredPropertiesPickTheWindowAndItsStyle) {
  const VariantCase& c = GetParam();
  Watchdog watchdog;
  // The properties are written in the setup callback because the window's class and style are what
  // they are meant to decide.
  EditWindow w(ClassOf(c.kind), [&](RuntimeObject* control) {
    EditFields* f = EditFieldsOf(control);
    f->styled = c.styled, f->multiLine = c.multiLine, f->scrollBarHorizontal = c.hScroll;
    f->scrollBar = c.vScroll, f->border = c.border, f->alignment = c.alignment;
  });
  RichEditPane* pane = w.Pane();
  ASSERT_NE(pane, nullptr);
  char windowClass[64] = "";
  GetClassNameA(pane->Window(), windowClass, sizeof windowClass);
  EXPECT_STREQ(windowClass, c.windowClass);
  EXPECT_EQ(static_cast<uint32_t>(GetWindowLongW(pane->Window(), GWL_STYLE)) & kStyleBits, c.style);
  EXPECT_EQ((GetWindowLongW(pane->Window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0, c.border);
  // A stored scroll bar counts only together with multi-line.
  EXPECT_EQ(pane->HasHorizontalBar(), c.hScroll && c.multiLine);
  EXPECT_EQ(pane->HasVerticalBar(), c.vScroll && c.multiLine);
  EXPECT_EQ(pane->IsRich(), c.rich);
  EXPECT_EQ(pane->IsStyled(), c.styled && c.rich);
  EXPECT_EQ(pane->IsMultiline(), c.multiLine && c.rich);
  EXPECT_EQ(pane->OwnerControl(), w.Control());
  EXPECT_TRUE(pane->IsTextEntry());
  EXPECT_EQ(pane->KeepsReturnAsText(), c.multiLine && c.rich);
}

// Under Wine 8 "msftedit" loads, so every rich pane is of its class.
INSTANTIATE_TEST_SUITE_P(
    Table, PaneVariants,
    testing::Values(
        VariantCase{"PlainSingleLine", Kind::kEditField, false, false, false, false, true, 0, "RichEdit50W",
                    ES_AUTOHSCROLL, true},
        VariantCase{"PlainMultiLine", Kind::kEditField, false, true, false, false, false, 0, "RichEdit50W",
                    ES_MULTILINE | ES_NOHIDESEL, true},
        VariantCase{"StyledSingleLine", Kind::kEditField, true, false, false, false, false, 0, "RichEdit50W",
                    ES_AUTOHSCROLL, true},
        VariantCase{"StyledMultiLineBothBars", Kind::kTextArea, true, true, true, true, true, 0, "RichEdit50W",
                    ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL, true},
        VariantCase{"MultiLineHorizontalBar", Kind::kTextArea, false, true, true, false, false, 0, "RichEdit50W",
                    ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL, true},
        VariantCase{"MultiLineVerticalBar", Kind::kTextArea, false, true, false, true, false, 0, "RichEdit50W",
                    ES_MULTILINE | ES_NOHIDESEL | ES_AUTOVSCROLL, true},
        VariantCase{"TextField", Kind::kTextField, false, false, false, false, true, 0, "Edit", ES_AUTOHSCROLL, false},
        VariantCase{"TextFieldCentred", Kind::kTextField, false, false, false, false, false, 2, "Edit",
                    ES_AUTOHSCROLL | ES_CENTER, false},
        VariantCase{"TextFieldRight", Kind::kTextField, false, false, false, false, false, 3, "Edit",
                    ES_AUTOHSCROLL | ES_RIGHT, false}),
    CaseName());

// A pane under a pane of the given control, as a list box lays its cell
// editor over its rows.
class ChildPane {
 public:
  // Takes over the caller's reference to the parent control and unlocks it in the destructor. The
  // parent pane gets its control before the child is made, so the child has an owner to be judged
  // by from the start.
  ChildPane(SubPane* content, RuntimeObject* parentControl)
      : parent_(content, ContentRect(20, 40, 100, 40)), control_(parentControl) {
    parent_->SetRunControl(control_);
    RichEditPlacement placement = {nullptr, parent_.get(), false, 0, false, nullptr, Point(45, 25), Point(65, 95)};
    child_ = NewSingleLineRichEditPane(placement);
  }
  // The order matters: the child closes while its parent still stands, the parent lets go of the
  // control before the control is unlocked, and the parent pane itself goes last, with the
  // members.
  ~ChildPane() {
    child_->Close();
    parent_->SetRunControl(nullptr);
    RuntimeUnlockObject(control_);
  }
  // The pane still belongs to this object, so the pointer must not be used after it is destroyed.
  RichEditPane* get() const { return child_; }

 private:
  Open<TestPane> parent_;
  RuntimeObject* control_;
  RichEditPane* child_;
};

// The two child panes are built alike and differ just in the class of the parent's control, so
// that class decides the answer. Each sits in its own block, so the first is gone before the
// second is placed on the same content pane.
TEST_F(EditTest, OnlyEditControlsAndAListboxsCellEditorAreTextEntries) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  SubPane* content = ControlFieldsOf(w.Control())->contentPane;
  {
    ChildPane cellEditor(content, RuntimeNewObject(TestListboxClass()));
    EXPECT_TRUE(cellEditor.get()->IsTextEntry());
  }
  {
    ChildPane otherChild(content, RuntimeNewObject(TheViewClasses().testCanvas));
    EXPECT_FALSE(otherChild.get()->IsTextEntry());
  }
  EXPECT_FALSE(content->IsTextEntry());
}

// The fields hold colours as 0x00RRGGBB, while a COLORREF has red in its lowest byte. The stored
// 0x00102030 must therefore arrive as RGB(0x10, 0x20, 0x30), which is 0x00302010 as a number;
// copying it unchanged would swap red and blue.
TEST_F(EditTest, ATextFieldPaneAnswersTheColourMessageWithItsBrush) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testTextField, [](RuntimeObject* control) {
    EditFieldsOf(control)->backColor = 0x00102030;
    EditFieldsOf(control)->textColor = 0x00405060;
  });
  HDC dc = GetDC(w.Pane()->Window());
  HBRUSH brush = w.Pane()->TextEntryColorBrush(dc);
  EXPECT_NE(brush, nullptr);
  EXPECT_EQ(GetBkColor(dc), RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(GetTextColor(dc), RGB(0x40, 0x50, 0x60));
  ReleaseDC(w.Pane()->Window(), dc);
  EditWindow rich(TheViewClasses().testEditField);
  EXPECT_EQ(rich.Pane()->TextEntryColorBrush(nullptr), nullptr) << "a rich pane paints its own background";
}

// Asks the control itself, so the tests see the mask in force and not the pane's record of it.
LRESULT EventMask(RichEditPane* pane) { return SendMessageW(pane->Window(), EM_GETEVENTMASK, 0, 0); }

// Two begins and two ends take the count through 1, 2, 1 and 0. The mask is zero from the first
// begin and comes back when the count returns to 0, so an inner guard can't switch events on while
// an outer one still needs them off.
TEST_F(EditTest, NestedGuardsRestoreTheEventMaskOnlyAtTheOutermostEnd) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testEditField);
  RichEditPane* pane = w.Pane();
  EXPECT_EQ(EventMask(pane), kRichEditEventMask);
  pane->BeginSuppressEvents();
  pane->BeginSuppressEvents();
  EXPECT_EQ(EventMask(pane), 0);
  pane->EndSuppressEvents();
  EXPECT_EQ(EventMask(pane), 0);
  pane->EndSuppressEvents();
  EXPECT_EQ(EventMask(pane), kRichEditEventMask);
  {
    // One end too many must be reported as a failed assertion. The watcher collects the report so
    // the test can read it.
    AssertionWatcher watcher;
    pane->EndSuppressEvents();
    ASSERT_EQ(watcher.Reports().size(), 1u);
    EXPECT_NE(watcher.Reports()[0].find("mSuppressEventsCount >= 0"), std::string::npos) << watcher.Reports()[0];
  }
  EXPECT_EQ(pane->SuppressEventsCount(), -1);
  // Brings the count from -1 back to 0, so the pane is closed in a balanced state.
  pane->BeginSuppressEvents();
}

}  // namespace
