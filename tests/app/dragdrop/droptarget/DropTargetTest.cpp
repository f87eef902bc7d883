// Drops onto open windows through their drop target, called as OLE calls it:
// the events that reach the controls, the effects answered and the DragItem
// delivered.
#include "app/dragdrop/droptarget/WindowDropTarget.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/dragdrop/DropTestSupport.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/droptarget/DropTarget.h"
#include "app/dragdrop/droptarget/DropTargetAcceptance.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/control/Control.h"
#include "support/CaseName.h"

namespace {

std::string Name(RuntimeObject* control) { return Bytes(StringRetain(ControlFieldsOf(control)->name)); }
// Each line starts with the control's own name, so the single shared log shows which canvas got an
// event as well as the order of events.
void Log(RuntimeObject* control, const std::string& text) { Script().log.push_back(Name(control) + " " + text); }

// What a DropObject handler sees of the item: each item's text, files and
// the "abcd" Mac data, then the action.
std::string Contents(RuntimeObject* item) {
  // The body runs before the first DragItemNextItem, so the entry the item stands on is read too.
  // An entry with nothing readable adds no text, as the second outline of the own-drag test shows.
  std::string text;
  do {
    if (DragItemTextAvailable(item)) text += " text=" + Bytes(dragItemTextGetter(item));
    // Only the name after the last backslash is logged, which keeps the expected text independent
    // of the test folder's place. Without a backslash rfind gives npos, npos + 1 wraps to 0 and
    // the whole path is logged.
    if (DragItemFolderItemAvailable(item)) text += " file=" + FolderPath(item).substr(FolderPath(item).rfind('\\') + 1);
    MORVstring abcd("abcd", kEncodingASCII);
    if (DragItemMacDataAvailable(item, abcd.Record())) text += " abcd=" + Bytes(DragItemGetMacData(item, abcd.Record()));
  } while (DragItemNextItem(item));
  return text;
}

// Returned by OnDragEnter, where true refuses the drag. It is a global that outlives a test, so
// SetUp sets it back to false.
bool gRefuse = false;
// Held without a reference of its own, so it serves for comparing addresses while the test still
// holds the item.
RuntimeObject* gDropped = nullptr;  // the item the last DropObject got

uint8_t OnDragEnter(RuntimeObject* control, RuntimeObject*, int32_t action) {
  Log(control, "DragEnter " + std::to_string(action));
  return gRefuse;
}
// The point arrives in the canvas's own coordinates: with A at (10, 10), the window point (20, 30)
// is logged as 10,20.
uint8_t OnDragOver(RuntimeObject* control, int32_t x, int32_t y, RuntimeObject*, int32_t action) {
  Log(control, "DragOver " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(action));
  return 0;
}
void OnDragExit(RuntimeObject* control, RuntimeObject*, int32_t) { Log(control, "DragExit"); }
void OnDropObject(RuntimeObject* control, RuntimeObject* item, int32_t action) {
  gDropped = item;
  Log(control, "DropObject" + Contents(item) + " " + std::to_string(action));
}

// A canvas class whose drag events are logged.
RuntimeClass* DragCanvasClass() {
  // The static makes the class once, on the first call, and every canvas of these tests then
  // shares it.
  static RuntimeClass* cls = [] {
    RuntimeClass* base = TheViewClasses().testCanvas;
    RuntimeClass* made = RuntimeNewClass(base, 0, 0, base->events.count, 0, 0, 0);
    made->name = "DragCanvas";
    // The class adds handlers but no fields, so its instances need just the space of the base's.
    made->size = base->size;
    // The casts to void* drop the signatures, so the compiler cannot check that a handler's
    // parameters fit its event. Whoever changes a handler above has to keep them in step by hand.
    const std::pair<const char*, void*> handlers[] = {
        {"DragEnter", reinterpret_cast<void*>(OnDragEnter)},
        {"DragOver", reinterpret_cast<void*>(OnDragOver)},
        {"DragExit", reinterpret_cast<void*>(OnDragExit)},
        {"DropObject", reinterpret_cast<void*>(OnDropObject)}};
    // Slots are found by event name, so the base class may order its events freely. Slots without
    // a name are passed over because a std::string cannot be built from null. A name in the table
    // that matches no slot is skipped silently, and its event would then be missing from the logs.
    for (uint32_t i = 0; i < made->events.count; ++i)
      for (const auto& [event, handler] : handlers)
        if (made->events.items[i].member.name && std::string(made->events.items[i].member.name) == event)
          made->events.items[i].handler = handler;
    return made;
  }();
  return cls;
}

// A window "Doc" at (100, 100) with canvas A at (10, 10, 60 x 40) and B at
// (100, 10, 60 x 40), and a drop target of its own over its pane.
class DropTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    TheViewClasses();
    ResetScript();
    EnsureDragItemClass();
    gRefuse = false;
    // This has to be set after ResetScript and before NewTestWindow, since the canvases are added
    // while the window is being made; a_ and b_ are still null until then.
    Script().createControls = [this](RuntimeObject* window) {
      a_ = AddCanvas(window, "A", 10);
      b_ = AddCanvas(window, "B", 100);
    };
    window_ = NewTestWindow("Doc", 100, 100, 200, 120);
    // Bounds still pending and messages still queued are dealt with before the target is made, and
    // the log is cleared last, so a test reads only the events it causes itself.
    ApplyAllPendingBounds();
    DeliverQueued();
    target_ = new WindowDropTarget(WindowFieldsOf(window_)->pane);
    ClearLog();
  }
  void TearDown() override {
    // The target is let go while the pane it was made for still exists; only then is the window
    // closed and its reference given up.
    target_->Release();
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
    DeliverQueued();
  }
  static RuntimeObject* AddCanvas(RuntimeObject* window, const char* name, int32_t left) {
    RuntimeObject* canvas = NewTestControl(DragCanvasClass(), name, left, 10, 60, 40);
    WindowAddControl(window, Text(name).Record(), canvas);
    // This gives up the caller's reference, so the returned pointer is borrowed: a_ and b_ stay
    // good for as long as the window holds its controls.
    RuntimeUnlockObject(canvas);
    return canvas;
  }
  // The screen point of a point of the window's content.
  POINTL At(int32_t x, int32_t y) {
    // OLE hands a drop target screen points, so tests name content points and convert them here.
    // Points outside the window work too, including negative ones.
    POINT point = {x, y};
    ClientToScreen(WindowFieldsOf(window_)->pane->Window(), &point);
    return {point.x, point.y};
  }
  // The effect goes both ways: it carries in what the source allows and comes back as the target's
  // answer.
  DWORD Enter(IDataObject* data, int32_t x, int32_t y, DWORD keys = 0, DWORD allowed = kCopyOrMove) {
    DWORD effect = allowed;
    EXPECT_EQ(target_->DragEnter(data, keys, At(x, y), &effect), S_OK);
    return effect;
  }
  // DragOver is given no data object, so the target works from what it learned at Enter; a test
  // therefore has to call Enter first.
  DWORD Over(int32_t x, int32_t y, DWORD keys = 0, DWORD allowed = kCopyOrMove) {
    DWORD effect = allowed;
    EXPECT_EQ(target_->DragOver(keys, At(x, y), &effect), S_OK);
    return effect;
  }
  // No keys are passed, so the effect the caller puts in is what decides the action. The result is
  // returned unchecked because a refused drop answers S_FALSE, not S_OK.
  HRESULT Drop(IDataObject* data, int32_t x, int32_t y, DWORD* effect) {
    return target_->Drop(data, 0, At(x, y), effect);
  }

  static constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  RuntimeObject* window_ = nullptr;
  RuntimeObject* a_ = nullptr;
  RuntimeObject* b_ = nullptr;
  WindowDropTarget* target_ = nullptr;
};

TEST_F(DropTargetTest, TextFollowsThePointerIntoTheAcceptingCanvasAndDropsThere) {
  controlAcceptTextDrop(a_);
  ForeignDataObject data({{CF_UNICODETEXT, Wide(L"h\u00e9llo")}});
  Watchdog watchdog;
  // The point (5, 5) lies outside both canvases, yet the answer is already a move: DragEnter
  // answers from the keys, and what lies under the pointer counts from the first DragOver.
  EXPECT_EQ(Enter(&data, 5, 5), DROPEFFECT_MOVE);
  EXPECT_EQ(Over(20, 30), DROPEFFECT_MOVE);
  EXPECT_EQ(Over(120, 30), DROPEFFECT_NONE);  // B takes no text
  // A was left when the pointer went over B, so it is entered anew, now with action 1 because
  // Control asks for a copy.
  EXPECT_EQ(Over(25, 31, MK_CONTROL), DROPEFFECT_COPY);
  DWORD effect = DROPEFFECT_COPY;
  // The release point differs from the last DragOver, but the log below shows no extra DragOver
  // for it, just the DropObject.
  EXPECT_EQ(Drop(&data, 26, 32, &effect), S_OK);
  EXPECT_EQ(effect, DROPEFFECT_COPY);
  EXPECT_EQ(LogText(),
            "A DragEnter 2\n"
            "A DragOver 10,20 2\n"
            "A DragExit\n"
            "A DragEnter 1\n"
            "A DragOver 15,21 1\n"
            "A DropObject text=h\xC3\xA9llo 1\n");
}

TEST_F(DropTargetTest, LeavingTellsTheCanvasAndAFreshDragReadsTheNewData) {
  controlAcceptTextDrop(a_);
  // The length 4 takes in the terminating zero, as CF_TEXT data carries it.
  ForeignDataObject first({{CF_TEXT, std::string("one", 4)}});
  ForeignDataObject second({{CF_TEXT, std::string("two", 4)}});
  Enter(&first, 20, 20);
  Over(20, 20);
  // Ends the first drag and gives A its DragExit. An item kept beyond this call would make the
  // second drop deliver "one" instead of "two".
  target_->DragLeave();
  Enter(&second, 20, 20);
  Over(20, 20);
  DWORD effect = DROPEFFECT_MOVE;
  Drop(&second, 20, 20, &effect);
  EXPECT_EQ(LogText(),
            "A DragEnter 2\nA DragOver 10,10 2\nA DragExit\n"
            "A DragEnter 2\nA DragOver 10,10 2\nA DropObject text=two 2\n");
}

TEST_F(DropTargetTest, ARefusingCanvasShowsNoDropAndGetsNoDropObject) {
  controlAcceptTextDrop(a_);
  gRefuse = true;
  ForeignDataObject data({{CF_TEXT, std::string("x", 2)}});
  Enter(&data, 20, 20);
  // The first DragOver raises DragEnter, and its refusal ends that step, so no DragOver at 10,10
  // is logged. The second one does raise DragOver, at 11,10, but the refusal still holds and the
  // answer stays none.
  EXPECT_EQ(Over(20, 20), DROPEFFECT_NONE);
  EXPECT_EQ(Over(21, 20), DROPEFFECT_NONE);
  DWORD effect = DROPEFFECT_MOVE;
  EXPECT_EQ(Drop(&data, 21, 20, &effect), S_FALSE);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  EXPECT_EQ(LogText(), "A DragEnter 2\nA DragOver 11,10 2\n");
}

// The sender's own item arrives, not what its data object would give, with
// its two outlines moved by the pointer's 30 pixels, and on to the release
// point when the release comes where the last DragOver was not. The second
// drag passes the point the first one ended at: its outlines follow there too.
TEST_F(DropTargetTest, AnOwnDragDeliversTheSendersItemWithItsOutlinesMoved) {
  controlAcceptTextDrop(a_);
  // The outline starts at (12, 14) and the pointer at (15, 15). Moving to (45, 15) adds 30 across
  // and gives (42, 14). Releasing at (52, 18) adds another 7 and 3 and gives (49, 17).
  const struct {
    int32_t dropX, dropY, left, top;
  } cases[] = {{45, 15, 42, 14}, {52, 18, 49, 17}};
  for (const auto& c : cases) {
    RuntimeObject* item = NewDragItemForPane(WindowFieldsOf(window_)->pane, 12, 14, 8, 8);
    dragItemTextSetter(item, 0, Text("own").Record());
    DragItemSetMacData(item, Text("abcd").Record(), Text("raw!").Record());
    DragItemAddItem(item, 24, 14, 8, 8);
    // While this is set, the target uses this item and leaves the data object unread. It is
    // cleared again before the item is unlocked, so no later drag meets a released item.
    SetOwnDragItem(item);
    // No starting point is recorded, so Enter at (15, 15) moves nothing and becomes the point the
    // following moves are measured from.
    OwnDragLastPoint() = {false, 0, 0};
    ForeignDataObject data({{CF_TEXT, std::string("other", 6)}});
    ClearLog();
    Enter(&data, 15, 15);
    Over(45, 15);
    DWORD effect = DROPEFFECT_MOVE;
    EXPECT_EQ(Drop(&data, c.dropX, c.dropY, &effect), S_OK);
    SetOwnDragItem(nullptr);
    EXPECT_EQ(gDropped, item);
    EXPECT_TRUE(data.asked.empty()) << "the data object was read";
    EXPECT_EQ(LogText(), "A DragEnter 2\nA DragOver 35,5 2\nA DropObject text=own abcd=raw! 2\n");
    DragItemFields* fields = DragItemFieldsOf(item);
    EXPECT_EQ(fields->firstItem->rect.left, c.left) << c.dropX;
    // The second outline was added at 24, 12 to the right of the first, and keeps that distance
    // because both are moved by the same amount.
    EXPECT_EQ(fields->firstItem->next->rect.left, c.left + 12) << c.dropX;
    EXPECT_EQ(fields->firstItem->rect.top, c.top) << c.dropX;
    // Equals A's left edge of 10, negated, and is the same for both release points. The outlines
    // themselves stay in window coordinates, as the lefts of 42 and 49 show.
    EXPECT_EQ(fields->dropOffsetX, -10);
    RuntimeUnlockObject(item);
  }
}

// A new own drag starts from the point its start recorded in the source
// window, whatever window the last drag left by a cancel: entering the source
// window there moves nothing, though that other window has a toolbar band.
TEST_F(DropTargetTest, AnOwnDragStartsInItsSourceWindowAfterADragLeftAnother) {
  RuntimeObject* other = NewTestWindow("Other", 400, 100, 200, 120);
  ApplyAllPendingBounds();
  WindowPane* otherPane = WindowFieldsOf(other)->pane;
  otherPane->Toolbars().Append(new TestPane(otherPane, ContentRect(0, 0, 200, 24)));
  otherPane->LayoutWindowToolbars();
  // The band is what makes the two windows differ in height above their content. Without it a
  // wrongly chosen window would go unnoticed, so the test stops here.
  ASSERT_EQ(otherPane->BandHeight(), 24);
  WindowDropTarget* otherTarget = new WindowDropTarget(otherPane);
  RuntimeObject* item = NewDragItemForPane(WindowFieldsOf(window_)->pane, 12, 14, 8, 8);
  SetOwnDragItem(item);
  ForeignDataObject data({});
  // The second round is the one that matters: it starts after the first has ended over the other
  // window.
  for (int drag = 0; drag < 2; ++drag) {
    OwnDragLastPoint() = {true, 15, 15};  // as the drag start records it
    // Read afresh for each drag, as the outline may have moved while the item was over the other
    // window.
    Rect16 before = DragItemFieldsOf(item)->firstItem->rect;
    Enter(&data, 15, 15);
    // Only the top is compared, since a toolbar band shifts content downwards.
    EXPECT_EQ(DragItemFieldsOf(item)->firstItem->rect.top, before.top) << "drag " << drag;
    target_->DragLeave();
    POINT inOther = {30, 30};
    ClientToScreen(otherPane->Window(), &inOther);
    DWORD effect = DROPEFFECT_MOVE;
    otherTarget->DragEnter(&data, 0, {inOther.x, inOther.y}, &effect);
    otherTarget->DragLeave();  // Escape there
  }
  SetOwnDragItem(nullptr);
  RuntimeUnlockObject(item);
  otherTarget->Release();
  RuntimeCloseWindow(other);
  RuntimeUnlockObject(other);
}

// Outside its canvases the window's own pane takes what the window accepts.
TEST_F(DropTargetTest, AWindowTakesTheDropsItAcceptsOutsideItsControls) {
  ForeignDataObject data({{CF_TEXT, std::string("x", 2)}});
  Enter(&data, 180, 100);
  // The point is right of B, which ends at 160, and below both canvases, so only the window itself
  // can accept. It does not yet.
  EXPECT_EQ(Over(180, 100), DROPEFFECT_NONE);
  formAcceptTextDrop(window_);
  // The window began to accept text in the middle of the drag, and the next DragOver already
  // honours it: acceptance is looked up at each move, not fixed at Enter.
  EXPECT_EQ(Over(181, 100), DROPEFFECT_MOVE);
  DWORD effect = DROPEFFECT_MOVE;
  EXPECT_EQ(Drop(&data, 181, 100, &effect), S_OK);
  EXPECT_EQ(LogText(), "");
}

// Which canvas a drop over A reaches, by what A accepts and what the data holds.
struct AcceptCase {
  // Doubles as the test's name through CaseName, so it has to be unique and free of spaces.
  const char* name;
  std::vector<const char*> dragTypes;
  std::vector<const char*> fileTypes;
  std::vector<std::pair<CLIPFORMAT, std::string>> blocks;  // CF_HDROP: a.txt and b.dat of the test folder
  const char* dropped;  // the DropObject line, or nullptr for none
};

// Joins the window fixture with the parameter, so SetUp builds a fresh window for each case.
class DropAcceptance : public DropTargetTest, public testing::WithParamInterface<AcceptCase> {};

TEST_P(DropAcceptance, DeliversOnlyWhatThePaneAccepts) {
  const AcceptCase& c = GetParam();
  for (const char* type : c.dragTypes) controlAcceptMacDataDrop(a_, Text(type).Record());
  for (const char* type : c.fileTypes) controlAcceptFileDrop(a_, Text(type).Record());
  TestFolder folder;
  // Copied because the parameter is const, while the paths in a CF_HDROP block are known only once
  // the test folder exists.
  std::vector<std::pair<CLIPFORMAT, std::string>> blocks = c.blocks;
  for (auto& [format, bytes] : blocks)
    if (format == CF_HDROP) bytes = DropFiles({folder.Path(L"a.txt"), folder.Path(L"b.dat")});
  ForeignDataObject data(blocks);
  Enter(&data, 20, 20);
  DWORD over = Over(20, 20);
  DWORD effect = DROPEFFECT_MOVE;
  HRESULT dropped = Drop(&data, 20, 20, &effect);
  std::string log = LogText();
  if (c.dropped) {
    EXPECT_EQ(over, DROPEFFECT_MOVE);
    EXPECT_EQ(dropped, S_OK);
    // Searched for rather than compared whole, because the DragEnter and DragOver lines come
    // before it.
    EXPECT_NE(log.find(std::string("A DropObject") + c.dropped + " 2\n"), std::string::npos) << log;
  } else {
    EXPECT_EQ(over, DROPEFFECT_NONE);
    EXPECT_EQ(dropped, S_FALSE);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(log, "") << "nothing reaches a pane that does not take the data";
  }
}

// The first four bytes are the type and the rest is the data, so "raw!" is delivered. The type is
// in capitals while the pane accepts "abcd", which shows that case is ignored.
const std::string kMacData = "ABCDraw!";

INSTANTIATE_TEST_SUITE_P(
    Cases, DropAcceptance,
    testing::Values(
        AcceptCase{"TextToTextPane", {"TEXT"}, {}, {{CF_TEXT, std::string("hi", 3)}}, " text=hi"},
        AcceptCase{"TextToPicturePane", {"PICT"}, {}, {{CF_TEXT, std::string("hi", 3)}}, nullptr},
        AcceptCase{"TextToPaneTakingNothing", {}, {}, {{CF_TEXT, std::string("hi", 3)}}, nullptr},
        AcceptCase{"FilesToAnyFilePane", {}, {"????"}, {{CF_HDROP, ""}}, " file=a.txt file=b.dat"},
        AcceptCase{"FilesToTextPane", {"TEXT"}, {}, {{CF_HDROP, ""}}, nullptr},
        // Entries of files refuse the whole item when the pane takes no files.
        AcceptCase{"FilesWithTextToTextPane", {"TEXT"}, {}, {{CF_TEXT, std::string("hi", 3)}, {CF_HDROP, ""}},
                   nullptr},
        AcceptCase{"MacDataByTypeInAnyCase", {"abcd"}, {}, {{0x200, kMacData}},
                   " abcd=raw!"},
        AcceptCase{"MacDataOfAnotherType", {"wxyz"}, {}, {{0x200, kMacData}}, nullptr},
        AcceptCase{"NothingReadable", {"TEXT"}, {"????"}, {{CF_DIB, std::string(8, '\0')}}, nullptr}),
    CaseName());

TEST_F(DropTargetTest, KeysSetTheEffectAndTheActionEveryEventCarries) {
  controlAcceptTextDrop(a_);
  ForeignDataObject data({{CF_TEXT, std::string("x", 2)}});
  // Enter runs with no keys and would mean action 2, yet the canvas logs DragEnter 3: the event is
  // raised by the first DragOver and carries that call's action.
  Enter(&data, 20, 20);
  EXPECT_EQ(Over(20, 20, MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY), DROPEFFECT_LINK);
  EXPECT_EQ(Over(20, 20, MK_ALT, DROPEFFECT_COPY), DROPEFFECT_MOVE);
  EXPECT_EQ(LogText(), "A DragEnter 3\nA DragOver 10,10 3\nA DragOver 10,10 2\n");
  target_->DragLeave();
}

// The answer can be an effect the source did not offer, as Control over move alone gives copy. It
// can also hold more than one bit: move and link without keys come back unchanged.
TEST(DropEffect, FollowsTheKeysWithinWhatTheSourceAllows) {
  constexpr DWORD kCopy = DROPEFFECT_COPY, kMove = DROPEFFECT_MOVE, kLink = DROPEFFECT_LINK;
  const struct {
    DWORD keys, allowed, effect;
  } cases[] = {
      {MK_CONTROL | MK_SHIFT, kCopy, kLink},         {MK_CONTROL | MK_SHIFT, kCopy | kMove | kLink, kLink},
      {0, kCopy | kMove, kMove},                     {MK_CONTROL, kCopy | kMove, kCopy},
      {MK_SHIFT, kCopy | kMove | kLink, kMove},      {MK_CONTROL, kMove, kCopy},
      {0, kMove | kLink, kMove | kLink},             {MK_ALT, kCopy, kMove},
      {MK_CONTROL, kCopy | kLink, kCopy | kLink},    {MK_ALT, kLink, kLink},
      {0, DROPEFFECT_NONE, DROPEFFECT_NONE},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DropEffectForKeys(c.keys, c.allowed), c.effect) << "keys " << c.keys << ", allowed " << c.allowed;
}

// Copy is looked for first, then move, then link. Copy with move gives 1, move with link gives 2,
// and link alone gives 3, although its bit has the value 4.
TEST(DropEffect, IsTheActionItsFirstOfCopyMoveAndLink) {
  const DWORD effects[] = {DROPEFFECT_NONE, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_MOVE | DROPEFFECT_LINK,
                           DROPEFFECT_LINK};
  const int32_t actions[] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(DropActionForEffect(effects[i]), actions[i]) << effects[i];
}

}  // namespace

namespace {

// The drag events of the log, DragOver's point left out and repeated lines
// kept once.
std::string DragLog() {
  std::string text, last;
  for (std::string line : Script().log) {
    if (line.find(" Drag") == std::string::npos && line.find(" Drop") == std::string::npos) continue;
    // In "A DragOver 10,20 2" the match is at 1, so erasing starts at 10, the space after the
    // event's name. The next space is at 16, which makes 16 - 1 - 9 = 6 characters, " 10,20", and
    // leaves "A DragOver 2".
    if (size_t over = line.find(" DragOver "); over != std::string::npos)
      line.erase(over + 9, line.find(' ', over + 10) - over - 9);
    // A real pointer gives an unpredictable number of moves, so a run of equal lines counts as
    // one. Only neighbours are merged: entering a canvas again later still shows.
    if (line != last) text += line + "\n";
    last = line;
  }
  return text;
}

// The peer's exit code: its drop's effect, 100 cancelled, 101 failed.
DWORD RunPeerDrag(const std::string& arguments) {
  std::string command = "qvt_drag_peer.exe " + arguments;
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  // With no application name, Windows takes the program from the first word of the command line.
  // The command is passed as a writable buffer because the parameter is not const.
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "the peer did not start";
    return 101;
  }
  // The wait only polls the process and keeps delivering messages in between, since OLE's calls
  // from the peer reach this thread through its message queue. A blocking wait would hold up the
  // very drag it waits for.
  bool ended = DeliverUntil([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, 15000);
  EXPECT_TRUE(ended) << "the peer's drag did not end";
  if (!ended) TerminateProcess(process.hProcess, 101);
  DWORD code = 101;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return code;
}

class ForeignDrop : public DropTargetTest {};

// A second program drags onto canvas A, which takes text and any file, or
// onto B, which takes nothing; the pointer really moves, so this runs alone.
TEST_F(ForeignDrop, FromASecondProgramReachesTheCanvasThatTakesIt) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  // Leaves room for three peer runs of up to 15000 each, 45000 together.
  Watchdog watchdog(60000);
  controlAcceptTextDrop(a_);
  controlAcceptFileDrop(a_, Text("????").Record());
  TestFolder folder;
  const std::string files = "\"" + folder.Utf8(L"a.txt") + "\" \"" + folder.Utf8(L"b.dat") + "\"";
  const struct {
    const char* kind;
    // A spans 10 to 70 and B 100 to 160, so 40 ends over A and 130 over B.
    int32_t x;  // where the pointer ends, in the window's content
    const char* log;
    DWORD effect;
  } cases[] = {
      {"text", 40, "A DragEnter 2\nA DragOver 2\nA DropObject text=h\xC3\xA9llo 2\n", DROPEFFECT_MOVE},
      {"files", 40, "A DragEnter 2\nA DragOver 2\nA DropObject file=a.txt file=b.dat 2\n", DROPEFFECT_MOVE},
      {"text", 130, "", DROPEFFECT_NONE},
  };
  for (const auto& c : cases) {
    ClearLog();
    // The start lies left of and below the 200 by 120 window, so the pointer has to enter it
    // during the drag.
    POINTL from = At(-60, 150), to = At(c.x, 30);
    std::string arguments = std::string(c.kind) + " " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                            std::to_string(to.x) + " " + std::to_string(to.y);
    if (std::string(c.kind) == "files") arguments += " " + files;
    DWORD code = RunPeerDrag(arguments);
    std::string log = DragLog();
    if (c.effect == DROPEFFECT_NONE) {
      // A drag released where nothing accepts may be reported by the peer as no effect or as
      // cancelled, and both count.
      EXPECT_TRUE(code == DROPEFFECT_NONE || code == 100) << c.kind << " ended with " << code;
    } else {
      EXPECT_EQ(code, c.effect) << c.kind;
    }
    EXPECT_EQ(log, c.log) << c.kind << " over x " << c.x;
  }
}

}  // namespace
