#include "app/dragdrop/DropTestSupport.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/DragItemRecord.h"
#include "files/filetypes/FileTypes.h"
#include "support/TestFolder.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/support/EditTestSupport.h"

QV_EXPORT void controlAcceptFileDrop(RuntimeObject* control, StringRecord* fileType);

namespace {

// A multi-line area with its vertical scroll bar, which the control scrolls
// to the caret.
void MultiLine(RuntimeObject* control) {
  EditFieldsOf(control)->multiLine = 1;
  EditFieldsOf(control)->scrollBar = 1;
}

std::string TextOf(RuntimeObject* control) { return Adopted(editTextGetter(control)); }

struct Selection {
  int32_t start, length;
  bool operator==(const Selection&) const = default;
};
Selection SelectionOf(RuntimeObject* control) { return {editSelStartGetter(control), editSelLengthGetter(control)}; }

// Five one-letter lines in an area one line high, scrolled to the top, so
// that the end is out of view.
void ShortArea(RuntimeObject* control) {
  MultiLine(control);
  editTextSetter(control, 0, Utf8("a\rb\rc\rd\re").Record());
  editLimitTextSetter(control, 0, 10);
}

TEST_F(EditTest, AppendingPastTheLimitRemovesTheStartAndShiftsTheSelection) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testTextArea, ShortArea, 18);
  const struct {
    Selection before, after;
  } cases[] = {{{5, 2}, {1, 2}}, {{2, 1}, {0, 0}}};
  for (const auto& c : cases) {
    editTextSetter(w.Control(), 0, Utf8("a\rb\rc\rd\re").Record());
    w.Pane()->SetSelection(c.before.start, c.before.start + c.before.length);
    editScrollPositionSetter(w.Control(), 0);
    editAppendText(w.Control(), Utf8("12345").Record());
    EXPECT_EQ(BytesOf(w.Pane()->GetText(kEncodingUTF8)), "c\rd\re12345") << "4 removed from the start";
    EXPECT_EQ(SelectionOf(w.Control()), c.after) << "from " << c.before.start << "+" << c.before.length;
    EXPECT_EQ(editScrollPositionGetter(w.Control()), 0) << "the end was out of view: the view stays";
  }
}

TEST_F(EditTest, AppendingFollowsTheEndOnlyWhenItWasInView) {
  Watchdog watchdog;
  EditWindow w(TheViewClasses().testTextArea, MultiLine, 40);
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "line " + std::to_string(i) + "\r";
  editTextSetter(w.Control(), 0, Utf8(lines).Record());
  editScrollPositionSetter(w.Control(), 0);
  editAppendText(w.Control(), Utf8("more\r").Record());
  EXPECT_EQ(editScrollPositionGetter(w.Control()), 0);
  int32_t end = w.Pane()->TextLength();
  w.Pane()->SetSelection(end, end);
  SendMessageW(w.Pane()->Window(), EM_SCROLLCARET, 0, 0);
  int32_t scrolled = editScrollPositionGetter(w.Control());
  ASSERT_GT(scrolled, 0);
  editAppendText(w.Control(), Utf8("last\rlast\rlast").Record());
  EXPECT_GT(editScrollPositionGetter(w.Control()), scrolled) << "the view follows the end";
  int32_t length = w.Pane()->PositionCount();
  EXPECT_GE(editCharPosAtXY(w.Control(), 2, w.Pane()->Height() - 4), length - 4) << "the last line is in view";
  editAppendText(w.Control(), nullptr);
  EXPECT_EQ(w.Pane()->PositionCount(), length);
}

// The block Windows hands over for dropped files: a DROPFILES header, then
// wide paths, each ended by a zero, and a final zero.
HDROP DroppedFiles(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) list += path + L'\0';
  list += L'\0';
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  memcpy(header + 1, list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(block);
  return static_cast<HDROP>(block);
}

int32_t ItemCount(RuntimeObject* dragItem) {
  int32_t count = 0;
  for (DragItemEntryList* item = DragItemFieldsOf(dragItem)->firstItem; item; item = item->next) ++count;
  return count;
}

TEST_F(EditTest, DroppedFilesThatTheFieldTakesReachDropObjectAsOneItem) {
  Watchdog watchdog;
  EnsureDragItemClass();
  TestFolder folder;
  folder.Write(L"a.txt", "text");
  folder.Write(L"b.png", "picture");
  RuntimeRegisterFileType(Utf8("edit drop text").Record(), Utf8("????").Record(), Utf8("TEXT").Record(),
                          Utf8(".txt").Record());
  for (RuntimeClass* cls : {TheViewClasses().testEditField, TheViewClasses().testTextField}) {
    EditWindow w(cls);
    controlAcceptFileDrop(w.Control(), Utf8("edit drop text").Record());
    int32_t items = -1;
    Script().dropObject = [&](RuntimeObject*, RuntimeObject* item) { items = ItemCount(item); };
    SendMessageW(w.Pane()->Window(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(DroppedFiles({folder.Path(L"a.txt"), folder.Path(L"b.png")})), 0);
    EXPECT_EQ(LogText(), "Edit DropObject\n");
    EXPECT_EQ(items, 1);
    Script().dropObject = nullptr;
  }
  RuntimeDeregisterFileType(Utf8("edit drop text").Record());
}

}  // namespace
