/*
 * Reads registered window classes back from the system with GetClassInfoExW and compares their
 * style, extra bytes, procedure, cursor and brush with what the frames and panes rely on.
 */
#include "app/windows/WindowClasses.h"

#include "app/messages/WindowProcedures.h"
#include "app/windows/WindowTestSupport.h"

namespace {

// A class that is not found fails the expectation here but still gives back the zeroed record, so
// the caller's comparisons go on. The name is narrowed character by character for the message,
// which suits ASCII names only.
WNDCLASSEXW ClassInfo(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW info = {};
  info.cbSize = sizeof info;
  EXPECT_TRUE(GetClassInfoExW(instance, name, &info)) << "class " << std::string(name, name + wcslen(name));
  return info;
}

using WindowClassesTest = WindowTest;

TEST_F(WindowClassesTest, FrameworkClassesHaveTheirStylesWordsAndBrush) {
  WNDCLASSEXW window = ClassInfo(WindowInstance(), L"QVWindow");
  EXPECT_EQ(window.style, UINT{CS_OWNDC});
  // WindowPaneTest reads a pane pointer from offset 0 of these bytes; four bytes hold exactly one
  // pointer in a 32-bit build.
  EXPECT_EQ(window.cbWndExtra, 4);
  EXPECT_EQ(window.cbClsExtra, 0);
  EXPECT_EQ(window.lpfnWndProc, WindowProcedure);
  EXPECT_EQ(window.hCursor, nullptr);
  LOGBRUSH brush = {};
  ASSERT_EQ(GetObjectW(window.hbrBackground, sizeof brush, &brush), int{sizeof brush});
  EXPECT_EQ(brush.lbStyle, UINT{BS_NULL});

  for (const wchar_t* name : {L"QV_Pane", L"QV_CanvasPane"}) {
    WNDCLASSEXW pane = ClassInfo(WindowInstance(), name);
    EXPECT_EQ(pane.style, UINT{CS_HREDRAW | CS_VREDRAW});
    EXPECT_EQ(pane.cbWndExtra, 4);
    EXPECT_EQ(pane.lpfnWndProc, PaneProcedure);
    EXPECT_EQ(pane.hIcon, nullptr);
    EXPECT_EQ(pane.hCursor, nullptr);
    EXPECT_EQ(pane.hbrBackground, nullptr);
  }
}

TEST_F(WindowClassesTest, ModelessDialogClassCopiesTheSystemDialogClass) {
  WNDCLASSEXW system = ClassInfo(nullptr, L"#32770");
  WNDCLASSEXW copy = ClassInfo(WindowInstance(), L"QV_ModelessDialog");
  EXPECT_EQ(copy.lpfnWndProc, WindowProcedure);
  EXPECT_EQ(copy.style, system.style);
  EXPECT_EQ(copy.cbWndExtra, system.cbWndExtra);
  EXPECT_EQ(copy.hCursor, system.hCursor);
  EXPECT_EQ(copy.hbrBackground, system.hbrBackground);
}

TEST_F(WindowClassesTest, NoMultipleDocumentClassesAtStartUp) {
  WNDCLASSEXW info = {};
  info.cbSize = sizeof info;
  // A lookup that fails is the expected result, so ClassInfo, which expects success, cannot be
  // used.
  EXPECT_FALSE(GetClassInfoExW(WindowInstance(), L"QV_MDIFRAME", &info));
  EXPECT_FALSE(GetClassInfoExW(WindowInstance(), L"QV_MDICHILD", &info));
}

}  // namespace
