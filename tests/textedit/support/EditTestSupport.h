#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/windows/WindowTestSupport.h"
#include "core/objects/RuntimeObject.h"
#include "textedit/panes/RichEditPane.h"

// Bytes of a String the caller owns, adopted and released.
std::string Adopted(StringRecord* record);
std::string BytesOf(const MORVstring& text);
MORVstring Utf8(const std::string& text);

// A window of the test class holding one edit control named "Edit" at
// (10, 10), 200 by 24 (multi-line ones 200 by 100), made by the class and
// given its stored properties by `prepare` before its pane exists; the log
// starts empty once the window is open.
class EditWindow {
 public:
  EditWindow(RuntimeClass* cls, std::function<void(RuntimeObject* control)> prepare = nullptr,
             int32_t height = 24);
  ~EditWindow();
  EditWindow(const EditWindow&) = delete;
  EditWindow& operator=(const EditWindow&) = delete;

  RuntimeObject* Window() const { return window_; }
  RuntimeObject* Control() const { return control_; }
  RichEditPane* Pane() const;
  // Gives the pane the framework's keyboard focus, the window brought to front.
  void Focus();

 private:
  RuntimeObject* window_ = nullptr;
  RuntimeObject* control_ = nullptr;
};

// The program classes the text tests need besides the view classes: the
// Clipboard and the Listbox.
RuntimeClass* TestClipboardClass();
RuntimeClass* TestListboxClass();

class EditTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { DeliverQueued(); }
};

// Puts text on the system clipboard, as another program would.
void PutClipboardText(const std::wstring& text);
