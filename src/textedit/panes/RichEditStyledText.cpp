// A text area's StyledText works on its control: ranges are formatted through
// the selection, and runs go in and out as text replaced, then formatted.
#include "core/exceptions/Raise.h"
#include "graphics/text/FontCache.h"
#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

int32_t AlignmentCode(WORD alignment) {
  switch (alignment) {
    case PFA_LEFT: return 1;
    case PFA_CENTER: return 2;
    case PFA_RIGHT: return 3;
    default: return 0;
  }
}

}  // namespace

// Positions past the text keep their distance from its end; a negative
// start stays as given, as the control reads it.
RichEditPane::UnitSpan RichEditPane::UnitsOfCharacters(int32_t start, int32_t length) {
  int64_t end = int64_t{start} + length;
  std::wstring units = ControlUnits();
  auto unitOf = [&units](int64_t character) -> int64_t {
    if (character <= 0) return character;
    size_t unit = 0;
    for (; unit < units.size() && character > 0; --character) unit += IsHighSurrogate(units[unit]) ? 2 : 1;
    return static_cast<int64_t>(unit > units.size() ? units.size() : unit) + character;
  };
  auto clamp = [](int64_t v) { return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v); };
  return {clamp(unitOf(start)), clamp(unitOf(end))};
}

// Notices off, the selection hidden (outside a rebuild, unless asked),
// the range selected for the work and the old selection given back.
template <typename Work>
void RichEditPane::OverRange(UnitSpan span, bool hideWhileRebuilding, Work work) {
  bool hide = hideWhileRebuilding || !rebuilding_;
  BeginSuppressEvents();
  if (hide) Send(EM_HIDESELECTION, 1, 0);
  int32_t keptStart = SelStart(), keptEnd = SelEnd();
  SetSelection(span.start, span.end);
  work();
  SetSelection(keptStart, keptEnd);
  if (hide) Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
}

void RichEditPane::SetBold(int32_t start, int32_t length, bool value) {
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelBold(value); });
}
void RichEditPane::SetItalic(int32_t start, int32_t length, bool value) {
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelItalic(value); });
}
void RichEditPane::SetUnderline(int32_t start, int32_t length, bool value) {
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelUnderline(value); });
}

void RichEditPane::SetFont(int32_t start, int32_t length, MORVstring font) {
  MORVstring face = MapFontName(font);
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelTextFont(face); });
}

void RichEditPane::SetSize(int32_t start, int32_t length, float size) {
  if (size == 0) size = ResolveFontSize(0);
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelTextSize(size); });
}

void RichEditPane::SetColor(int32_t start, int32_t length, uint32_t color) {
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelTextColor(SwapRedAndBlue(color & 0xFFFFFF)); });
}

// A mixed range answers false: the mask says the attribute is not uniform.
bool RichEditPane::GetBold(int32_t start, int32_t length, bool*) {
  bool answer = false;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelBold(); });
  return answer;
}
bool RichEditPane::GetItalic(int32_t start, int32_t length, bool*) {
  bool answer = false;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelItalic(); });
  return answer;
}
bool RichEditPane::GetUnderline(int32_t start, int32_t length, bool*) {
  bool answer = false;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelUnderline(); });
  return answer;
}

MORVstring RichEditPane::GetFont(int32_t start, int32_t length, bool*) {
  MORVstring answer;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelTextFont(); });
  return answer;
}

float RichEditPane::GetSize(int32_t start, int32_t length, bool*) {
  double answer = 0;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelTextSize(); });
  return static_cast<float>(answer);
}

uint32_t RichEditPane::GetColor(int32_t start, int32_t length, bool*) {
  COLORREF answer = 0;
  OverRange(UnitsOfCharacters(start, length), false, [&] { answer = SelTextColor(); });
  return SwapRedAndBlue(answer);
}

// The control's answer even for a mixed range.
int32_t RichEditPane::GetRangeAlignment(int32_t start, int32_t length) {
  PARAFORMAT format = {};
  format.cbSize = sizeof format;
  OverRange(UnitsOfCharacters(start, length), true,
            [&] { Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)); });
  return AlignmentCode(format.wAlignment);
}

void RichEditPane::SetRangeAlignment(int32_t start, int32_t length, int32_t code) {
  OverRange(UnitsOfCharacters(start, length), true, [&] { SetSelAlignment(code); });
}

void RichEditPane::ReplaceRange(int32_t start, int32_t length, const MORVstring& text) {
  runsStale_ = true;
  BeginSuppressEvents();
  if (!rebuilding_) Send(EM_HIDESELECTION, 1, 0);
  int32_t keptStart = SelStart(), keptEnd = SelEnd();
  SetSelection(start, start + length);
  SetSelText(text);
  SetSelection(keptStart, keptEnd);
  if (!rebuilding_) Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
}

// The run's text goes in at position (units) and is formatted as the run:
// the inserted units are measured, so a line end or a limit the control
// applies keeps the formats on the run's own text.
void RichEditPane::InsertRunAt(const StyleRunValue& run, int32_t position) {
  BeginSuppressEvents();
  if (!rebuilding_) Send(EM_HIDESELECTION, 1, 0);
  rebuilding_ = true;
  int32_t before = PositionCount();
  ReplaceRange(position, 0, run.text);
  UnitSpan span = {position, position + (PositionCount() - before)};
  OverRange(span, false, [&] {
    SetSelBold(run.bold == 1);
    SetSelItalic(run.italic == 1);
    SetSelUnderline(run.underline == 1);
    SetSelTextFont(MapFontName(run.font));
    SetSelTextSize(run.size == 0 ? ResolveFontSize(0) : run.size);
    SetSelTextColor(SwapRedAndBlue(run.color & 0xFFFFFF));
  });
  FinishRunChange();
}

// The change is reported once, as the control's TextChange.
void RichEditPane::FinishRunChange() {
  rebuilding_ = false;
  Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
  runsStale_ = true;
  NotifyTextChanged();
}

void RichEditPane::InsertRun(RuntimeObject* run, int32_t index) {
  if (!run) return RaiseNilObjectException();
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) > runs_.size()) return RaiseOutOfBoundsException();
  InsertRunAt(StyleRunValueOf(run), RunStartUnits(index));
}

void RichEditPane::AppendRun(RuntimeObject* run) {
  if (!run) return RaiseNilObjectException();
  InsertRunAt(StyleRunValueOf(run), PositionCount());
}

void RichEditPane::RemoveRun(int32_t index) {
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) >= runs_.size()) return RaiseOutOfBoundsException();
  int32_t position = RunStartUnits(index);
  BeginSuppressEvents();
  if (!rebuilding_) Send(EM_HIDESELECTION, 1, 0);
  rebuilding_ = true;
  ReplaceRange(position, runs_[index].units, MORVstring());
  FinishRunChange();
}
