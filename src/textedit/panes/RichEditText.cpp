// The panes' text and selection: messages of the rich or the plain control.
#include "textedit/panes/RichEditPane.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "strings/encodings/EncodingConversion.h"

namespace {

constexpr UINT kUtf16CodePage = 1200;
constexpr int32_t kNoLimitCharacters = 1000000;

MORVstring StringOfUnits(const wchar_t* units, size_t count, TextEncodingCode encoding) {
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(units), static_cast<uint32_t>(count));
  return ConvertStringEncoding(encoding, wide);
}

int32_t ClampedEnd(int32_t start, int32_t length) {
  int64_t end = int64_t{start} + length;
  return end > INT32_MAX ? INT32_MAX : end < INT32_MIN ? INT32_MIN : static_cast<int32_t>(end);
}

std::wstring UnitsOf(const MORVstring& text) {
  MORVstring wide = ConvertStringEncoding(kEncodingUTF16, text);
  return std::wstring(reinterpret_cast<const wchar_t*>(wide.DataPtr()), wide.ByteLength() / 2);
}

}  // namespace

std::wstring RichEditPane::WindowUnits() {
  int length = GetWindowTextLengthW(Window());
  if (length <= 0) return std::wstring();
  std::wstring units(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(Window(), units.data(), length + 1);
  units.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return units;
}

// A line end is one CR in a rich control.
std::wstring RichEditPane::ControlUnits() { return rich_ ? ControlUnits(PositionCount()) : WindowUnits(); }

std::wstring RichEditPane::ControlUnits(int32_t count) {
  if (count <= 0) return std::wstring();
  std::wstring units(static_cast<size_t>(count) + 1, L'\0');
  GETTEXTEX get = {static_cast<DWORD>(units.size() * 2), GT_DEFAULT, kUtf16CodePage, nullptr, nullptr};
  LRESULT copied = Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(units.data()));
  units.resize(copied > 0 && copied <= count ? static_cast<size_t>(copied) : 0);
  return units;
}

std::wstring RichEditPane::LimitedUnits(const MORVstring& text) const {
  std::wstring units = UnitsOf(text);
  if (textLimit_ >= 0 && units.size() > static_cast<size_t>(textLimit_)) units.resize(textLimit_);
  return units;
}

// A multi-line rich pane is read with its line ends as CR LF.
MORVstring RichEditPane::GetText(TextEncodingCode encoding) {
  if (!rich_ || !IsMultiline()) return ConvertStringEncoding(encoding, Win32Control::GetText());
  GETTEXTLENGTHEX ask = {GTL_USECRLF | GTL_PRECISE, kUtf16CodePage};
  LRESULT bytes = Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask), 0);
  if (bytes <= 0) return ConvertStringEncoding(encoding, MORVstring());
  std::vector<wchar_t> buffer(static_cast<size_t>(bytes) / 2 + 1);
  GETTEXTEX get = {static_cast<DWORD>(bytes + 2), GT_DEFAULT, kUtf16CodePage, nullptr, nullptr};
  LRESULT copied = Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                reinterpret_cast<LPARAM>(buffer.data()));
  size_t count = copied > 0 ? static_cast<size_t>(copied) : 0;
  return StringOfUnits(buffer.data(), count < buffer.size() ? count : buffer.size() - 1, encoding);
}

int32_t RichEditPane::TextLength() {
  if (!rich_) return GetWindowTextLengthW(Window());
  GETTEXTLENGTHEX ask = {GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, kUtf16CodePage};
  return static_cast<int32_t>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask), 0));
}

int32_t RichEditPane::PositionCount() {
  if (!rich_) return GetWindowTextLengthW(Window());
  GETTEXTLENGTHEX ask = {GTL_PRECISE | GTL_NUMCHARS, kUtf16CodePage};
  return static_cast<int32_t>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask), 0));
}

void RichEditPane::SetCueText(const MORVstring& text) {
  if (rich_) return;
  std::wstring units = UnitsOf(text);
  Send(EM_SETCUEBANNER, 0, reinterpret_cast<LPARAM>(units.c_str()));
}

// The control reports the change as usual; the alignment is applied again.
void RichEditPane::SetText(const MORVstring& text) {
  runsStale_ = true;
  SetWindowTextW(Window(), LimitedUnits(text).c_str());
  int32_t alignment = Alignment();
  SetAlignmentField(-1);
  SetAlignment(alignment);
}

void RichEditPane::SetTextByDifference(const MORVstring& text) {
  std::wstring now = WindowUnits(), wanted = LimitedUnits(text);
  if (!rich_ || styled_ || now == wanted || now.find_first_of(L"\r\n") != std::wstring::npos ||
      wanted.find_first_of(L"\r\n") != std::wstring::npos)
    return SetText(text);
  runsStale_ = true;
  size_t same = std::mismatch(now.begin(), now.end(), wanted.begin(), wanted.end()).first - now.begin();
  size_t sameAtEnd = 0;
  while (sameAtEnd < now.size() - same && sameAtEnd < wanted.size() - same &&
         now[now.size() - 1 - sameAtEnd] == wanted[wanted.size() - 1 - sameAtEnd])
    ++sameAtEnd;
  BeginSuppressEvents();
  SetSelection(static_cast<int32_t>(same), static_cast<int32_t>(now.size() - sameAtEnd));
  EndSuppressEvents();
  std::wstring middle = wanted.substr(same, wanted.size() - same - sameAtEnd);
  Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(middle.c_str()));
  Send(EM_EMPTYUNDOBUFFER, 0, 0);
}

void RichEditPane::SetSelection(int32_t start, int32_t end) {
  if (!rich_) {
    Send(EM_SETSEL, start, end);
    return;
  }
  CHARRANGE range = {start, end};
  Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

int32_t RichEditPane::SelStart() {
  if (!rich_) {
    DWORD start = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int32_t>(start);
  }
  CHARRANGE range = {};
  Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range.cpMin;
}

int32_t RichEditPane::SelEnd() {
  if (!rich_) {
    DWORD end = 0;
    Send(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    return static_cast<int32_t>(end);
  }
  CHARRANGE range = {};
  Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range.cpMax;
}

void RichEditPane::NoteSelectionSeen() {
  if (rich_) return;
  watchedStart_ = SelStart();
  watchedEnd_ = SelEnd();
}

void RichEditPane::MoveSelection(int32_t start, int32_t end) {
  BeginSuppressEvents();
  SetSelection(start, end);
  EndSuppressEvents();
  NoteSelectionSeen();
  if (listener_) listener_->SelectionChanged(this);
}

// A negative start counts as 0; an end past the largest position is the
// text's end.
void RichEditPane::SetSelStart(int32_t start) {
  if (start < 0) start = 0;
  MoveSelection(start, ClampedEnd(start, SelLength()));
}

void RichEditPane::SetSelLength(int32_t length) {
  int32_t start = SelStart();
  MoveSelection(start, ClampedEnd(start, length));
}

MORVstring RichEditPane::SelText(TextEncodingCode encoding) {
  int32_t start = SelStart(), length = SelEnd() - start;
  if (length <= 0) return ConvertStringEncoding(encoding, MORVstring());
  if (!rich_) {
    std::wstring units = WindowUnits();
    if (static_cast<size_t>(start) >= units.size()) return ConvertStringEncoding(encoding, MORVstring());
    std::wstring selected = units.substr(static_cast<size_t>(start), static_cast<size_t>(length));
    return StringOfUnits(selected.data(), selected.size(), encoding);
  }
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
  LRESULT copied = Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
  size_t count = copied > 0 ? static_cast<size_t>(copied) : 0;
  return StringOfUnits(buffer.data(), count < buffer.size() ? count : buffer.size() - 1, encoding);
}

void RichEditPane::ReplaceSelectionQuietly(const std::wstring& units) {
  BeginSuppressEvents();
  Send(EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(units.c_str()));
  EndSuppressEvents();
  NoteSelectionSeen();
}

// The limit is compared with the inserted text alone; the control's own
// limit still holds for the whole. The change is reported once.
void RichEditPane::SetSelText(const MORVstring& text) {
  runsStale_ = true;
  bool quiet = suppressCount_ > 0;
  ReplaceSelectionQuietly(LimitedUnits(text));
  if (quiet) return;
  NotifyTextChanged();
  if (listener_) listener_->SelectionChanged(this);
}

void RichEditPane::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Send(EM_SETREADONLY, readOnly ? 1 : 0, 0);
}

void RichEditPane::SetPassword(bool password) {
  password_ = password;
  Send(EM_SETPASSWORDCHAR, password ? '*' : 0, 0);
  Invalidate(false);
}

// 0 (or a negative limit) removes the limit: the rich control then holds up
// to a million characters.
void RichEditPane::SetLimitText(int32_t limit) {
  if (limit < 0) limit = 0;
  if (rich_)
    Send(EM_EXLIMITTEXT, 0, limit ? limit : kNoLimitCharacters);
  else
    Send(EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
  textLimit_ = limit ? limit : -1;
}
