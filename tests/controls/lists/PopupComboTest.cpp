/*
 * Drives popup menus and combo boxes through their runtime entry points and checks rows,
 * selection, events, tags, keys, drawing, data binding and type-ahead completion. Most tests add a
 * control to a real window, with an optional callback that sets it up before its pane exists, then
 * act on it or on its pane and compare the rows and the event log. The log and the handler answers
 * are shared state, reset around each test. Where a test needs a selection without a Change event,
 * it goes to the pane directly. The completion tests also swap the maker of the completion object
 * and watch the window procedure of the inner edit.
 */
#include "controls/lists/PopupComboPane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/loop/Focus.h"
#include "app/shortcuts/TranslateShortcutKeys.h"
#include "app/views/WindowAccessors.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/KindTestClasses.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "controls/lists/PopupRowTagProvider.h"
#include "app/themes/PlatformTraits.h"
#include "core/exceptions/Raise.h"
#include "controls/binding/DataBinding.h"
#include "support/VariantTestSupport.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "support/CaseName.h"
#include "support/ViewClasses.h"

#include <commctrl.h>

#include "controls/lists/AutoCompleteStringList.h"

namespace {

class PopupComboTest : public testing::Test {
 protected:
  // Tests set Kinds().change and Kinds().keyDownAnswer without putting them back, so the reset on
  // both sides keeps them from reaching the next test.
  void SetUp() override { ResetKinds(); }
  void TearDown() override { ResetKinds(); }

  // Gives a setup callback for window.Add. It captures the pointer and not the characters, so rows
  // must outlive the call; null is passed on as a null record, which is a different case from an
  // empty text.
  static std::function<void(RuntimeObject*)> Initially(const char* rows) {
    return [=](RuntimeObject* control) { PopupMenuInitialValueSetter(control, rows ? Text(rows).Record() : nullptr); };
  }
  static PopupComboPane* PaneOf(RuntimeObject* control) { return static_cast<PopupComboPane*>(ControlPane(control)); }
  static std::string RowText(RuntimeObject* control, int32_t index) {
    MORVstring row = MORVstring::Adopt(RuntimeComboBoxGetRow(control, index));
    return std::string(reinterpret_cast<const char*>(row.DataPtr()), row.ByteLength());
  }
  // The rows joined by "|".
  static std::string Rows(RuntimeObject* control) {
    // An empty row shows as nothing between two bars: the rows a, empty, b read "a||b".
    std::string rows;
    for (int32_t i = 0, count = RuntimeComboBoxCountGetter(control); i < count; ++i)
      rows += (i ? "|" : "") + RowText(control, i);
    return rows;
  }
  static void Select(RuntimeObject* control, int32_t index) { RuntimeComboBoxSelectionSetter(control, 0, index); }
  // Names the class of the last exception, or gives an empty string when there is none. It clears
  // the record too, so the next call tells only of what was raised in between.
  static std::string Raised() {
    std::string name = LastRaisedException().count ? LastRaisedException().className : "";
    ClearLastRaisedException();
    return name;
  }
};

// One initial value, which may be null, and the rows it must become, joined as Rows() joins them.
struct InitialCase {
  const char* name;
  const char* initialValue;
  const char* rows;
};

class PopupInitialValue : public PopupComboTest, public testing::WithParamInterface<InitialCase> {};

TEST_P(PopupInitialValue, BecomesRowsWhenThePaneIsMade) {
  Watchdog watchdog;
  KindWindow window("Initial", 300, 200);
  for (RuntimeClass* cls : {TheKindClasses().popupMenu, TheKindClasses().comboBox}) {
    RuntimeObject* control = window.Add(cls, "P", 10, 10, 150, 24, Initially(GetParam().initialValue));
    EXPECT_EQ(Rows(control), GetParam().rows) << cls->name;
    // The pane turns the text into rows and leaves no initial value behind, so the rows have one
    // home at a time.
    EXPECT_EQ(PopupMenuInitialValueGetter(control), nullptr) << "taken by the pane";
  }
}

// A return inside the text separates rows, so two in a row enclose an empty one, but a return at
// the very end adds none: "a\r" is one row. A return and line feed together count as a single
// break.
INSTANTIATE_TEST_SUITE_P(Splits, PopupInitialValue,
                         testing::Values(InitialCase{"TwoCarriageReturns", "a\r\rb", "a||b"},
                                         InitialCase{"TrailingReturn", "a\r", "a"},
                                         InitialCase{"ReturnLineFeed", "a\r\nb", "a|b"},
                                         InitialCase{"LineFeed", "a\nb", "a|b"},
                                         InitialCase{"Empty", "", ""}, InitialCase{"Nil", nullptr, ""}),
                         CaseName());

TEST_F(PopupComboTest, BeforeThePaneOnlyAddRowAndListIndexAreKept) {
  Watchdog watchdog;
  KindWindow window("Before", 300, 200);
  // The callback runs before the pane exists. Until then the rows are only text, and added rows
  // are joined to it with a return: x, then y, gives "x\ry".
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, [](RuntimeObject* control) {
    PopupMenuInitialValueSetter(control, Text("x").Record());
    RuntimeComboBoxAddRow(control, Text("y").Record());
    EXPECT_EQ(MORVstring::Adopt(PopupMenuInitialValueGetter(control)).CompareExact(Text("x\ry")), 0);
    // The separator, the inserted row and the emptying all leave the pending text alone. That is
    // why x and y are still there when w is added, and the pane starts with three rows.
    RuntimeComboBoxAddSeparator(control);
    RuntimeComboBoxInsertRow(control, 0, Text("z").Record());
    RuntimeComboBoxEmpty(control);
    RuntimeComboBoxAddRow(control, Text("w").Record());
    // The index is only remembered here: w is not a row yet, so the getter still answers -1. Once
    // the pane has made its rows, index 2 lands on w.
    Select(control, 2);
    EXPECT_EQ(RuntimeComboBoxSelectionGetter(control), -1) << "pending";
    EXPECT_EQ(RuntimeComboBoxCountGetter(control), 0);
  });
  EXPECT_EQ(Rows(popup), "x|y|w");
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), 2);
  EXPECT_EQ(KindLogText(), "") << "the pending index applies without Change";
}

TEST_F(PopupComboTest, EveryListIndexAssignmentFiresChangeButNotInsideItself) {
  Watchdog watchdog;
  KindWindow window("Change", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, Initially("a\rb\rc"));
  Select(popup, 1);
  // Assigning the index that is already selected counts as an assignment and fires again.
  Select(popup, 1);
  // With three rows, 7 selects nothing. Change still fires, with index -1 and an empty text.
  Select(popup, 7);
  // The handler assigns an index itself. If that fired Change as well, it would call itself
  // without end; instead the nested assignment moves the selection from 2 to 0 and the log gets
  // one line, for 2.
  Kinds().change = [](RuntimeObject* control) { Select(control, 0); };
  Select(popup, 2);
  EXPECT_EQ(KindLogText(), "P Change 1 b\nP Change 1 b\nP Change -1 \nP Change 2 c\n");
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), 0) << "the handler's index still reaches the control";
}

TEST_F(PopupComboTest, PopupMenusDropMnemonicsAndComboBoxesKeepThem) {
  Watchdog watchdog;
  KindWindow window("Mnemonics", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24);
  RuntimeObject* combo = window.Add(TheKindClasses().comboBox, "C", 10, 50, 150, 24);
  for (RuntimeObject* control : {popup, combo}) {
    // The text has both forms of the ampersand: in a popup menu the doubled one becomes a literal
    // ampersand and the single one disappears, while a combo box stores the text as given. A
    // separator reads back as "-" in both.
    RuntimeComboBoxAddRow(control, Text("Fish && &chips").Record());
    RuntimeComboBoxAddSeparator(control);
  }
  EXPECT_EQ(Rows(popup), "Fish & chips|-");
  EXPECT_EQ(Rows(combo), "Fish && &chips|-");
}

TEST_F(PopupComboTest, InsertingAndRemovingKeepTheSelectedIndexNumberWithoutChange) {
  Watchdog watchdog;
  KindWindow window("Reselect", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, Initially("a\rb\rc"));
  // False selects without firing Change, so the log checked at the end shows only what inserting
  // and removing do.
  PaneOf(popup)->SetListIndex(1, false);
  // The selection is kept as a number and does not follow its row: index 1 was b, and with "top"
  // in front it is a.
  RuntimeComboBoxInsertRow(popup, 0, Text("top").Record());
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), 1) << "now on the row above";
  EXPECT_EQ(Rows(popup), "top|a|b|c");
  RuntimeComboBoxRemoveRow(popup, 1);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), 1) << "the row that took its place";
  EXPECT_EQ(RowText(popup, 1), "b");
  // Rows are now top, b, c. Selecting c and removing it leaves two rows, so index 2 has nothing to
  // fall on and becomes -1.
  PaneOf(popup)->SetListIndex(2, false);
  RuntimeComboBoxRemoveRow(popup, 2);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), -1) << "the last row gone, none selected";
  EXPECT_EQ(KindLogText(), "");
}

TEST_F(PopupComboTest, InsertRowAppendsForMinusOneAndPastTheEndChangesNothing) {
  Watchdog watchdog;
  KindWindow window("Insert", 300, 200);
  RuntimeObject* combo = window.Add(TheKindClasses().comboBox, "C", 10, 10, 150, 24, Initially("a\rb"));
  // -1 appends at index 2, while 9 is beyond the three rows there are by then and is dropped
  // without a row.
  RuntimeComboBoxInsertRow(combo, -1, Text("end").Record());
  RuntimeComboBoxInsertRow(combo, 9, Text("far").Record());
  EXPECT_EQ(Rows(combo), "a|b|end");
  RuntimeObject* tag = NewTestControl(TheKindClasses().label, "Tag", 0, 0, 1, 1);
  RuntimeComboBoxSetRowTag(tag, combo, 2);
  RuntimeObject* read = RuntimeComboBoxGetRowTag(combo, 2);
  EXPECT_EQ(read, tag) << "the appended row holds its own tag";
  // Reading a tag hands the caller a reference of its own, which has to be released apart from the
  // one the test got when it made the tag.
  RuntimeUnlockObject(read);
  EXPECT_EQ(RuntimeComboBoxGetRowTag(combo, 0), nullptr);
  RuntimeUnlockObject(tag);
}

TEST_F(PopupComboTest, EachTagIsHeldOnceAndGoesWithItsRow) {
  Watchdog watchdog;
  KindWindow window("Tags", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24, Initially("a\rb\rc"));
  RuntimeObject* tag = NewTestControl(TheKindClasses().label, "Tag", 0, 0, 1, 1);
  // The references the test itself holds. Later counts are measured from here, so each extra one
  // belongs to a row.
  int32_t own = tag->refCount;
  RuntimeComboBoxSetRowTag(tag, popup, 0);
  // The same setting through another entry point, with its arguments in a different order:
  // control, row, tag. Row 1 is then set again below with the same tag, which must not add a
  // second reference.
  setPopupRowTag(popup, 1, tag);
  RuntimeComboBoxSetRowTag(tag, popup, 1);
  EXPECT_EQ(tag->refCount, own + 2) << "one per row, set twice on the same row";
  RuntimeComboBoxSetRow(Text("A").Record(), popup, 0);
  EXPECT_EQ(tag->refCount, own + 2) << "a renamed row keeps its tag";
  RuntimeComboBoxRemoveRow(popup, 0);
  EXPECT_EQ(tag->refCount, own + 1);
  RuntimeComboBoxEmpty(popup);
  EXPECT_EQ(tag->refCount, own);
  // Closing needs a row that still holds a tag, so one is added after the emptying.
  RuntimeComboBoxAddRow(popup, Text("d").Record());
  RuntimeComboBoxSetRowTag(tag, popup, 0);
  ControlClose(popup);
  EXPECT_EQ(tag->refCount, own) << "closing releases the rows' tags";
  // A closed control can still be asked: it answers with no rows and no selection.
  EXPECT_EQ(RuntimeComboBoxCountGetter(popup), 0);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), -1);
  RuntimeUnlockObject(tag);
}

TEST_F(PopupComboTest, RowIndicesOutsideTheRowsRaiseAndChangeNothing) {
  Watchdog watchdog;
  KindWindow window("Bounds", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24, Initially("a\rb"));
  // Drops whatever was raised before, so that the first check sees only the exception of its own
  // call.
  ClearLastRaisedException();
  // With two rows, -1 and 2 are the nearest indexes outside on either side. An exception is
  // recorded and the call still returns, so the readers must also give something harmless: an
  // empty text and a null tag.
  for (int32_t index : {-1, 2}) {
    RuntimeComboBoxRemoveRow(popup, index);
    EXPECT_EQ(Raised(), "OutOfBoundsException");
    EXPECT_EQ(MORVstring::Adopt(RuntimeComboBoxGetRow(popup, index)).ByteLength(), 0u);
    EXPECT_EQ(Raised(), "OutOfBoundsException");
    RuntimeComboBoxSetRow(Text("x").Record(), popup, index);
    EXPECT_EQ(Raised(), "OutOfBoundsException");
    EXPECT_EQ(RuntimeComboBoxGetRowTag(popup, index), nullptr);
    EXPECT_EQ(Raised(), "OutOfBoundsException");
  }
  EXPECT_EQ(Rows(popup), "a|b");
}

TEST_F(PopupComboTest, TheDropDownIsAsWideAsItsWidestRowAndShrinksAfterIt) {
  Watchdog watchdog;
  KindWindow window("Width", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 60, 24, Initially("ab\rA much longer row"));
  HWND native = NativeOf(popup);
  // The expected width: the text measured in the pane's own font, plus the vertical scroll bar and
  // 6 pixels. The font goes into the device context by hand, as a fresh one has the system font,
  // and the old object goes back before the release.
  auto textWidth = [&](const wchar_t* text) {
    HDC dc = GetDC(native);
    HGDIOBJ old = SelectObject(dc, PaneOf(popup)->Font());
    SIZE size = {};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(native, dc);
    return size.cx + GetSystemMetrics(SM_CXVSCROLL) + 6;
  };
  EXPECT_EQ(SendMessageW(native, CB_GETDROPPEDWIDTH, 0, 0), textWidth(L"A much longer row"));
  // Now two rows share the greatest width, so removing one must not narrow the list. Only when the
  // second is gone does the width fall to what "ab" needs.
  RuntimeComboBoxAddRow(popup, Text("A much longer row").Record());
  RuntimeComboBoxRemoveRow(popup, 1);
  EXPECT_EQ(SendMessageW(native, CB_GETDROPPEDWIDTH, 0, 0), textWidth(L"A much longer row")) << "one as wide is left";
  RuntimeComboBoxRemoveRow(popup, 1);
  EXPECT_LT(SendMessageW(native, CB_GETDROPPEDWIDTH, 0, 0), textWidth(L"A much longer row"));
}

TEST_F(PopupComboTest, APickInAComboBoxFiresTextChangedWithTheNewRowThenChange) {
  Watchdog watchdog;
  KindWindow window("Pick", 300, 200);
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 10, 150, 24, Initially("one\rtwo"));
  PaneOf(combo)->SetListIndex(1, false);
  // Stands in for the notification Windows sends after a pick by the user. The row was selected
  // silently above, so both log lines come from here.
  PaneOf(combo)->OnCommand(CBN_SELCHANGE, 0, 0);
  EXPECT_EQ(KindLogText(), "C TextChanged two\nC Change 1 two\n");
}

TEST_F(PopupComboTest, CancellingTheDropDownRestoresItsRowAndFiresChange) {
  Watchdog watchdog;
  KindWindow window("Cancel", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, Initially("one\rtwo"));
  PopupComboPane* pane = PaneOf(popup);
  pane->SetListIndex(0, false);
  // Opening the list is the moment the pane remembers row 0, the one that a cancel brings back.
  pane->OnCommand(CBN_DROPDOWN, 0, 0);
  EXPECT_TRUE(pane->Dropped());
  pane->SetListIndex(1, false);
  // Windows reports the cancel before the closing, and the test keeps that order. Both
  // notifications together give one Change, which already names the restored row.
  pane->OnCommand(CBN_SELENDCANCEL, 0, 0);
  pane->OnCommand(CBN_CLOSEUP, 0, 0);
  EXPECT_FALSE(pane->Dropped());
  EXPECT_EQ(KindLogText(), "P Change 0 one\n");
}

TEST_F(PopupComboTest, AComboBoxTextAssignmentClearsTheSelectionQuietlyAndAPopupMenusDoesNothing) {
  Watchdog watchdog;
  KindWindow window("Text", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, Initially("one\rtwo"));
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 50, 150, 24, Initially("one\rtwo"));
  PaneOf(popup)->SetListIndex(1, false);
  PaneOf(combo)->SetListIndex(1, false);
  // A popup menu's text is that of its selected row, so assigning it leaves row 1 and its text as
  // they are. In a combo box the typed text stands apart from the rows, so the selection goes to
  // -1 with TextChanged and no Change.
  RuntimeComboBoxTextSetter(popup, 0, Text("typed").Record());
  RuntimeComboBoxTextSetter(combo, 0, Text("typed").Record());
  EXPECT_EQ(MORVstring::Adopt(RuntimeComboBoxTextGetter(popup)).CompareExact(Text("two")), 0);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(combo), -1);
  EXPECT_EQ(KindLogText(), "C TextChanged typed\n");
  // The length is set before the start on purpose: moving the start to 1 must carry the three
  // characters along, so "ype" of "typed" ends up selected.
  RuntimeComboBoxSelLengthSetter(combo, 0, 3);
  RuntimeComboBoxSelStartSetter(combo, 0, 1);
  EXPECT_EQ(RuntimeComboBoxSelStartGetter(combo), 1);
  EXPECT_EQ(RuntimeComboBoxSelLengthGetter(combo), 3) << "the length stays when the start moves";
}

TEST_F(PopupComboTest, KeysReachKeyDownFirstAndItsAnswerSwallowsThem) {
  Watchdog watchdog;
  KindWindow window("Keys", 300, 200);
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 10, 150, 24);
  PopupComboPane* pane = PaneOf(combo);
  // The message carries the virtual key, which is the capital letter; with no Shift held the event
  // gets "a".
  MSG a = {NativeOf(combo), WM_KEYDOWN, 'A', 0};
  EXPECT_FALSE(pane->PreTranslateKey(&a));
  Kinds().keyDownAnswer = true;
  EXPECT_TRUE(pane->PreTranslateKey(&a));
  // The answer is still true here, so a false result shows that a modifier or lock key on its own
  // never gets as far as the event.
  for (WPARAM modifier : {VK_SHIFT, VK_CONTROL, VK_CAPITAL, VK_LWIN, VK_NUMLOCK}) {
    MSG alone = {NativeOf(combo), WM_KEYDOWN, modifier, 0};
    EXPECT_FALSE(pane->PreTranslateKey(&alone)) << modifier;
  }
  // Only the key press asks the event. The character message for the same key passes, or one key
  // would fire KeyDown twice.
  MSG typed = {NativeOf(combo), WM_CHAR, 'a', 0};
  EXPECT_FALSE(pane->PreTranslateKey(&typed));
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 50, 150, 24);
  MSG own = {NativeOf(popup), WM_KEYDOWN, 'A', 0};
  EXPECT_FALSE(PaneOf(popup)->PreTranslateKey(&own)) << "a popup menu's window offers its keys itself";
  EXPECT_EQ(KindLogText(), "C KeyDown a\nC KeyDown a\n");
}

// Offered a key through its list interface, a combo box asks its KeyDown
// with the one-character key; a popup menu has none to ask.
TEST_F(PopupComboTest, AnOfferedKeyReachesAComboBoxsKeyDownOnly) {
  Watchdog watchdog;
  KindWindow window("Offered", 300, 200);
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 10, 150, 24);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 50, 150, 24);
  Kinds().keyDownAnswer = true;
  EXPECT_TRUE(PaneOf(combo)->FirePopupKeyDown('x'));
  // The answer is set to true, so false here means the popup menu did not ask at all; "z" is
  // missing from the log for the same reason.
  EXPECT_FALSE(PaneOf(popup)->FirePopupKeyDown('z'));
  Kinds().keyDownAnswer = false;
  EXPECT_FALSE(PaneOf(combo)->FirePopupKeyDown('y'));
  EXPECT_EQ(KindLogText(), "C KeyDown x\nC KeyDown y\n");
}

TEST_F(PopupComboTest, TheKeypadEnterReachesKeyDownAsItsOwnKey) {
  Watchdog watchdog;
  KindWindow window("Keypad", 300, 200);
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 10, 150, 24);
  // Both Enter keys send VK_RETURN. Bit 24 of lParam, the extended-key flag, is what marks the one
  // on the keypad, and it turns the reported character from "\r" into "\x3".
  MSG keypad = {NativeOf(combo), WM_KEYDOWN, VK_RETURN, 1 << 24};
  MSG main = {NativeOf(combo), WM_KEYDOWN, VK_RETURN, 0};
  PaneOf(combo)->PreTranslateKey(&keypad);
  PaneOf(combo)->PreTranslateKey(&main);
  EXPECT_EQ(KindLogText(), "C KeyDown \x3\nC KeyDown \r\n");
}

TEST_F(PopupComboTest, AddRowsAppendsEveryElementInOrder) {
  Watchdog watchdog;
  KindWindow window("Rows", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24, Initially("first"));
  // The last argument is the highest index and not the count: 2 makes room for elements 0 to 2.
  ArrayObject* rows = CreateArray(1, RuntimeArray::kString, 2);
  const char* texts[] = {"a", "", "&c"};
  // Elements are written as 32-bit values, so the cast from the record pointer compiles only where
  // a pointer fits into 32 bits.
  for (int32_t i = 0; i < 3; ++i) RuntimeDirectWriteObjectArray(rows, i, reinterpret_cast<uint32_t>(Text(texts[i]).Record()));
  RuntimeComboBoxAddRows(popup, rows);
  RuntimeUnlockObject(&rows->header);
  // The empty element becomes a row of its own, and "&c" loses its mnemonic just as a single added
  // row does.
  EXPECT_EQ(Rows(popup), "first|a||c");
}

// The picture for DrawInto: the edit frame, the selected row's text and the
// drop-down arrow against the right edge.
TEST_F(PopupComboTest, DrawIntoShowsTheFrameTheTextAndTheArrow) {
  Watchdog watchdog;
  PlatformTraits classic = {false, false};
  // The colours checked below are those of the classic look. The override lasts until the last
  // line takes it back, so the checks in between are EXPECTs: an ASSERT that fails would return
  // early and leave it on for later tests.
  OverridePlatformTraits(&classic);
  KindWindow window("Drawn", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24, Initially("one\rWWW"));
  PaneOf(popup)->SetListIndex(1, false);
  SubPane* pane = ControlPane(popup);
  // One pixel row more than the pane, so that the part of the frame that falls below the bounds
  // still lands inside the picture.
  TestPicture picture(pane->Width(), pane->Height() + 1);
  RuntimeControlDrawInto(popup, picture.Graphics(), 0, 0);
  EXPECT_EQ(picture.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(picture.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(picture.At(20, pane->Height() - 1), GetSysColor(COLOR_3DLIGHT))
      << "the frame one pixel lower: its outer light line falls below the bounds";
  // Counts the pixels of exactly one colour between columns x0 and x1, x1 not included. The two
  // rows at the top and at the bottom belong to the frame and are left out.
  auto inkIn = [&](int32_t x0, int32_t x1, COLORREF ink) {
    int32_t count = 0;
    for (int32_t y = 2; y < pane->Height() - 2; ++y)
      for (int32_t x = x0; x < x1; ++x) count += picture.At(x, y) == ink;
    return count;
  };
  // The arrow button sits inside the two-pixel frame and is as wide as a scroll bar thumb: for a
  // width of 150 and a thumb of 17 it starts at column 131.
  int32_t arrowLeft = pane->Width() - 2 - GetSystemMetrics(SM_CXHTHUMB);
  EXPECT_GT(inkIn(4, 40, GetSysColor(COLOR_BTNTEXT)), 10) << "the selected row's text";
  EXPECT_EQ(inkIn(2, 4, GetSysColor(COLOR_BTNTEXT)), 0) << "four pixels in";
  EXPECT_GT(inkIn(arrowLeft, pane->Width() - 2, GetSysColor(COLOR_BTNFACE)), 20) << "the arrow button's face";
  EXPECT_GT(inkIn(arrowLeft + 4, pane->Width() - 6, GetSysColor(COLOR_BTNTEXT)), 3) << "and its arrow";
  OverridePlatformTraits(nullptr);
}

// What a DataControl reads and writes of a bound popup menu.
TEST_F(PopupComboTest, ItsBoundKindSelectsTheRowOfTheFieldIgnoringCase) {
  Watchdog watchdog;
  KindWindow window("Bound", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().logPopupMenu, "P", 10, 10, 150, 24, Initially("Red\rGreen"));
  PopupDataFieldSetter(popup, 0, Text("Colour").Record());
  BoundControlKind* kind = BoundControlKindOf(static_cast<int32_t>(BoundKind::PopupMenu));
  ASSERT_NE(kind, nullptr);
  EXPECT_TRUE(kind->DataField(popup).EqualsCStringNoCase("Colour"));
  // Case does not matter in the search, and the text read back is the row's own spelling, not the
  // one that was asked for.
  kind->ShowText(popup, Text("GREEN"));
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), 1);
  EXPECT_TRUE(kind->Text(popup).EqualsCStringNoCase("Green"));
  kind->ShowText(popup, Text("Blue"));
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), -1) << "no row of that text";
  // Selects row 0 again first, since after "Blue" nothing is selected and clearing would prove
  // nothing.
  kind->ShowText(popup, Text("red"));
  kind->Clear(popup);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(popup), -1);
  EXPECT_EQ(KindLogText(), "P Change 1 Green\nP Change -1 \nP Change 0 Red\n") << "Clear fires nothing";
}

TEST_F(PopupComboTest, TextSizeIsKeptWhole) {
  RuntimeObject* popup = NewTestControl(TheKindClasses().popupMenu, "Loose", 0, 0, 10, 10);
  // The fraction is cut off, not rounded: 12.7 becomes 12 and not 13. The control has no window
  // here, so this concerns the stored value alone.
  RuntimeComboBoxTextSizeSetter(popup, 0, 12.7f);
  EXPECT_EQ(RuntimeComboBoxTextSizeGetter(popup), 12.0f);
  RuntimeUnlockObject(popup);
}

// A pane that is the window's default and cancel button and counts presses.
class CountingButton : public SubPane {
 public:
  explicit CountingButton(SubPane* parent)
      : SubPane(parent, true, 0, MORVstring(), "QV_Pane", 0, 0, true, PackPoint(150, 10), PackPoint(170, 90)) {}
  // Answers with itself to whoever looks for a default or a cancel button, so Return and Escape
  // both end up at the same counter.
  SubPane* FindDefaultButton() override { return this; }
  SubPane* FindCancelButton() override { return this; }
  // Counts the press and answers true, as a button that accepted it.
  bool PressButton() override { return ++presses > 0; }
  int32_t presses = 0;
};

// An open list is a window of its own that loses out to other windows coming
// to the front, so this runs alone.
class ControlsDesktopPopup : public PopupComboTest {};

TEST_F(ControlsDesktopPopup, WhileItsListIsOpenReturnAndEscapePressNoButton) {
  // Skips before any window is made, unless the variable is set in the environment; its value does
  // not matter.
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "opens a drop-down list: runs alone, as its own test entry";
  Watchdog watchdog;
  KindWindow window("Keys", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 120, 24, Initially("one\rtwo"));
  SubPane* content = ControlFieldsOf(popup)->contentPane;
  auto* button = new CountingButton(content);
  button->SetParent(content);
  HWND native = NativeOf(popup);
  SetWindowFocusPane(PaneOf(popup));
  // Hands the key straight to the shortcut translation instead of the message queue, so its answer
  // can be read and no other window can take the key.
  auto press = [&](WPARAM key) {
    MSG message = {native, WM_KEYDOWN, key, 0};
    return TranslateShortcutKeys(&message);
  };
  SendMessageW(native, CB_SHOWDROPDOWN, TRUE, 0);
  // If the list did not open, the checks after it would be about a closed one, so the test stops
  // here.
  ASSERT_TRUE(SendMessageW(native, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_FALSE(press(VK_RETURN));
  EXPECT_FALSE(press(VK_ESCAPE)) << "the list takes Escape";
  EXPECT_EQ(button->presses, 0);
  SendMessageW(native, CB_SHOWDROPDOWN, FALSE, 0);
  // With the list closed both keys press the button, but only Escape is reported as handled. For
  // Return it is the counter, now at 2, that shows the press.
  EXPECT_FALSE(press(VK_RETURN));
  EXPECT_TRUE(press(VK_ESCAPE));
  EXPECT_EQ(button->presses, 2);
  button->Close();
}

extern "C" {
// These are declared by hand with C linkage. The linker does not compare parameter types, so a
// change to a definition has to be repeated here.
uint8_t popupDataAvailable(RuntimeObject* control);
RuntimeObject* popupGetBoundPart(RuntimeObject* control, StringRecord* name);
StringRecord* popupRowTagGetString(RuntimeObject* provider);
void popupRowTagDestructor(RuntimeObject* provider);
}

// The program's row-tag provider class, made once.
void MakeRowTagClass() {
  // The static makes the initializer run on the first call only, so later calls do not create a
  // second class of the same name.
  static RuntimeClass* cls = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "sys$popupRowTag";
    // Instances are laid out as PopupRowTagProvider, so the class has to ask for that many bytes.
    made->size = sizeof(PopupRowTagProvider);
    made->destructor = popupRowTagDestructor;
    return made;
  }();
  (void)cls;
}

TEST_F(PopupComboTest, TheRowTagProviderGivesTheSelectedRowsTagAsAString) {
  Watchdog watchdog;
  InstallVariantClasses();
  MakeRowTagClass();
  KindWindow window("Provider", 300, 200);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "P", 10, 10, 150, 24, Initially("a\rb"));
  EXPECT_EQ(popupGetBoundPart(popup, Text("Other").Record()), nullptr);
  RuntimeObject* provider = popupGetBoundPart(popup, Text("rowtagprovider").Record());
  ASSERT_NE(provider, nullptr);
  VariantRef tag = StringVariant("tag of b");
  // The tag goes on row 1 while nothing is selected: the provider looks at the selection and not
  // at rows that have tags, so it gives null until row 1 is selected.
  RuntimeComboBoxSetRowTag(tag.get(), popup, 1);
  EXPECT_EQ(popupRowTagGetString(provider), nullptr) << "no row selected";
  EXPECT_FALSE(popupDataAvailable(popup));
  PaneOf(popup)->SetListIndex(1, false);
  EXPECT_TRUE(popupDataAvailable(popup));
  EXPECT_EQ(TextOf(popupRowTagGetString(provider)), "tag of b");
  // The provider was added to the popup's receivers when it was asked for; checking the list for
  // null first keeps the next line from reading through a null pointer.
  ASSERT_NE(PopupFieldsOf(popup)->receivers, nullptr);
  EXPECT_EQ(PopupFieldsOf(popup)->receivers->receiver, provider) << "it hears the popup's Change";
  RuntimeUnlockObject(provider);
}

// Type-ahead completion.

void AskForCompletion(RuntimeObject* control) { RuntimeComboBoxAutoCompleteSetter(control, 0, 1); }

std::wstring ClassOf(HWND window) {
  // Zeroed, so a window that cannot be read gives an empty name.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The inner edit of the window's extended combo box, and the procedure it had
// when the completion object was made; the procedure it has at WM_DESTROY.
HWND gHostWindow;
// Globals, because the maker and the hook are plain function pointers and can carry no context of
// their own.
LONG_PTR gEditProcedureBefore, gEditProcedureAtDestroy;
// Goes down from the extended combo box to the plain one in it and to that one's edit. Each step
// checks the one before, since a null parent would make FindWindowExW search the desktop. It takes
// the first match, so the host should hold only one extended combo box.
HWND InnerEdit(HWND host) {
  HWND extended = FindWindowExW(host, nullptr, L"ComboBoxEx32", nullptr);
  HWND combo = extended ? FindWindowExW(extended, nullptr, L"ComboBox", nullptr) : nullptr;
  return combo ? FindWindowExW(combo, nullptr, L"Edit", nullptr) : nullptr;
}
HRESULT RecordingMaker(IAutoComplete** made) {
  // Has to be read before the completion object is made, because the edit has a different
  // procedure once completion is set up.
  gEditProcedureBefore = GetWindowLongPtrW(InnerEdit(gHostWindow), GWLP_WNDPROC);
  return SetAutoCompleteMaker(nullptr)(made);
}
// Fails as COM does for a class that is not registered, with a null result. It records the
// procedure first, so the test can tell that the edit was left as it was.
HRESULT FailingMaker(IAutoComplete** made) {
  gEditProcedureBefore = GetWindowLongPtrW(InnerEdit(gHostWindow), GWLP_WNDPROC);
  *made = nullptr;
  return REGDB_E_CLASSNOTREG;
}
// A hook of this kind sees a sent message before the window's own procedure does, so the value
// read at WM_DESTROY is what was in place when destruction reached the edit.
LRESULT CALLBACK WatchEditDestroy(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_DESTROY && ClassOf(message->hwnd) == L"Edit")
    gEditProcedureAtDestroy = GetWindowLongPtrW(message->hwnd, GWLP_WNDPROC);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(PopupComboTest, CompletionMakesAnExtendedComboBoxWhoseRowsItCompletesFrom) {
  Watchdog watchdog;
  KindWindow window("Complete", 300, 200);
  // Completion is asked for in the callback because it decides which window class the pane
  // creates.
  RuntimeObject* combo = window.Add(TheKindClasses().logComboBox, "C", 10, 10, 150, 24, [](RuntimeObject* control) {
    AskForCompletion(control);
    PopupMenuInitialValueSetter(control, Text("apple\rbanana").Record());
  });
  RuntimeObject* plain = window.Add(TheKindClasses().comboBox, "P", 10, 50, 150, 24);
  RuntimeObject* popup = window.Add(TheKindClasses().popupMenu, "M", 10, 90, 150, 24, AskForCompletion);
  EXPECT_EQ(ClassOf(NativeOf(combo)), L"ComboBoxEx32");
  // The low byte of the style holds the combo box type and scroll flag expected here, 0x02 and
  // 0x40; the general window styles lie above it.
  EXPECT_EQ(GetWindowLongW(NativeOf(combo), GWL_STYLE) & 0xFF, CBS_DROPDOWN | CBS_AUTOHSCROLL);
  EXPECT_TRUE(SendMessageW(NativeOf(combo), CBEM_GETEDITCONTROL, 0, 0));
  EXPECT_TRUE(PaneOf(combo)->HasAutoComplete());
  // Asking again now covers the two ways to miss out: the plain combo box already has its window,
  // and the popup menu did not get completion even when it asked in time.
  for (RuntimeObject* other : {plain, popup}) {
    AskForCompletion(other);
    EXPECT_EQ(ClassOf(NativeOf(other)), L"ComboBox");
    EXPECT_FALSE(PaneOf(other)->HasAutoComplete()) << "only a combo box made with it completes";
  }

  // From apple, banana the rows become apple, cherry, banana, then date is added, apple is
  // renamed, and index 2 takes out banana. The string list has to follow every step, as completion
  // reads from it and not from the window.
  RuntimeComboBoxInsertRow(combo, 1, Text("cherry").Record());
  RuntimeComboBoxAddRow(combo, Text("date").Record());
  RuntimeComboBoxSetRow(Text("Apple").Record(), combo, 0);
  RuntimeComboBoxRemoveRow(combo, 2);
  EXPECT_EQ(Rows(combo), "Apple|cherry|date");
  EXPECT_EQ(PaneOf(combo)->StringList().Rows(), (std::vector<std::wstring>{L"Apple", L"cherry", L"date"}));
  Select(combo, 1);
  EXPECT_EQ(RuntimeComboBoxSelectionGetter(combo), 1);
  RuntimeComboBoxAutoCompleteSetter(combo, 0, 0);
  // Turning it off keeps the completion object, and the string list goes on following the rows, as
  // the emptying below shows.
  EXPECT_TRUE(PaneOf(combo)->HasAutoComplete()) << "turned off, kept";
  RuntimeComboBoxEmpty(combo);
  EXPECT_TRUE(PaneOf(combo)->StringList().Rows().empty());
  EXPECT_EQ(KindLogText(), "C TextChanged cherry\nC Change 1 cherry\n") << "its edit shows the row at once";
}

TEST_F(PopupComboTest, TheInnerEditGetsItsProcedureBackWhenTheComboBoxCloses) {
  Watchdog watchdog;
  KindWindow window("Restore", 300, 200);
  // Set before the control is added, since the recording maker runs inside window.Add and looks
  // for the edit under this window.
  gHostWindow = window.Handle();
  gEditProcedureBefore = gEditProcedureAtDestroy = 0;
  AutoCompleteMaker before = SetAutoCompleteMaker(RecordingMaker);
  RuntimeObject* combo = window.Add(TheKindClasses().comboBox, "C", 10, 10, 150, 24, AskForCompletion);
  // The former maker goes back right after the one control that needs the recording, ahead of the
  // ASSERTs that could leave the test early.
  SetAutoCompleteMaker(before);
  ASSERT_TRUE(PaneOf(combo)->HasAutoComplete());
  HWND edit = InnerEdit(window.Handle());
  ASSERT_TRUE(edit && gEditProcedureBefore);
  EXPECT_NE(GetWindowLongPtrW(edit, GWLP_WNDPROC), gEditProcedureBefore) << "subclassed";
  SetWindowTextW(edit, L"typed");
  EXPECT_EQ(MORVstring::Adopt(RuntimeComboBoxTextGetter(combo)).CompareExact(Text("typed")), 0)
      << "the edit still works through the subclass";
  // Installed for this thread only and just around the close, so the edit destroyed in between is
  // the one recorded.
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchEditDestroy, nullptr, GetCurrentThreadId());
  ControlClose(combo);
  UnhookWindowsHookEx(hook);
  // The old procedure must be back before the edit handles WM_DESTROY, not merely by the time the
  // close returns.
  EXPECT_EQ(gEditProcedureAtDestroy, gEditProcedureBefore);
  // The control outlives its window: the setting is stored and can be read back, while a row added
  // now goes nowhere.
  RuntimeComboBoxAutoCompleteSetter(combo, 0, 1);
  RuntimeComboBoxAddRow(combo, Text("late").Record());
  EXPECT_EQ(ComboBoxAutoCompleteGetter(combo), 1) << "after close the field is still kept";
  EXPECT_EQ(RuntimeComboBoxCountGetter(combo), 0);
}

TEST_F(PopupComboTest, AFailedCompletionObjectLeavesAnExtendedComboBoxWithoutIt) {
  Watchdog watchdog;
  KindWindow window("NoCompletion", 300, 200);
  gHostWindow = window.Handle();
  gEditProcedureBefore = 0;
  AutoCompleteMaker before = SetAutoCompleteMaker(FailingMaker);
  RuntimeObject* combo = window.Add(TheKindClasses().comboBox, "C", 10, 10, 150, 24, AskForCompletion);
  SetAutoCompleteMaker(before);
  EXPECT_EQ(ClassOf(NativeOf(combo)), L"ComboBoxEx32");
  EXPECT_FALSE(PaneOf(combo)->HasAutoComplete());
  HWND edit = InnerEdit(window.Handle());
  // Zero would mean that the maker was never called or found no edit, and the comparison below
  // would say nothing.
  ASSERT_TRUE(gEditProcedureBefore);
  EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), gEditProcedureBefore) << "not subclassed";
  // The regular maker is in place again, so this request could succeed if it led to another try.
  RuntimeComboBoxAutoCompleteSetter(combo, 0, 1);
  EXPECT_FALSE(PaneOf(combo)->HasAutoComplete()) << "made once only";
  // Without completion the extended combo box still works as an ordinary one for its rows.
  RuntimeComboBoxAddRow(combo, Text("row").Record());
  EXPECT_EQ(Rows(combo), "row");
}

}  // namespace
