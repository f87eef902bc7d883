/*
 * Checks key names, key code translation and modifier queries, and the making of the keyboard
 * object. Modifier tests set the handled event's state themselves, so no key has to be pressed,
 * but the asynchronous queries expect the real keys to be up.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/keyboard/KeyCodes.h"
#include "app/keyboard/Keyboard.h"
#include "app/messages/ModifierState.h"
#include "core/exceptions/Raise.h"
#include "support/AssertionWatcher.h"


namespace {

std::string Name(int32_t code) {
  MORVstring name = MORVstring::Adopt(keyboardKeyName(nullptr, code));
  return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
}

TEST(KeyCodes, TranslateClassicCodesAndCarriedVirtualKeys) {
  const struct {
    int32_t code;
    int32_t vk;
  } cases[] = {{0, 'A'}, {55, VK_LWIN}, {36, VK_RETURN}, {76, VK_RETURN}, {114, VK_INSERT},
               {(0x11 + 1) << 16, VK_CONTROL}, {10, 0}, {81, -1}, {127, 0}};
  for (const auto& c : cases) EXPECT_EQ(KeyCodeToVirtualKey(c.code), c.vk) << c.code;
}

TEST(Keyboard, NamesFixedKeysAndAsksTheSystemForTheOthers) {
  EXPECT_EQ(Name(36), "Enter");
  EXPECT_EQ(Name(76), "Enter");
  EXPECT_EQ(Name(60), "Shift(R)");
  EXPECT_EQ(Name(113), "Pause/Break");
  EXPECT_EQ(Name(0), "A");  // the system's name of the A key
}

TEST(Keyboard, ModifiersAreThoseOfTheHandledEventUnlessAsynchronous) {
  SetModifierState(kModifierControl);
  EXPECT_TRUE(modifierKeyGetter(nullptr, -1));  // Control, though no longer down
  EXPECT_FALSE(modifierKeyGetter(nullptr, -2));
  EXPECT_TRUE(menuModifierKeyGetter(0));
  EXPECT_FALSE(menuModifierKeyGetter(1));
  SetModifierState(kModifierShift);
  EXPECT_TRUE(modifierKeyGetter(nullptr, 0x200));
  EXPECT_TRUE(alternateMenuShortcutKeyGetter(0));
  EXPECT_FALSE(asyncModifierKeyGetter(nullptr, -2));
  EXPECT_FALSE(asyncModifierKeyGetter(nullptr, 0x300));  // one modifier at a time
  // The state is shared, so it is cleared for the tests that follow.
  SetModifierState(0);
}

TEST(Keyboard, AsyncKeyDownRefusesNegativeCodesAndAnswersNoKeyFalse) {
  ClearLastRaisedException();
  EXPECT_FALSE(keyboardAsyncKeyDown(nullptr, -1));
  EXPECT_STREQ(LastRaisedException().className, "OutOfBoundsException");
  // 10 and 81 translate to 0 and -1, neither a real key, so they answer false without asking the
  // system.
  EXPECT_FALSE(keyboardAsyncKeyDown(nullptr, 10));
  EXPECT_FALSE(keyboardAsyncKeyDown(nullptr, 81));
  EXPECT_FALSE(keyboardAsyncKeyDown(nullptr, 0));
}

TEST(Keyboard, EachCallMakesANewObjectOfItsClass) {
  {
    // This has to run before the class is made below: without a "_Keyboard" class the call reports
    // an assertion and returns null.
    AssertionWatcher watcher;
    EXPECT_EQ(getKeyboardObject(), nullptr);
    ASSERT_EQ(watcher.Reports().size(), 1u);
    EXPECT_NE(watcher.Reports()[0].find("defn"), std::string::npos);
  }
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "_Keyboard";
  cls->size = sizeof(RuntimeObject);
  RuntimeObject* first = getKeyboardObject();
  RuntimeObject* second = getKeyboardObject();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->classPtr, cls);
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(second);
}

}  // namespace
