// A text area's StyledText works on its control: ranges are formatted through
// the selection, and runs are read back from the control's character formats.
#include <cmath>

#include "core/exceptions/Raise.h"
#include "graphics/text/FontCache.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/Utf8.h"
#include "strings/encodings/WideText.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

constexpr UINT kUtf16CodePage = 1200;

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Framework colours are 0x00RRGGBB; the control's have red in the low byte.
uint32_t SwapRedAndBlue(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

int32_t CharacterCount(const MORVstring& text) {
  return static_cast<int32_t>(Utf8CountChars(text.DataPtr(), text.ByteLength()));
}

// One character's format as a run's values (the text aside).
StyleRunValue RunValueOf(const CHARFORMATW& f, float size) {
  StyleRunValue value;
  value.bold = (f.dwMask & CFM_BOLD) && (f.dwEffects & CFE_BOLD);
  value.italic = (f.dwMask & CFM_ITALIC) && (f.dwEffects & CFE_ITALIC);
  value.underline = (f.dwMask & CFM_UNDERLINE) && (f.dwEffects & CFE_UNDERLINE);
  value.size = (f.dwMask & CFM_SIZE) ? std::trunc(size) : 0;
  value.color = (f.dwMask & CFM_COLOR) ? SwapRedAndBlue(f.crTextColor & 0xFFFFFF) : 0;
  if (f.dwMask & CFM_FACE) {
    std::wstring face(f.szFaceName, wcsnlen(f.szFaceName, LF_FACESIZE));
    value.font = Utf8FromWide(face.data(), static_cast<int32_t>(face.size()));
  }
  return value;
}

int32_t AlignmentCode(WORD alignment) {
  switch (alignment) {
    case PFA_LEFT: return 1;
    case PFA_CENTER: return 2;
    case PFA_RIGHT: return 3;
    default: return 0;
  }
}

}  // namespace

// The control's own units: a line end is one CR in a rich control.
std::wstring RichEditPane::ControlUnits() {
  if (!rich_) return WindowUnits();
  int32_t count = PositionCount();
  if (count <= 0) return std::wstring();
  std::wstring units(static_cast<size_t>(count) + 1, L'\0');
  GETTEXTEX get = {static_cast<DWORD>(units.size() * 2), GT_DEFAULT, kUtf16CodePage, nullptr, nullptr};
  LRESULT copied = Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get),
                                reinterpret_cast<LPARAM>(units.data()));
  units.resize(copied > 0 && copied <= count ? static_cast<size_t>(copied) : 0);
  return units;
}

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
  runsStale_ = true;
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelBold(value); });
}
void RichEditPane::SetItalic(int32_t start, int32_t length, bool value) {
  runsStale_ = true;
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelItalic(value); });
}
void RichEditPane::SetUnderline(int32_t start, int32_t length, bool value) {
  runsStale_ = true;
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelUnderline(value); });
}

void RichEditPane::SetFont(int32_t start, int32_t length, MORVstring font) {
  runsStale_ = true;
  MORVstring face = MapFontName(font);
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelTextFont(face); });
}

void RichEditPane::SetSize(int32_t start, int32_t length, float size) {
  runsStale_ = true;
  if (size == 0) size = ResolveFontSize(0);
  OverRange(UnitsOfCharacters(start, length), false, [&] { SetSelTextSize(size); });
}

void RichEditPane::SetColor(int32_t start, int32_t length, uint32_t color) {
  runsStale_ = true;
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
  runsStale_ = true;
  OverRange(UnitsOfCharacters(start, length), true, [&] { SetSelAlignment(code); });
}

void RichEditPane::ReleaseRuns() {
  for (RuntimeObject* run : runs_) RuntimeUnlockObject(run);
  runs_.clear();
  runUnits_.clear();
}

// One selection and one format query per character; a run ends where any
// attribute, the font (case ignored) or the colour changes.
void RichEditPane::RebuildRuns() {
  if (!runsStale_) return;
  ReleaseRuns();
  std::wstring units = ControlUnits();
  if (units.empty()) return;
  BeginSuppressEvents();
  Send(EM_HIDESELECTION, 1, 0);
  int32_t keptStart = SelStart(), keptEnd = SelEnd();
  rebuilding_ = true;
  StyleRunValue current;
  size_t runStart = 0;
  auto addCurrent = [&](size_t end) {
    current.text = Utf8FromWide(units.data() + runStart, static_cast<int32_t>(end - runStart));
    if (RuntimeObject* run = NewStyleRunObject(current)) {
      runs_.push_back(run);
      runUnits_.push_back(static_cast<int32_t>(end - runStart));
    }
    runStart = end;
  };
  for (size_t unit = 0; unit < units.size();) {
    size_t width = IsHighSurrogate(units[unit]) && unit + 1 < units.size() ? 2 : 1;
    SetSelection(static_cast<int32_t>(unit), static_cast<int32_t>(unit + width));
    CHARFORMATW format = SelectionFormat();
    StyleRunValue value = RunValueOf(format, TwipsToTextSize(format.yHeight));
    if (unit == 0) {
      current = value;
    } else if (!SameStyle(value, current)) {
      addCurrent(unit);
      current = value;
    }
    unit += width;
  }
  rebuilding_ = false;
  addCurrent(units.size());
  SetSelection(keptStart, keptEnd);
  Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
  runsStale_ = false;
}

int32_t RichEditPane::RunCount() {
  RebuildRuns();
  return static_cast<int32_t>(runs_.size());
}

// The cached object itself, with a new reference.
RuntimeObject* RichEditPane::Run(int32_t index) {
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) >= runs_.size()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  RuntimeLockObject(runs_[index]);
  return runs_[index];
}

int32_t RichEditPane::RunStartUnits(int32_t index) const {
  int32_t start = 0;
  for (int32_t i = 0; i < index; ++i) start += runUnits_[i];
  return start;
}

RuntimeObject* RichEditPane::RangeOfRun(int32_t index) {
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) >= runs_.size()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  int32_t start = 0;
  for (int32_t i = 0; i < index; ++i) start += CharacterCount(StyleRunValueOf(runs_[i]).text);
  return NewRangeObject(start, CharacterCount(StyleRunValueOf(runs_[index]).text));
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
  ReplaceRange(position, runUnits_[index], MORVstring());
  FinishRunChange();
}
