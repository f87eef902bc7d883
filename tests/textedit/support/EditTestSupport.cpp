#include "textedit/support/EditTestSupport.h"

#include "app/dragdrop/clipboard/ClipboardObject.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "app/views/WindowObject.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "controls/control/ControlFields.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"

std::string BytesOf(const MORVstring& text) {
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

std::string Adopted(StringRecord* record) { return BytesOf(MORVstring::Adopt(record)); }

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

namespace {

RuntimeClass* NamedClass(const char* name, uint32_t size) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  return cls;
}

}  // namespace

RuntimeClass* TestClipboardClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = NamedClass("Clipboard", sizeof(RuntimeObject) + sizeof(ClipboardFields));
    made->initializer = ClipboardInitializer;
    made->destructor = ClipboardFinalizer;
    return made;
  }();
  return cls;
}

RuntimeClass* TestListboxClass() {
  static RuntimeClass* cls = NamedClass("Listbox", TheViewClasses().control->size);
  return cls;
}

void EditTest::SetUp() {
  TheViewClasses();
  EnsureScreenClass();
  TestClipboardClass();
  TestListboxClass();
  ResetScript();
}

EditWindow::EditWindow(RuntimeClass* cls, std::function<void(RuntimeObject* control)> prepare, int32_t height) {
  Script().createControls = [&](RuntimeObject* window) {
    RuntimeObject* control = NewTestControl(cls, "Edit", 10, 10, 200, height);
    EditFieldsOf(control)->lineSpacing = 1.0;
    if (prepare) prepare(control);
    WindowAddControl(window, Text("Edit").Record(), control);
    RuntimeUnlockObject(control);
  };
  window_ = NewTestWindow("Edits", 100, 100, 320, 200);
  ApplyAllPendingBounds();
  DeliverQueued();
  Script().createControls = nullptr;
  control_ = RuntimeControlFetch(window_, Text("Edit").Record());
  ClearLog();
}

EditWindow::~EditWindow() {
  RuntimeCloseWindow(window_);
  RuntimeUnlockObject(control_);
  RuntimeUnlockObject(window_);
  DeliverQueued();
}

RichEditPane* EditWindow::Pane() const { return EditPaneOf(control_); }

void EditWindow::Focus() {
  HWND top = GetAncestor(Pane()->Window(), GA_ROOT);
  SetForegroundWindow(top);
  SetActiveWindow(top);
  DeliverQueued();
  SetWindowFocusPane(Pane());
  DeliverQueued();
}

void PutClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}
