/*
 * Turns what happens in a text pane into the control's events, and swaps between plain and
 * formatted text as the focus moves. Two guard fields in the control's record, also set while a
 * pane is filled, keep handlers from setting off their own event again. Where a handler could
 * close the window, the call stands between LockChain and UnlockChain; a true answer from
 * UnlockChain means the pane must not be used any more. The Edit menu's enabling and its actions
 * share one set of state rules.
 */
#include "textedit/editcontrols/EditFieldListener.h"

#include "app/loop/Focus.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/MenuItemImp.h"
#include "app/views/EventCalls.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/numbers/NumberStrings.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/masks/MaskFilter.h"
#include "textedit/panes/ClipboardText.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr int32_t kFocusGained = 52, kFocusLost = 53;

// Each Edit menu item, with whether the pane's state allows it.
struct EditMenuStates {
  bool cut, copy, clear, paste;
};

// Cut needs a selection, no password and a writable pane. A writable password field with a
// selection therefore allows Clear and Paste but neither Cut nor Copy; a read-only plain one
// allows Copy alone.
EditMenuStates StatesOf(RuntimeObject* control, RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control);
  bool selection = pane->HasSelection(), readOnly = pane->IsReadOnly(), password = f->password != 0;
  return {selection && !password && !readOnly, selection && !password, selection && !readOnly, !readOnly};
}

void EnableItem(RuntimeObject* bar, const char* name, bool enabled) {
  MORVstring itemName(name, kEncodingASCII);
  RuntimeObject* item = RuntimeMenuItemLookupArray(bar, itemName.Record(), kNoMenuIndex);
  // A menu bar need not have each of the items; a missing one is passed over.
  if (!item) return;
  RuntimeMenuItemEnabledSetter(item, 0, enabled ? 1 : 0);
  // Gives back the reference that came with the looked-up item.
  RuntimeUnlockObject(item);
}

bool Named(RuntimeObject* item, const char* name) {
  MORVstring itemName = MORVstring::Adopt(RuntimeMenuItemNameGetter(item));
  return itemName.EqualsNoCase(MORVstring(name, kEncodingASCII));
}

// Counts units, not characters: "a" followed by one character above U+FFFF is 6 bytes, so 3.
// Selections in the pane are set with this count.
int32_t Utf16Length(const MORVstring& text) {
  return static_cast<int32_t>(ConvertStringEncoding(kEncodingUTF16, text).ByteLength() / 2);
}

}  // namespace

bool EditFieldListener::TextWillChange(RichEditPane* pane, int32_t start, int32_t length, int32_t insertAt,
                                       MORVstring text, int32_t flag) {
  // The mask filter's answer decides for the pane; the listener adds no rule of its own.
  return FilterChangeThroughMask(control_, pane, {start, length, insertAt, std::move(text), flag});
}

// A handler that changes the text does not fire TextChange again; one that
// closes the window leaves the guard set, as the control is closing.
void EditFieldListener::TextChanged(RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control_);
  if (f->textChangeGuard) return;
  f->textChangeGuard = 1;
  if (!pane->LockChain()) return;
  CallHandler(EditEventHandler(control_, EditEvent::TextChange), control_);
  // After a true answer neither the pane nor the fields are touched.
  if (pane->UnlockChain()) return;
  // Formatting sets the pane's text, so it runs before the guard is lifted.
  ApplyEditFormat(control_, pane);
  f->textChangeGuard = 0;
}

void EditFieldListener::SelectionChanged(RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control_);
  // A guard of its own: a handler that moves the selection does not fire SelChange again, but its
  // text changes can still fire TextChange.
  if (f->selChangeGuard) return;
  f->selChangeGuard = 1;
  if (!pane->LockChain()) return;
  CallHandler(EditEventHandler(control_, EditEvent::SelChange), control_);
  if (pane->UnlockChain()) return;
  f->selChangeGuard = 0;
}

// With a Format, entering by keyboard selects the whole unformatted text.
bool EditFieldListener::FocusedByKeyboard(RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control_);
  if (RecordIsEmpty(f->format)) return false;
  // Only noted here; GotFocus applies it after the text is back. A stored "1234" gives 0 to 4.
  f->savedSelStart = 0;
  f->savedSelEnd = Utf16Length(MORVstring(f->text));
  return true;
}

// Nothing follows the handler, so the answer of UnlockChain does not matter here.
void EditFieldListener::FireFocus(RichEditPane* pane, EditEvent event) {
  if (!pane->LockChain()) return;
  CallHandler(EditEventHandler(control_, event), control_);
  pane->UnlockChain();
}

// The unformatted text comes back with the selection it had.
void EditFieldListener::GotFocus(RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control_);
  if (!RecordIsEmpty(f->format)) {
    // Putting the plain text back is not an edit, so it must not fire TextChange. The selection
    // comes after it, as its positions belong to the plain text, and the handler runs last and
    // sees both.
    f->textChangeGuard = 1;
    pane->SetText(MORVstring(f->text));
    f->textChangeGuard = 0;
    pane->SetSelection(f->savedSelStart, f->savedSelEnd);
  }
  FireFocus(pane, EditEvent::GotFocus);
}

void EditFieldListener::LostFocus(RichEditPane* pane) {
  if (!pane->LockChain()) return;
  CallHandler(EditEventHandler(control_, EditEvent::LostFocus), control_);
  // Formatting comes after the handler, so text the handler changed is formatted too.
  if (!pane->UnlockChain()) ApplyEditFormat(control_, pane);
}

bool EditFieldListener::KeyDown(RichEditPane* pane, MORVstring key, int32_t, int32_t) {
  void* handler = RectControlEventHandler(control_, RectControlEvent::KeyDown);
  if (!handler || !pane->LockChain()) return false;
  bool handled = AskHandler(handler, control_, key.Record());
  // UnlockChain stands first so that it runs whatever the handler answered. A closing pane counts
  // the key as handled.
  return pane->UnlockChain() || handled;
}

// The key's low byte as a one-byte String: ASCII below 128, else of
// undetermined encoding.
bool EditFieldListener::KeyDownChar(RichEditPane* pane, int32_t charCode, int32_t scanCode, int32_t reserved) {
  uint8_t byte = static_cast<uint8_t>(charCode);
  MORVstring key = MORVstring::FromBytes(&byte, 1, byte < 128 ? kEncodingASCII : kEncodingUndetermined);
  return KeyDown(pane, std::move(key), scanCode, reserved);
}

void EditFieldListener::EnableMenuItems(RichEditPane* pane) {
  // The standard states go first, so the handler can still change them.
  EnableEditMenuItems(control_, pane);
  CallHandler(EditEventHandler(control_, EditEvent::EnableMenuItems), control_);
}

bool EditFieldListener::MenuItemAction(RichEditPane* pane, RuntimeObject* item) {
  // Worked out afresh, as the pane may have changed since the menu was enabled. An item that is
  // not allowed falls through to false.
  EditMenuStates can = StatesOf(control_, pane);
  if (can.cut && Named(item, "EditCut")) return pane->Cut(), true;
  if (can.copy && Named(item, "EditCopy")) return pane->Copy(), true;
  if (can.clear && Named(item, "EditClear")) return pane->Clear(), true;
  if (can.paste && Named(item, "EditPaste")) {
    // Looked at only for Paste; without text on the clipboard the item counts as not handled.
    if (!ClipboardHoldsText()) return false;
    pane->Paste();
    return true;
  }
  if (Named(item, "EditSelectAll")) return pane->SetSelection(0, pane->TextLength()), true;
  return false;
}

bool EditFieldListener::FocusNotify(RichEditPane* pane, int32_t code) {
  // These two codes fire the events alone, without swapping the text, and the false answer leaves
  // the notice open to others.
  if (code == kFocusGained) FireFocus(pane, EditEvent::GotFocus);
  if (code == kFocusLost) FireFocus(pane, EditEvent::LostFocus);
  return false;
}

bool EditFieldListener::MouseDown(RichEditPane*, int32_t x, int32_t y) {
  return AskHandler(EditEventHandler(control_, EditEvent::MouseDown), control_, x, y);
}

void EditFieldListener::MouseUp(RichEditPane*, int32_t x, int32_t y) {
  CallHandler(EditEventHandler(control_, EditEvent::MouseUp), control_, x, y);
}

// Without a bar in front there is nothing to enable (and no need to ask the
// pane or the clipboard).
void EnableEditMenuItems(RuntimeObject* control, RichEditPane* pane) {
  RuntimeObject* bar = FrontMenuBar();
  if (!bar) return;
  EditMenuStates can = StatesOf(control, pane);
  EnableItem(bar, "EditCut", can.cut);
  EnableItem(bar, "EditCopy", can.copy);
  EnableItem(bar, "EditClear", can.clear);
  // The clipboard is not asked when the pane is read-only.
  EnableItem(bar, "EditPaste", can.paste && ClipboardHoldsText());
  EnableItem(bar, "EditSelectAll", true);
}

void ApplyEditFormat(RuntimeObject* control, RichEditPane* pane) {
  EditFields* f = EditFieldsOf(control);
  // Without a format this leaves before touching the guard, so the caller's setting stands.
  if (!f || RecordIsEmpty(f->format)) return;
  f->textChangeGuard = 1;
  // A focused pane keeps its plain text for editing.
  if (FocusedPane() != pane) {
    // Saved before the formatted text replaces the plain one, for GotFocus to restore.
    f->savedSelStart = pane->SelStart();
    f->savedSelEnd = pane->SelEnd();
    MORVstring text = pane->GetText(kEncodingUTF8);
    double value = StringValParse(text.Record(), nullptr);
    MORVstring formatted = FormatNumber(true, MORVstring(f->format), value);
    ReplaceCountedString(&f->formattedText, formatted.Record());
    pane->SetText(formatted);
    // Text keeps what the pane held before formatting: if "12.5" was typed, Text stays "12.5"
    // whatever the pane now shows. GotFocus puts it back from here.
    ReplaceCountedString(&f->text, text.Record());
  }
  f->textChangeGuard = 0;
}
