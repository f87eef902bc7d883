/*
 * Checks the text style exports of five control kinds with one test body, each kind supplying its
 * functions through a StyleCase. The style is first set on a control without a pane and read back,
 * then the window is made and the font of the native control is looked at, and then single
 * settings are changed while it is on screen. The font is read from the native window itself, so
 * the test sees what was applied and not only what was stored.
 */
#include <gtest/gtest.h>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "controls/ButtonTestClasses.h"
#include "controls/ControlKindClasses.h"
#include "controls/checkbox/CheckBoxExports.h"
#include "controls/panels/GroupBox.h"
#include "controls/panels/TabPanel.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/radiobutton/RadioButtonExports.h"
#include "support/CaseName.h"

namespace {

// One control kind's style exports.
struct StyleCase {
  // Also becomes the last part of the test's name, by way of CaseName.
  const char* name;
  RuntimeClass* (*cls)();
  void (*boldSetter)(RuntimeObject*, int32_t, uint8_t);
  uint8_t (*boldGetter)(RuntimeObject*);
  void (*italicSetter)(RuntimeObject*, int32_t, uint8_t);
  void (*unitSetter)(RuntimeObject*, int32_t, uint8_t);
  void (*sizeSetter)(RuntimeObject*, int32_t, float);
  float (*sizeGetter)(RuntimeObject*);
  void (*fontSetter)(RuntimeObject*, int32_t, StringRecord*);
  StringRecord* (*fontGetter)(RuntimeObject*);
};

// Asks the native window for its font. The structure starts as zeros and stays so if the window
// answers with no font handle, so the weight and height checks then fail instead of reading
// leftover memory.
LOGFONTW FontOf(HWND native) {
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(native, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

class TextStyles : public testing::TestWithParam<StyleCase> {
 protected:
  void SetUp() override {
    StartButtonTest();
  }
};

TEST_P(TextStyles, ASetterBeforeThePaneStoresAndOneAfterReappliesTheWholeStyle) {
  Watchdog watchdog;
  const StyleCase& c = GetParam();
  RuntimeObject* control = NewTestControl(c.cls(), "Styled", 10, 10, 150, 30);
  c.boldSetter(control, 0, 1);
  c.fontSetter(control, 0, Text("Arial").Record());
  c.unitSetter(control, 0, 1);  // pixels
  c.sizeSetter(control, 0, 17);
  EXPECT_EQ(c.boldGetter(control), 1);
  EXPECT_EQ(c.sizeGetter(control), 17.0f);
  // The getter hands back a reference that the caller owns, hence the release after the
  // comparison.
  StringRecord* font = c.fontGetter(control);
  EXPECT_TRUE(MORVstring(font).EqualsCStringNoCase("Arial"));
  StringRelease(font);
  Script().createControls = [control](RuntimeObject* window) {
    WindowAddControl(window, Text("Styled").Record(), control);
  };
  RuntimeObject* window = NewTestWindow("Styles", 100, 100, 200, 100);
  ApplyAllPendingBounds();
  // Taken only now, because the native window exists once the test window has made its controls.
  HWND native = NativeOf(control);
  LOGFONTW made = FontOf(native);
  EXPECT_EQ(made.lfWeight, FW_BOLD) << "the pane takes the stored style";
  // In a LOGFONTW a negative height means the height of the characters and a positive one that of
  // the whole cell. The test accepts either sign and checks the size alone.
  EXPECT_EQ(std::abs(made.lfHeight), 17);
  EXPECT_STREQ(made.lfFaceName, L"Arial");
  // Only italic is set here. Bold and the 17 pixels were stored before the pane existed, so
  // finding them again shows that a new font is built from all the stored settings and not from
  // the changed one.
  c.italicSetter(control, 0, 1);
  LOGFONTW italic = FontOf(native);
  EXPECT_TRUE(italic.lfItalic);
  EXPECT_EQ(italic.lfWeight, FW_BOLD) << "the whole style again";
  EXPECT_EQ(std::abs(italic.lfHeight), 17);
  c.sizeSetter(control, 0, 25);
  EXPECT_EQ(std::abs(FontOf(native).lfHeight), 25);
  // The other direction: a new size keeps the italic that was set while the pane was there.
  EXPECT_TRUE(FontOf(native).lfItalic);
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
  RuntimeUnlockObject(control);
}

// The classes are given as functions and not as pointers because the cases are built when the
// tests are registered, before SetUp has run. These lambdas capture nothing and so convert to the
// plain function pointer in StyleCase.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextStyles,
    testing::Values(StyleCase{"PushButton", [] { return TheButtonClasses().logButton; }, pushButtonBoldSetter,
                              pushButtonBoldGetter, pushButtonItalicSetter, PushButtonTextUnitSetter,
                              pushButtonTextSizeSetter, pushButtonTextSizeGetter, pushButtonTextFontSetter,
                              pushButtonTextFontGetter},
                    StyleCase{"CheckBox", [] { return TheButtonClasses().logCheckBox; }, checkBoxBoldSetter,
                              checkBoxBoldGetter, checkBoxItalicSetter, CheckBoxTextUnitSetter,
                              checkBoxTextSizeSetter, checkBoxTextSizeGetter, checkBoxTextFontSetter,
                              checkBoxTextFontGetter},
                    StyleCase{"RadioButton", [] { return TheButtonClasses().logRadio; }, radioBoldSetter,
                              radioBoldGetter, radioItalicSetter, RadioTextUnitSetter, radioTextSizeSetter,
                              radioTextSizeGetter, radioTextFontSetter, radioTextFontGetter},
                    StyleCase{"GroupBox", [] { return TheControlKindClasses().groupBox; }, groupBoldSetter,
                              groupBoldGetter, groupItalicSetter, GroupTextUnitSetter, groupTextSizeSetter,
                              groupTextSizeGetter, groupTextFontSetter, groupTextFontGetter},
                    StyleCase{"TabPanel", [] { return TheControlKindClasses().tabPanel; }, tabPanelBoldSetter,
                              TabPanelBoldGetter, tabPanelItalicSetter, TabPanelTextUnitSetter,
                              tabPanelTextSizeSetter, TabPanelTextSizeGetter, tabPanelTextFontSetter,
                              TabPanelTextFontGetter}),
    CaseName());

}  // namespace
