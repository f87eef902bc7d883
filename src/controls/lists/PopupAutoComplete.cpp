// Type-ahead completion of an extended combo box: the shell's completion
// object on the inner edit, fed by the pane's copy of the rows.
#include "controls/lists/PopupComboPane.h"

#include <commctrl.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>
#undef interface

#include <unordered_map>

#include "app/loop/Focus.h"
#include "controls/lists/AutoCompleteStringList.h"
#include "core/exceptions/Assert.h"
#include "core/win32/Com.h"

namespace {

HRESULT MakeShellAutoComplete(IAutoComplete** made) {
  return CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER, IID_IAutoComplete,
                          reinterpret_cast<void**>(made));
}

AutoCompleteMaker gMaker = MakeShellAutoComplete;

// The inner edit windows subclassed, and their panes.
std::unordered_map<HWND, PopupComboPane*>& EditPanes() {
  static auto* panes = new std::unordered_map<HWND, PopupComboPane*>();
  return *panes;
}

LRESULT CALLBACK PopupEditSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = EditPanes().find(window);
  if (!QV_CHECK_TEXT(found != EditPanes().end(), "control")) return DefWindowProcW(window, message, wParam, lParam);
  return found->second->EditWindowProc(window, message, wParam, lParam);
}

constexpr DWORD kSuggestWithArrowKeys = ACO_AUTOSUGGEST | ACO_UPDOWNKEYDROPSLIST;

}  // namespace

AutoCompleteMaker SetAutoCompleteMaker(AutoCompleteMaker maker) {
  AutoCompleteMaker before = gMaker;
  gMaker = maker ? maker : MakeShellAutoComplete;
  return before;
}

void PopupComboPane::SetAutoComplete(bool on) {
  if (!extended_ || !Window()) return;
  if (!autoCompleteMade_) MakeAutoComplete();
  autoCompleteMade_ = true;
  if (autoComplete_) autoComplete_->Enable(on ? TRUE : FALSE);
}

HWND PopupComboPane::EditWindow() {
  return reinterpret_cast<HWND>(SendMessageW(Window(), CBEM_GETEDITCONTROL, 0, 0));
}

// A failure leaves the control without completion, silently.
void PopupComboPane::MakeAutoComplete() {
  EnsureOleInitialized();
  IAutoComplete* made = nullptr;
  if (FAILED(gMaker(&made)) || !made) return;
  HWND edit = EditWindow();
  if (!edit) {
    made->Release();
    return;
  }
  autoComplete_ = made;
  EditPanes()[edit] = this;
  editProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PopupEditSubclassProc)));
  autoComplete_->Init(edit, stringList_, nullptr, nullptr);
  IAutoComplete2* options = nullptr;
  if (SUCCEEDED(autoComplete_->QueryInterface(IID_IAutoComplete2, reinterpret_cast<void**>(&options))) && options) {
    options->SetOptions(kSuggestWithArrowKeys);
    options->Release();
  }
  IAutoCompleteDropDown* dropDown = nullptr;
  if (SUCCEEDED(autoComplete_->QueryInterface(IID_IAutoCompleteDropDown, reinterpret_cast<void**>(&dropDown))))
    autoCompleteDropDown_ = dropDown;
}

// The inner edit gets its own procedure back before the window goes.
void PopupComboPane::ReleaseAutoComplete() {
  if (editProcedure_) {
    HWND edit = Window() ? EditWindow() : nullptr;
    for (auto at = EditPanes().begin(); at != EditPanes().end();) at = at->second == this ? EditPanes().erase(at) : ++at;
    if (edit) SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure_));
    editProcedure_ = nullptr;
  }
  if (autoCompleteDropDown_) autoCompleteDropDown_->Release();
  if (autoComplete_) autoComplete_->Release();
  autoCompleteDropDown_ = nullptr;
  autoComplete_ = nullptr;
}

void PopupComboPane::ResetEnumerator() {
  if (autoCompleteDropDown_) autoCompleteDropDown_->ResetEnumerator();
}

// A click in the extended control's edit starts editing there.
bool PopupComboPane::OnNotify(NMHDR* header, LRESULT*) {
  if (header && header->code == static_cast<UINT>(CBEN_BEGINEDIT)) FocusPane(this);
  return false;
}
