/*
 * Checks how captions give their mnemonic and how virtual keys become key codes under the current
 * keyboard state.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "app/keyboard/KeyTranslation.h"

namespace {

TEST(KeyTranslation, MnemonicsAreTheLastSingleAmpersand) {
  struct Case {
    const char* caption;
    char key;
  } cases[] = {{"Save &As", 'A'}, {"Tom && Jerry", 0}, {"&File &edit", 'E'}, {"trailing&", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(MnemonicKey(MORVstring(c.caption, kEncodingASCII)), c.key) << c.caption;
}

TEST(KeyTranslation, CapsLockGivesCapitalsAndShiftLowerCase) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The state belongs to the whole thread, so Caps Lock is put back for later tests.
  BYTE saved = keys[VK_CAPITAL];
  keys[VK_CAPITAL] = 1;
  SetKeyboardState(keys);
  EXPECT_EQ(VirtualKeyToKeyCode('A', false), 'A');
  EXPECT_EQ(VirtualKeyToKeyCode('A', true), 'a');
  keys[VK_CAPITAL] = saved;
  SetKeyboardState(keys);
  EXPECT_EQ(VirtualKeyToKeyCode(VK_F1, false), 200);
  EXPECT_EQ(VirtualKeyToKeyCode(VK_NUMPAD7, false), '7');
  EXPECT_EQ(VirtualKeyToKeyCode(VK_DELETE, false), 127);
}

}  // namespace
