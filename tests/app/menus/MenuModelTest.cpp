/*
 * Exercises the menu model without opening a menu: the spelling of shortcuts and their registry,
 * command ids, and the tree of items with insertion, lookup and cloning. The tests call the
 * exported functions on runtime objects and compare texts, ids, positions and reference counts.
 * Wrong arguments are checked through the last raised exception, which has to be cleared before
 * each call. Command ids and the shortcut list are shared by the whole process, so the tests that
 * expect exact ids or an empty list depend on what ran before them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuItemImp.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/messages/ModifierState.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "core/exceptions/Raise.h"
#include "support/AssertionWatcher.h"
#include "support/ViewClasses.h"

namespace {

std::string Bytes(const MORVstring& text) {
  // Copies by length, so the text needs no terminator and a zero byte inside it would be compared
  // too.
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

std::string Adopted(StringRecord* record) { return Bytes(MORVstring::Adopt(record)); }

struct TextCase {
  const char* given;
  const char* canonical;
};

TEST(ShortcutTexts, NormalizeToCtrlShiftAltAndTheCanonicalKey) {
  // Both - and + separate the fields, and the last field is the key, so in "Ctrl++" the second +
  // is the key. A plain letter gets Ctrl, as "S" becomes "Ctrl+S", while "F5" and "Escape" stand
  // alone. The key keeps its case, as in "Alt+x". "Escape" is shortened to "Esc" once a modifier
  // precedes it.
  const TextCase cases[] = {
      {"Cmd-Shift-S", "Ctrl+Shift+S"},  {"Option-Left", "Alt+Left Arrow"},
      {"Control+pgdn", "Ctrl+Page Down"}, {"AlternateMenuModifier-K", "Ctrl+Shift+K"},
      {"S", "Ctrl+S"},                   {"F5", "F5"},
      {"Ctrl++", "Ctrl++"},              {"Alt-x", "Alt+x"},
      {"", ""},                          {"Escape", "Escape"},
      {"Ctrl-Escape", "Ctrl+Esc"},       {"Shift-Backspace", "Shift+Bksp"},
  };
  for (const TextCase& c : cases) {
    MORVstring result = NormalizeShortcutText(Text(c.given));
    EXPECT_EQ(Bytes(result), c.canonical) << c.given;
    // An empty result is left out of the encoding check; the others must be UTF-8.
    if (!result.IsEmpty()) EXPECT_EQ(result.Encoding(), kEncodingUTF8) << c.given;
  }
}

TEST(ShortcutTexts, KeyPressesNameModifiersInOrderAndTheKey) {
  // The modifiers come out as Ctrl, Shift, Alt, whichever bits are combined. Unlike in
  // NormalizeShortcutText, a key without modifiers gets no Ctrl, and a lone Escape is named "Esc".
  // For letters the virtual-key code equals the capital's character code, hence 'O'.
  struct KeyCase {
    uint16_t modifiers;
    uint32_t key;
    const char* text;
  } cases[] = {
      {kModifierControl, VK_F5, "Ctrl+F5"},
      {kModifierShift, VK_PRIOR, "Shift+Page Up"},
      {kModifierAlt, VK_DELETE, "Alt+Del"},
      {kModifierControl | kModifierShift | kModifierAlt, 'O', "Ctrl+Shift+Alt+O"},
      {0, VK_ESCAPE, "Esc"},
      {0, VK_F24, "F24"},
      {0, VK_RETURN, "Enter"},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Bytes(ShortcutKeyText(c.modifiers, c.key)), c.text) << c.text;
}

TEST(ShortcutTexts, ControlShortcutsAreAltAndTheirLastField) {
  EXPECT_EQ(Bytes(CanonicalShortcutText(kShortcutButton, Text("Alt-S"))), "Alt+S");
  // The first dash separates, the second is the key itself.
  EXPECT_EQ(Bytes(CanonicalShortcutText(kShortcutButton, Text("Alt--"))), "Alt+-");
  // Modifiers other than Alt are dropped: what remains is Alt and the last field, Q.
  EXPECT_EQ(Bytes(CanonicalShortcutText(kShortcutButton, Text("Ctrl-Alt-Q"))), "Alt+Q");
  // Created just before the call that lacks Alt, so the one report counted below belongs to it.
  // The call still answers "Alt+S" after the failed assertion.
  AssertionWatcher watcher;
  EXPECT_EQ(Bytes(CanonicalShortcutText(kShortcutButton, Text("Ctrl-S"))), "Alt+S");
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("hasAlt"), std::string::npos);
}

TEST(ShortcutRegistry, OneEntryPerTargetKindAndExtraTheNewestFirst) {
  AddShortcut(kShortcutButton, 7, 0, Text("Alt+S"));
  // The same kind, target and extra again: three calls leave two entries, for targets 7 and 8. The
  // count also relies on the list being empty at the start.
  AddShortcut(kShortcutButton, 7, 0, Text("Alt+S"));
  AddShortcut(kShortcutButton, 8, 0, Text("Alt+S"));
  int entries = 0;
  for (ShortcutEntry* e = ShortcutListHead(); e; e = e->next) ++entries;
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(ShortcutListHead()->target, 8u);
  EXPECT_EQ(Bytes(ShortcutListHead()->keyText), "Alt+S");
  RemoveShortcut(kShortcutButton, 8, 0);
  RemoveShortcut(kShortcutButton, 7, 0);
  // Removing an entry that is already gone does nothing.
  RemoveShortcut(kShortcutButton, 7, 0);
  EXPECT_EQ(ShortcutListHead(), nullptr);
}

class MenuModelTest : public testing::Test {
 protected:
  void SetUp() override { TheViewClasses(); }
  const ViewClasses& c = TheViewClasses();
};

TEST_F(MenuModelTest, ANewItemHasTheInitialStateAndTheFirstIds) {
  RuntimeObject* item = RuntimeNewObject(c.menuItem);
  RuntimeObject* bar = RuntimeNewObject(c.menuBar);
  // Ids start at 1001, so these values need a process in which no id was taken before. The item
  // gets 1001, the bar's first implementation 1002 and its replacement 1003.
  EXPECT_EQ(RuntimeMenuItemHandleGetter(item, 2), 1001);
  EXPECT_EQ(RuntimeMenuItemHandleGetter(bar, 2), 1003);  // its first implementation was replaced
  EXPECT_EQ(RuntimeMenuItemIndexGetter(item), kNoMenuIndex);
  EXPECT_EQ(Adopted(RuntimeMenuItemTextGetter(item)), "");
  EXPECT_EQ(Adopted(RuntimeMenuItemNameGetter(item)), "");
  EXPECT_TRUE(RuntimeMenuItemEnabledGetter(item));
  EXPECT_TRUE(RuntimeMenuItemVisibleGetter(item));
  EXPECT_TRUE(RuntimeMenuItemAutoEnableGetter(item));
  EXPECT_FALSE(RuntimeMenuItemCheckedGetter(item));
  EXPECT_TRUE(NativeImpOf(bar)->IsMenuBar());

  RuntimeMenuItemAppend(bar, item);
  RuntimeMenuItemRemoveItem(bar, item);
  RuntimeMenuItemAppend(bar, item);
  // Two insertions use up a single new id: the counter stood at 1003, and only coming back after a
  // removal takes the next one.
  EXPECT_EQ(RuntimeMenuItemHandleGetter(item, 2), 1004);  // re-inserted: a new id
  // Type 2 asks for the command id, type 1 for the handle of the menu that holds the item, here
  // the bar.
  EXPECT_EQ(RuntimeMenuItemHandleGetter(item, 1), reinterpret_cast<int32_t>(NativeImpOf(bar)->Menu()));

  // Cleared first, so that the exception read below can only come from the call with type 3, which
  // also answers 0.
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeMenuItemHandleGetter(item, 3), 0);
  EXPECT_STREQ(LastRaisedException().className, "PlatformNotSupportedException");
  EXPECT_STREQ(LastRaisedException().message, "Type passed to MenuItem.Handle is not supported on this platform.");
  RuntimeUnlockObject(item);
  RuntimeUnlockObject(bar);
}

// WM_COMMAND carries 16 bits: past 0xFFFF the lowest id no live item holds.
TEST(MenuCommandIds, PastSixteenBitsTheLowestFreeIdIsTaken) {
  int32_t id = 0, last = 0;
  while ((id = NextMenuCommandId()) != -1 && id > last) last = id;
  EXPECT_EQ(last, 0xFFFF);
  // With the range used up, these two are the free ids. 1200 is handed out first because it is
  // lower, though it was released last. A lower id left free earlier in the process would be found
  // instead.
  ReleaseMenuCommandId(1500);
  ReleaseMenuCommandId(1200);
  EXPECT_EQ(NextMenuCommandId(), 1200);
  EXPECT_EQ(NextMenuCommandId(), 1500);
  EXPECT_EQ(NextMenuCommandId(), -1);
}

TEST_F(MenuModelTest, ChildrenAreCountedAndRemovedEntryByEntry) {
  RuntimeObject* menu = NewTestItem(c.menuItem, "Edit");
  RuntimeObject* child = NewTestItem(c.menuItem, "Copy", "EditCopy");
  // The qualified name bypasses a virtual override, so the base class's list of children is tested
  // by itself.
  MenuImpOf(menu)->MenuItemImp::Append(child);
  MenuImpOf(menu)->MenuItemImp::Append(child);
  // One reference is the test's own and one belongs to each of the two entries. A single Remove
  // takes out both entries, which brings the count back to 1 and clears the parent.
  EXPECT_EQ(child->refCount, 3);
  MenuImpOf(menu)->MenuItemImp::Remove(child);
  EXPECT_EQ(RuntimeMenuItemCount(menu), 0);
  EXPECT_EQ(child->refCount, 1);
  EXPECT_EQ(MenuItemFieldsOf(child)->parent, nullptr);
  RuntimeUnlockObject(child);
  RuntimeUnlockObject(menu);
}

TEST_F(MenuModelTest, ExportsCheckTheirIndexesAndChildren) {
  RuntimeObject* menu = NewTestItem(c.menuItem, "File");
  RuntimeObject* a = NewTestItem(c.menuItem, "Open", "FileOpen", menu);
  RuntimeObject* b = NewTestItem(c.menuItem, "Close", "FileClose");
  // The menu holds one child, so Count is 1: inserting is allowed at 0 and 1, while reading and
  // removing are allowed at 0. The lambdas capture nothing, which lets them convert to plain
  // function pointers.
  struct Case {
    const char* what;
    void (*call)(RuntimeObject* menu, RuntimeObject* item);
    const char* raised;
  } cases[] = {
      {"insert at Count + 1", [](RuntimeObject* m, RuntimeObject* i) { RuntimeMenuItemInsert(m, 2, i); },
       "OutOfBoundsException"},
      {"insert below 0", [](RuntimeObject* m, RuntimeObject* i) { RuntimeMenuItemInsert(m, -1, i); },
       "OutOfBoundsException"},
      {"remove at Count", [](RuntimeObject* m, RuntimeObject*) { RuntimeMenuItemRemoveIndex(m, 1); },
       "OutOfBoundsException"},
      {"item past the end", [](RuntimeObject* m, RuntimeObject*) { RuntimeMenuItemItem(m, 1); },
       "OutOfBoundsException"},
      {"nil child", [](RuntimeObject* m, RuntimeObject*) { RuntimeMenuItemAppend(m, nullptr); },
       "NilObjectException"},
      {"nil menu", [](RuntimeObject*, RuntimeObject* i) { RuntimeMenuItemAppend(nullptr, i); },
       "NilObjectException"},
      {"nil replacement", [](RuntimeObject* m, RuntimeObject*) { RuntimeMenuItemSwap(m, Text("FileOpen").Record(), nullptr); },
       "NilObjectException"},
  };
  for (const Case& k : cases) {
    ClearLastRaisedException();
    k.call(menu, b);
    EXPECT_STREQ(LastRaisedException().className, k.raised) << k.what;
    // A refused call must leave the menu as it was, still with its one child.
    EXPECT_EQ(RuntimeMenuItemCount(menu), 1) << k.what;
  }
  RuntimeMenuItemInsert(menu, 1, b);  // Count appends
  EXPECT_EQ(RuntimeMenuItemCount(menu), 2);
  RuntimeObject* swapped = NewTestItem(c.menuItem, "Save", "FileSave");
  // Swap finds the entry by name and ignores case: "fileopen" matches FileOpen at position 0,
  // where the new item takes its place.
  RuntimeMenuItemSwap(menu, Text("fileopen").Record(), swapped);
  RuntimeObject* first = RuntimeMenuItemItem(menu, 0);
  EXPECT_EQ(first, swapped);
  // This lookup goes by the visible text, again without regard to case.
  RuntimeObject* byTitle = RuntimeMenuItemChild(menu, Text("close").Record());
  EXPECT_EQ(byTitle, b);
  // Item and Child hand out references of their own, so swapped and b are released twice, under
  // two names each.
  for (RuntimeObject* o : {first, byTitle, swapped, a, b, menu}) RuntimeUnlockObject(o);
}

TEST_F(MenuModelTest, LookupIsDepthFirstAndMatchesTheIndex) {
  RuntimeObject* bar = RuntimeNewObject(c.menuBar);
  RuntimeObject* file = NewTestItem(c.menuItem, "File", "FileMenu", bar);
  RuntimeObject* recent = NewTestItem(c.menuItem, "Recent", "Recent", file);
  RuntimeObject* deep = NewTestItem(c.menuItem, "One", "RecentItem", recent);
  RuntimeMenuItemIndexSetter(deep, 0, 2);
  RuntimeObject* later = NewTestItem(c.menuItem, "Edit", "RecentItem", bar);
  RuntimeMenuItemIndexSetter(later, 0, 2);
  // Two items match name and index. The one three levels down under File wins over the direct
  // child of the bar, because File's subtree is searched to its end before Edit.
  RuntimeObject* found = RuntimeMenuItemLookupArray(bar, Text("recentitem").Record(), 2);
  EXPECT_EQ(found, deep);
  // Both items carry index 2, so a lookup without an index finds neither.
  EXPECT_EQ(RuntimeMenuItemLookup(bar, Text("RecentItem").Record()), nullptr);
  EXPECT_EQ(RuntimeMenuItemLookup(bar, Text("").Record()), nullptr);
  for (RuntimeObject* o : {found, later, deep, recent, file, bar}) RuntimeUnlockObject(o);
}

// Installing a clone named like items with Index 0, 1 and 4.
TEST_F(MenuModelTest, AnInstalledCloneFollowsTheLastItemOfItsName) {
  RuntimeObject* bar = RuntimeNewObject(c.menuBar);
  RuntimeObject* window = NewTestItem(c.menuItem, "Window", "WindowMenu", bar);
  RuntimeObject* items[3];
  const int32_t indexes[] = {0, 1, 4};
  for (int i = 0; i < 3; ++i) {
    items[i] = NewTestItem(c.menuItem, "Doc", "WindowItem", window);
    RuntimeMenuItemIndexSetter(items[i], 0, indexes[i]);
  }
  RuntimeObject* other = NewTestItem(c.menuItem, "Tile", "Tile", window);
  RuntimeObject* clone = NewTestItem(c.menuItem, "Doc", "WindowItem");
  MenuBarInstallClone(bar, clone);
  // The new index is the highest of the run plus one, 4 + 1 = 5; the gap at 2 and 3 is not filled.
  // The clone goes to position 3, right behind the run and ahead of "Tile".
  EXPECT_EQ(RuntimeMenuItemIndexGetter(clone), 5);
  RuntimeObject* placed = RuntimeMenuItemItem(window, 3);
  EXPECT_EQ(placed, clone);
  // With "Tile" gone the run ends the menu, so the second clone has to go in at position 4, which
  // equals the count at that moment.
  RuntimeMenuItemRemoveItem(window, other);
  RuntimeObject* second = NewTestItem(c.menuItem, "Doc", "WindowItem");
  MenuBarInstallClone(bar, second);
  EXPECT_EQ(RuntimeMenuItemIndexGetter(second), 6);
  EXPECT_EQ(RuntimeMenuItemCount(window), 5);  // appended at the end of the run
  for (RuntimeObject* o : {second, placed, clone, other, items[0], items[1], items[2], window, bar})
    RuntimeUnlockObject(o);
}

// A copying constructor (item of its own class) gives the clone its state.
void CopyText(RuntimeObject* self, RuntimeObject* source) {
  RuntimeMenuItemTextSetter(self, 0, MORVstring::Adopt(RuntimeMenuItemTextGetter(source)).Record());
}

TEST_F(MenuModelTest, ClonesUseTheCopyingConstructorDownTheTree) {
  static RuntimeClass* copying = [] {
    // The class adds one method and no fields, so it takes over the event count and the object
    // size of its superclass.
    RuntimeClass* cls = RuntimeNewClass(TheViewClasses().menuItem, 1, 0, TheViewClasses().menuItem->events.count,
                                        0, 0, 0);
    cls->name = "CopyingItem";
    cls->size = TheViewClasses().menuItem->size;
    cls->methods.items[0].member.name = "Constructor";
    // The parameter type names the class itself; this is what makes it a copying constructor for
    // the clone.
    cls->methods.items[0].signature = "%%o<CopyingItem>";
    cls->methods.items[0].function = reinterpret_cast<void*>(CopyText);
    return cls;
  }();
  RuntimeObject* menu = NewTestItem(copying, "Top");
  RuntimeObject* child = NewTestItem(copying, "Below", nullptr, menu);
  RuntimeObject* clone = RuntimeMenuItemClone(menu);
  EXPECT_EQ(clone->classPtr, copying);
  EXPECT_EQ(Adopted(RuntimeMenuItemTextGetter(clone)), "Top");
  RuntimeObject* clonedChild = RuntimeMenuItemItem(clone, 0);
  // The child is cloned as well, not shared: another object with the same text.
  EXPECT_NE(clonedChild, child);
  EXPECT_EQ(Adopted(RuntimeMenuItemTextGetter(clonedChild)), "Below");

  AssertionWatcher watcher;
  RuntimeObject* plain = NewTestItem(c.menuItem, "Plain");
  // Without a copying constructor a clone is still made, but its text stays empty and one
  // assertion is reported.
  RuntimeObject* plainClone = RuntimeMenuItemClone(plain);
  EXPECT_EQ(Adopted(RuntimeMenuItemTextGetter(plainClone)), "");
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("searchClass"), std::string::npos);
  for (RuntimeObject* o : {plainClone, plain, clonedChild, clone, child, menu}) RuntimeUnlockObject(o);
}

}  // namespace
