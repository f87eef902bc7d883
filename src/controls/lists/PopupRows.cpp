// The rows of a popup menu or combo box: texts in the native control, each
// row's tag in its item data, the drop-down as wide as the widest row.
#include "controls/lists/PopupComboPane.h"

#include <commctrl.h>

#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "controls/lists/AutoCompleteStringList.h"
#include "strings/encodings/WideText.h"

namespace {

// The spare width of the drop-down besides its widest row and scroll bar.
constexpr int32_t kDropDownMargin = 6;

RuntimeObject* TagAt(HWND window, int32_t index) {
  LRESULT data = SendMessageW(window, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  return data == CB_ERR ? nullptr : reinterpret_cast<RuntimeObject*>(data);
}

void StoreTag(HWND window, int32_t index, RuntimeObject* tag) {
  SendMessageW(window, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(tag));
}

}  // namespace

std::wstring PopupComboPane::NativeText(const MORVstring& text) {
  return WideOf(editable_ ? text : CaptionWithoutMnemonics(text, nullptr));
}

// The extended control inserts its own items; it answers the other CB_
// messages as a combo box does.
int32_t PopupComboPane::InsertNative(int32_t index, const std::wstring& text) {
  if (extended_) {
    COMBOBOXEXITEMW item = {};
    item.mask = CBEIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.cchTextMax = static_cast<int>(text.size());
    LRESULT made = SendMessageW(Window(), CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return made < 0 ? CB_ERR : static_cast<int32_t>(made);
  }
  UINT message = index < 0 ? CB_ADDSTRING : CB_INSERTSTRING;
  WPARAM at = index < 0 ? 0 : static_cast<WPARAM>(index);
  LRESULT made = SendMessageW(Window(), message, at, reinterpret_cast<LPARAM>(text.c_str()));
  return made < 0 ? CB_ERR : static_cast<int32_t>(made);
}

void PopupComboPane::AddRow(const MORVstring& text, RuntimeObject* tag) {
  std::wstring native = NativeText(text);
  int32_t index = InsertNative(-1, native);
  if (index == CB_ERR) return;
  stringList_->Insert(index, native);
  ResetEnumerator();
  SetRowTag(index, tag);
  GrowDropDownWidth(native);
}

void PopupComboPane::AddRows(const std::vector<MORVstring>& rows) {
  for (const MORVstring& row : rows) AddRow(row, nullptr);
}

// At the index the native control answered (the end for -1); a failed
// insert changes nothing. A selected row keeps its index number.
void PopupComboPane::InsertRow(int32_t index, const MORVstring& text, RuntimeObject* tag) {
  int32_t selected = ListIndex();
  std::wstring native = NativeText(text);
  int32_t made = InsertNative(index, native);
  if (made == CB_ERR) return;
  if (tag) RuntimeLockObject(tag);
  StoreTag(Window(), made, tag);
  if (selected >= 0) SetListIndex(selected, false);
  GrowDropDownWidth(native);
  stringList_->Insert(made, native);
  ResetEnumerator();
}

// The drop-down keeps its width, as Windows would.
void PopupComboPane::SetRow(int32_t index, const MORVstring& text) {
  RuntimeObject* tag = TagAt(Window(), index);
  if (MeasureRow(WideOf(Row(index))) == widestRow_) --widestRows_;
  SendMessageW(Window(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
  std::wstring native = NativeText(text);
  int32_t made = InsertNative(index, native);
  if (made == CB_ERR) {
    if (tag) RuntimeUnlockObject(tag);
    stringList_->Remove(index);
    ResetEnumerator();
    return;
  }
  StoreTag(Window(), made, tag);
  GrowDropDownWidth(native);
  stringList_->Replace(made, native);
  ResetEnumerator();
}

void PopupComboPane::RemoveRow(int32_t index) {
  int32_t selected = ListIndex();
  // The rows are measured again only when the last of the widest goes.
  bool widest = MeasureRow(WideOf(Row(index))) == widestRow_;
  DropTag(index);
  SendMessageW(Window(), CB_DELETESTRING, static_cast<WPARAM>(index), 0);
  if (selected == index) SetListIndex(index, false);
  if (widestRows_ <= 0 || (widest && --widestRows_ == 0)) RecomputeDropDownWidth();
  stringList_->Remove(index);
  ResetEnumerator();
}

void PopupComboPane::DeleteAllRows() {
  if (!Window()) return;
  for (int32_t i = 0, count = RowCount(); i < count; ++i) DropTag(i);
  SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
  widestRow_ = widestRows_ = 0;
  SendMessageW(Window(), CB_SETDROPPEDWIDTH, 0, 0);
  stringList_->Clear();
  ResetEnumerator();
}

int32_t PopupComboPane::RowCount() {
  LRESULT count = SendMessageW(Window(), CB_GETCOUNT, 0, 0);
  return count < 0 ? 0 : static_cast<int32_t>(count);
}

MORVstring PopupComboPane::Row(int32_t index) {
  LRESULT length = SendMessageW(Window(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return MORVstring();
  std::wstring units(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = SendMessageW(Window(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(units.data()));
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(units.data()), static_cast<uint32_t>(copied > 0 ? copied : 0));
  return ConvertStringEncoding(kEncodingUTF8, wide);
}

// Tags.

RuntimeObject* PopupComboPane::RowTag(int32_t index) {
  RuntimeObject* tag = TagAt(Window(), index);
  if (tag) RuntimeLockObject(tag);
  return tag;
}

void PopupComboPane::SetRowTag(int32_t index, RuntimeObject* tag) {
  if (tag) RuntimeLockObject(tag);
  RuntimeObject* old = TagAt(Window(), index);
  StoreTag(Window(), index, tag);
  if (old) RuntimeUnlockObject(old);
}

void PopupComboPane::DropTag(int32_t index) {
  RuntimeObject* tag = TagAt(Window(), index);
  StoreTag(Window(), index, nullptr);
  if (tag) RuntimeUnlockObject(tag);
}

// The drop-down's width.

int32_t PopupComboPane::MeasureRow(const std::wstring& text) {
  HDC dc = ::GetDC(Window());
  if (!dc) return 0;
  HGDIOBJ old = SelectObject(dc, Font() ? static_cast<HGDIOBJ>(Font()) : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ::ReleaseDC(Window(), dc);
  return size.cx;
}

// Counting the rows as wide as the widest spares measuring every row again
// after each removal (which made emptying a long list quadratic).
void PopupComboPane::GrowDropDownWidth(const std::wstring& text) {
  int32_t width = MeasureRow(text);
  if (width == widestRow_) ++widestRows_;
  if (width <= widestRow_) return;
  widestRow_ = width;
  widestRows_ = 1;
  SetDropDownWidth();
}

void PopupComboPane::RecomputeDropDownWidth() {
  widestRow_ = widestRows_ = 0;
  for (int32_t i = 0, count = RowCount(); i < count; ++i) {
    int32_t width = MeasureRow(WideOf(Row(i)));
    if (width == widestRow_) ++widestRows_;
    if (width > widestRow_) {
      widestRow_ = width;
      widestRows_ = 1;
    }
  }
  SetDropDownWidth();
}

void PopupComboPane::SetDropDownWidth() {
  WPARAM width = static_cast<WPARAM>(widestRow_ + GetSystemMetrics(SM_CXVSCROLL) + kDropDownMargin);
  SendMessageW(Window(), CB_SETDROPPEDWIDTH, width, 0);
}
