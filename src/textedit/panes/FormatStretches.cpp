/*
 * Splits a range of a rich control's text into runs of one format without asking about every
 * character. Read streams the range out as RTF, takes the stretches and format numbers from it,
 * and samples one unit of each format. It then queries the control for exact heights and for
 * colours kept under the automatic one, and Refine cuts the stretches where those change. The
 * queries move the control's selection.
 */
#include "textedit/panes/FormatStretches.h"

#include <algorithm>
#include <string>

#include "textedit/panes/RichEditPane.h"
#include "textedit/styledata/RtfFormats.h"

namespace {

// No colour collides with this value, since colours are cut to 24 bits.
constexpr int32_t kMixed = -1;

// The cookie is the string being filled. Reporting the full count and returning 0 makes the
// control go on.
DWORD CALLBACK AppendStreamed(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* done) {
  if (count > 0) reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(bytes), count);
  *done = count;
  return 0;
}

}  // namespace

bool FormatStretches::Read(RichEditPane* pane, std::u16string_view text, int32_t from, int32_t to) {
  pane_ = pane;
  textEnd_ = static_cast<int32_t>(text.size());
  // Cleared before anything can fail, so a false answer leaves no stretches and a format count of
  // 0.
  stretches_.clear();
  samples_.clear();
  automatic_.clear();
  std::string rtf;
  RtfFormats formats;
  if (!StreamOut(from, to, &rtf) || !ReadRtfFormats(rtf, &formats) || !MatchRtfText(&formats, text.substr(from, to - from))) return false;
  samples_.assign(formats.formatCount, -1);
  int32_t at = from;
  // The RTF gives lengths alone, so starts are summed up from the range's beginning: lengths 3 and
  // 4 from 10 start at 10 and 13.
  for (const RtfStretch& stretch : formats.stretches) {
    if (samples_[stretch.format] < 0) samples_[stretch.format] = at;
    stretches_.push_back({at, static_cast<int32_t>(stretch.units), stretch.format, kMixed, false, 0});
    at += static_cast<int32_t>(stretch.units);
  }
  // Runs in format order, so that automatic_ can be indexed by format number as samples_ is.
  for (int32_t sample : samples_) {
    CHARFORMATW format = FormatOf(sample, sample + 1);
    automatic_.push_back((format.dwMask & CFM_COLOR) && (format.dwEffects & CFE_AUTOCOLOR));
  }
  std::vector<Known> heights, colors;
  if (from < to) ResolveHeights(from, to, &heights);
  ResolveAutomaticColors(&colors);
  Refine(heights, colors);
  return true;
}

// The whole text is written without a selection.
bool FormatStretches::StreamOut(int32_t from, int32_t to, std::string* rtf) {
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(rtf), 0, AppendStreamed};
  WPARAM flags = SF_RTF;
  if (from != 0 || to != textEnd_) {
    pane_->SetSelection(from, to);
    flags |= SFF_SELECTION;
  }
  pane_->Send(EM_STREAMOUT, flags, reinterpret_cast<LPARAM>(&stream));
  return stream.dwError == 0;
}

// In the answer, dwMask has a bit set only for an attribute that is the same throughout the range.
CHARFORMATW FormatStretches::FormatOf(int32_t from, int32_t to) {
  pane_->SetSelection(from, to);
  CHARFORMATW format = {};
  format.cbSize = sizeof format;
  pane_->Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

// A single unit keeps the control's answer, mixed or not, as a walk over
// the characters would read it.
void FormatStretches::ResolveHeights(int32_t from, int32_t to, std::vector<Known>* heights) {
  CHARFORMATW format = FormatOf(from, to);
  bool uniform = (format.dwMask & CFM_SIZE) != 0;
  if (uniform || to - from <= 1) {
    heights->push_back({from, to, uniform ? static_cast<int32_t>(format.yHeight) : kMixed});
    return;
  }
  // The split lies strictly between from and to, so both halves are shorter and the recursion
  // ends. Going left first keeps the heights in text order, as Refine needs.
  int32_t middle = SplitPoint(from, to);
  ResolveHeights(from, middle, heights);
  ResolveHeights(middle, to, heights);
}

// The start of a stretch nearest the middle, so that halves follow the
// formats; inside one stretch, its middle.
int32_t FormatStretches::SplitPoint(int32_t from, int32_t to) const {
  int32_t middle = from + (to - from) / 2;
  // Finds the first start at or after the middle; the nearest start is that one or the one before
  // it. For [0, 10) with starts 3 and 7 around middle 5, the tie goes to 7, which is tried first.
  auto next = std::lower_bound(stretches_.begin(), stretches_.end(), middle,
                               [](const Stretch& s, int32_t at) { return s.start < at; });
  int32_t best = middle, distance = INT32_MAX;
  for (auto it : {next, next == stretches_.begin() ? next : next - 1}) {
    if (it == stretches_.end() || it->start <= from || it->start >= to) continue;
    int32_t d = it->start > middle ? it->start - middle : middle - it->start;
    if (d < distance) best = it->start, distance = d;
  }
  return best;
}

// Only the automatic colour leaves the colour kept under it unsaid, and the
// control answers a range of it uniform whatever colours it keeps: those are
// read one unit at a time.
void FormatStretches::ResolveAutomaticColors(std::vector<Known>* colors) {
  for (const Stretch& stretch : stretches_) {
    if (!automatic_[stretch.format]) continue;
    for (int32_t at = stretch.start; at < stretch.start + stretch.length; ++at) {
      CHARFORMATW format = FormatOf(at, at + 1);
      int32_t color = (format.dwMask & CFM_COLOR) ? static_cast<int32_t>(format.crTextColor & 0xFFFFFF) : kMixed;
      // Joins neighbouring units of one colour; the list stays ordered, with gaps where the colour
      // is not automatic.
      if (!colors->empty() && colors->back().to == at && colors->back().value == color)
        ++colors->back().to;
      else
        colors->push_back({at, at + 1, color});
    }
  }
}

// Cuts the stretches where the heights or colours found change.
void FormatStretches::Refine(const std::vector<Known>& heights, const std::vector<Known>& colors) {
  std::vector<Stretch> refined;
  // Both indexes only move forward, so the lists must be sorted by position, and the heights must
  // cover every unit.
  size_t h = 0, c = 0;
  for (const Stretch& stretch : stretches_) {
    for (int32_t at = stretch.start, end = stretch.start + stretch.length; at < end;) {
      while (h + 1 < heights.size() && heights[h].to <= at) ++h;
      while (c < colors.size() && colors[c].to <= at) ++c;
      // An automatic stretch [0, 10) with a height change at 4 and a colour change at 6 becomes
      // [0, 4), [4, 6) and [6, 10).
      int32_t cut = std::min(end, heights[h].to);
      bool own = c < colors.size() && colors[c].from <= at;
      if (c < colors.size()) cut = std::min(cut, own ? colors[c].to : colors[c].from);
      int32_t color = own ? colors[c].value : 0;
      refined.push_back({at, cut - at, stretch.format, heights[h].value, own,
                         static_cast<COLORREF>(color == kMixed ? 0 : color)});
      at = cut;
    }
  }
  // Replaced only at the end, because the loop is still reading the old stretches.
  stretches_ = std::move(refined);
}
