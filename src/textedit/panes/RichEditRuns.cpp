// A text area's runs: read from the control's formats by stretches of one
// format, or one character at a time where its RTF cannot be followed;
// cached until a change, and read again only over the units a format change
// reached when that is known.
#include <algorithm>
#include <cmath>

#include "core/exceptions/Raise.h"
#include "strings/encodings/Utf8.h"
#include "strings/encodings/WideText.h"
#include "textedit/panes/FormatStretches.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

using RunOfUnits = RichEditPane::RunOfUnits;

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

bool StartsInsideAPair(const std::wstring& units, int32_t at) {
  return at > 0 && static_cast<size_t>(at) < units.size() && IS_HIGH_SURROGATE(units[at - 1]) &&
         IS_LOW_SURROGATE(units[at]);
}

// A run ends where any attribute, the font (case ignored) or the colour
// changes.
void AddRun(std::vector<RunOfUnits>* runs, const StyleRunValue& value, int32_t units) {
  if (!runs->empty() && SameStyle(runs->back().value, value))
    runs->back().units += units;
  else
    runs->push_back({value, units});
}

void GiveTexts(std::vector<RunOfUnits>* runs, const std::wstring& units, int32_t from) {
  for (RunOfUnits& run : *runs) {
    run.value.text = Utf8FromWide(units.data() + from, run.units);
    from += run.units;
  }
}

}  // namespace

std::vector<RunOfUnits> RichEditPane::ReadRuns(int32_t from, int32_t to, const std::wstring& units, bool byCharacters) {
  std::vector<RunOfUnits> runs;
  if (from < 0 || to > static_cast<int32_t>(units.size()) || from >= to) return runs;
  BeginSuppressEvents();
  Send(EM_HIDESELECTION, 1, 0);
  int32_t keptStart = SelStart(), keptEnd = SelEnd();
  bool wasRebuilding = rebuilding_;
  rebuilding_ = true;
  if (byCharacters || !ReadRunsByStretches(from, to, units, &runs)) ReadRunsByCharacters(from, to, units, &runs);
  GiveTexts(&runs, units, from);
  rebuilding_ = wasRebuilding;
  SetSelection(keptStart, keptEnd);
  Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
  return runs;
}

// One selection and one format query per character, a pair of surrogates
// being one character.
void RichEditPane::ReadRunsByCharacters(int32_t from, int32_t to, const std::wstring& units,
                                        std::vector<RunOfUnits>* runs) {
  runs->clear();
  for (int32_t unit = from; unit < to;) {
    int32_t width = IS_HIGH_SURROGATE(units[unit]) && unit + 1 < to ? 2 : 1;
    SetSelection(unit, unit + width);
    CHARFORMATW format = SelectionFormat();
    AddRun(runs, RunValueOf(format, TwipsToTextSize(format.yHeight)), width);
    unit += width;
  }
}

// Each format is read once, at its first character; a stretch that starts
// inside a pair of surrogates is one the walk reads mixed, so it is walked.
bool RichEditPane::ReadRunsByStretches(int32_t from, int32_t to, const std::wstring& units,
                                       std::vector<RunOfUnits>* runs) {
  if (!rich_) return false;
  FormatStretches stretches;
  if (!stretches.Read(this, std::u16string_view(reinterpret_cast<const char16_t*>(units.data()), units.size()), from, to))
    return false;
  for (const FormatStretches::Stretch& stretch : stretches.Stretches())
    if (StartsInsideAPair(units, stretch.start)) return false;
  std::vector<StyleRunValue> values;
  for (uint32_t format = 0; format < stretches.FormatCount(); ++format) {
    int32_t at = stretches.SampleAt(format);
    SetSelection(at, at + (IS_HIGH_SURROGATE(units[at]) && at + 1 < to ? 2 : 1));
    CHARFORMATW sample = SelectionFormat();
    values.push_back(RunValueOf(sample, TwipsToTextSize(sample.yHeight)));
  }
  for (const FormatStretches::Stretch& stretch : stretches.Stretches()) {
    StyleRunValue value = values[stretch.format];
    value.size = stretch.twips >= 0 ? std::trunc(TwipsToTextSize(stretch.twips)) : 0;
    if (stretch.ownColor) value.color = SwapRedAndBlue(stretch.color);
    AddRun(runs, value, stretch.length);
  }
  return true;
}

void RichEditPane::NoteFormatChange(UINT scope) {
  if (runsStale_) return;
  if (scope != SCF_SELECTION) {
    runsStale_ = true;
    return;
  }
  int32_t start = SelStart(), end = SelEnd();
  if (end <= start) end = start + 1;
  bool none = changedTo_ <= changedFrom_;
  changedFrom_ = none || start < changedFrom_ ? start : changedFrom_;
  changedTo_ = none || end > changedTo_ ? end : changedTo_;
}

void RichEditPane::ReleaseRuns() {
  ForgetRunObjects();
  runs_.clear();
}

// A change leaves the objects given out to their holders; later asks get
// new ones.
void RichEditPane::ForgetRunObjects() {
  for (CachedRun& run : runs_) {
    if (run.object) RuntimeUnlockObject(run.object);
    run.object = nullptr;
  }
}

void RichEditPane::RebuildRuns() {
  if (!runsStale_ && changedTo_ <= changedFrom_) return;
  std::wstring units = ControlUnits();
  if (runsStale_ || !RereadChangedRuns(units)) RereadRuns(units);
}

// An empty text has no runs, and they stay to be read.
void RichEditPane::RereadRuns(const std::wstring& units) {
  ReleaseRuns();
  changedFrom_ = changedTo_ = 0;
  if (units.empty()) return;
  for (RunOfUnits& run : ReadRuns(0, static_cast<int32_t>(units.size()), units, false))
    runs_.push_back({std::move(run.value), run.units, nullptr});
  runsStale_ = false;
}

// Only the changed units are read (with one on each side, and never half a
// pair of surrogates); the runs they cut keep their ends, and neighbours of
// one style join.
bool RichEditPane::RereadChangedRuns(const std::wstring& units) {
  const int32_t size = static_cast<int32_t>(units.size());
  int32_t total = 0;
  for (const CachedRun& run : runs_) total += run.units;
  if (total != size) return false;
  int32_t from = std::max(0, std::min(size, changedFrom_ - 1)), to = std::max(0, std::min(size, changedTo_ + 1));
  if (StartsInsideAPair(units, from)) --from;
  if (StartsInsideAPair(units, to)) ++to;
  changedFrom_ = changedTo_ = 0;
  ForgetRunObjects();
  if (from >= to) return true;
  size_t first = 0;
  int32_t firstStart = 0;
  while (firstStart + runs_[first].units <= from) firstStart += runs_[first++].units;
  size_t last = first;
  int32_t lastEnd = firstStart + runs_[first].units;
  while (lastEnd < to) lastEnd += runs_[++last].units;
  size_t low = first > 0 ? first - 1 : first, high = last + 1 < runs_.size() ? last + 1 : last;
  int32_t windowStart = low < first ? firstStart - runs_[low].units : firstStart;
  std::vector<RunOfUnits> window;
  if (low < first) window.push_back({runs_[low].value, runs_[low].units});
  if (from > firstStart) window.push_back({runs_[first].value, from - firstStart});
  for (RunOfUnits& run : ReadRuns(from, to, units, false)) AddRun(&window, run.value, run.units);
  if (to < lastEnd) AddRun(&window, runs_[last].value, lastEnd - to);
  if (high > last) AddRun(&window, runs_[high].value, runs_[high].units);
  GiveTexts(&window, units, windowStart);
  runs_.erase(runs_.begin() + static_cast<ptrdiff_t>(low), runs_.begin() + static_cast<ptrdiff_t>(high) + 1);
  std::vector<CachedRun> cached;
  for (RunOfUnits& run : window) cached.push_back({std::move(run.value), run.units, nullptr});
  runs_.insert(runs_.begin() + static_cast<ptrdiff_t>(low), cached.begin(), cached.end());
  return true;
}

int32_t RichEditPane::RunCount() {
  RebuildRuns();
  return static_cast<int32_t>(runs_.size());
}

// The cached object, made on the first ask after a change, with a new
// reference.
RuntimeObject* RichEditPane::Run(int32_t index) {
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) >= runs_.size()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  CachedRun& run = runs_[index];
  if (!run.object) run.object = NewStyleRunObject(run.value);
  if (run.object) RuntimeLockObject(run.object);
  return run.object;
}

int32_t RichEditPane::RunStartUnits(int32_t index) const {
  int32_t start = 0;
  for (int32_t i = 0; i < index; ++i) start += runs_[i].units;
  return start;
}

// Counted on the runs' texts as their objects now hold them.
RuntimeObject* RichEditPane::RangeOfRun(int32_t index) {
  RebuildRuns();
  if (index < 0 || static_cast<size_t>(index) >= runs_.size()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  auto characters = [this](size_t i) {
    const CachedRun& run = runs_[i];
    return CharacterCount(run.object ? StyleRunValueOf(run.object).text : run.value.text);
  };
  int32_t start = 0;
  for (int32_t i = 0; i < index; ++i) start += characters(i);
  return NewRangeObject(start, characters(index));
}
