// A rich pane's per-character style data: read by stretches of one format
// from the RTF the control writes (or by selecting and asking one character
// at a time), written by formatting each stretch of one style.
#include "core/win32/ComHeaders.h"
#define interface struct
#include <richole.h>
#include <tom.h>
#undef interface

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/FormatStretches.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styledata/StyleData.h"

namespace {

constexpr GUID kTextDocumentId = {0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};
constexpr uint32_t kStyleMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;

// Freezes the control's display while it lives, where the control's text
// document can be frozen.
class FrozenDisplay {
 public:
  explicit FrozenDisplay(HWND window) {
    SendMessageW(window, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole_));
    if (ole_ && FAILED(ole_->QueryInterface(kTextDocumentId, reinterpret_cast<void**>(&document_)))) document_ = nullptr;
    long count = 0;
    frozen_ = document_ && SUCCEEDED(document_->Freeze(&count));
  }
  ~FrozenDisplay() {
    long count = 0;
    if (frozen_) document_->Unfreeze(&count);
    if (document_) document_->Release();
    if (ole_) ole_->Release();
  }
  FrozenDisplay(const FrozenDisplay&) = delete;
  FrozenDisplay& operator=(const FrozenDisplay&) = delete;

 private:
  IRichEditOle* ole_ = nullptr;
  ITextDocument* document_ = nullptr;
  bool frozen_ = false;
};

// The selection and its display restored at the end of a walk.
class SelectionKept {
 public:
  explicit SelectionKept(RichEditPane* pane) : pane_(pane), start_(pane->SelStart()), end_(pane->SelEnd()) {
    pane->Send(EM_HIDESELECTION, 1, 0);
  }
  ~SelectionKept() {
    pane_->SetSelection(start_, end_);
    pane_->Send(EM_HIDESELECTION, 0, 0);
  }
  SelectionKept(const SelectionKept&) = delete;
  SelectionKept& operator=(const SelectionKept&) = delete;

 private:
  RichEditPane* pane_;
  int32_t start_, end_;
};

// Stretches of one style in text order, by the style's place among those
// the data uses.
struct StyleStretch {
  int32_t start;
  int32_t end;
  size_t style;
};
// Past so many styles, each new stretch counts as a style of its own.
constexpr size_t kStylesCounted = 64;

CHARFORMATA NarrowFormat(uint32_t mask) {
  CHARFORMATA format = {};
  format.cbSize = sizeof format;
  format.dwMask = mask;
  return format;
}
static_assert(sizeof(CHARFORMATA) == 60, "the format with an 8-bit face name");

void SetNarrowFace(CHARFORMATA* format, std::string_view face) {
  size_t length = face.size() < sizeof format->szFaceName - 1 ? face.size() : sizeof format->szFaceName - 1;
  std::memcpy(format->szFaceName, face.data(), length);
  format->szFaceName[length] = 0;
}

void SetStyleColor(CharacterStyle* style, COLORREF color) {
  style->hasColor = color != 0;
  style->red = GetRValue(color), style->green = GetGValue(color), style->blue = GetBValue(color);
}

TextEncodingCode StyleDataEncoding() {
  static const TextEncodingCode encoding = FontTextEncoding(MORVstring("System", kEncodingASCII));
  return encoding;
}

}  // namespace

CharacterStyle RichEditPane::CharacterStyleAt(int32_t position) {
  SetSelection(position, position + 1);
  CHARFORMATA format = NarrowFormat(0);
  Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  CharacterStyle style;
  auto uniform = [&](uint32_t mask, uint32_t effect) { return (format.dwMask & mask) && (format.dwEffects & effect); };
  style.bold = uniform(CFM_BOLD, CFE_BOLD);
  style.italic = uniform(CFM_ITALIC, CFE_ITALIC);
  style.underline = uniform(CFM_UNDERLINE, CFE_UNDERLINE);
  style.face.assign(format.szFaceName, strnlen(format.szFaceName, sizeof format.szFaceName));
  SetStyleColor(&style, (format.dwMask & CFM_COLOR) ? format.crTextColor & 0xFFFFFF : 0);
  style.size = StyleDataSize((format.dwMask & CFM_SIZE) ? format.yHeight : -1);
  return style;
}

// Whole units of the text unit; 0 where the height is mixed.
uint8_t RichEditPane::StyleDataSize(int32_t twips) const {
  double size = twips >= 0 ? TwipsToTextSize(twips) : 0;
  return static_cast<uint8_t>(static_cast<int32_t>(size));
}

// Each format is read once, at its first character.
bool RichEditPane::AppendStyleDataByStretches(int32_t count, StyleDataWriter* writer) {
  if (!rich_) return false;
  std::wstring units = ControlUnits(count);
  FormatStretches stretches;
  std::u16string_view text(reinterpret_cast<const char16_t*>(units.data()), units.size());
  if (!stretches.Read(this, text, 0, count)) return false;
  std::vector<CharacterStyle> styles;
  for (uint32_t format = 0; format < stretches.FormatCount(); ++format)
    styles.push_back(CharacterStyleAt(stretches.SampleAt(format)));
  for (const FormatStretches::Stretch& stretch : stretches.Stretches()) {
    CharacterStyle style = styles[stretch.format];
    style.size = StyleDataSize(stretch.twips);
    if (stretch.ownColor) SetStyleColor(&style, stretch.color);
    writer->Append(style, static_cast<size_t>(stretch.length));
  }
  return true;
}

MORVstring RichEditPane::TextStyleData() { return ReadStyleData(false); }
MORVstring RichEditPane::TextStyleDataByCharacters() { return ReadStyleData(true); }

MORVstring RichEditPane::ReadStyleData(bool byCharacters) {
  BeginSuppressEvents();
  {
    FrozenDisplay frozen(Window());
    SelectionKept kept(this);
    int32_t count = PositionCount();
    StyleDataWriter writer(count > 0 ? static_cast<size_t>(count) : 0);
    if (byCharacters || !AppendStyleDataByStretches(count, &writer))
      for (int32_t i = 0; i < count; ++i) writer.Append(CharacterStyleAt(i));
    styleData_ = MORVstring::FromBytes(writer.Bytes().data(), static_cast<uint32_t>(writer.Bytes().size()),
                                       StyleDataEncoding());
  }
  EndSuppressEvents();
  return styleData_;
}

// A style without a colour is black, as the base format makes it.
void RichEditPane::ApplyCharacterStyle(int32_t start, int32_t end, const CharacterStyle& style) {
  SetSelection(start, end);
  CHARFORMATA format = NarrowFormat(CFM_SIZE | CFM_FACE | kStyleMask | CFM_COLOR);
  format.dwEffects = (style.bold ? CFE_BOLD : 0) | (style.italic ? CFE_ITALIC : 0) | (style.underline ? CFE_UNDERLINE : 0);
  SetNarrowFace(&format, style.face);
  format.crTextColor = style.hasColor ? RGB(style.red, style.green, style.blue) : 0;
  format.yHeight = TextSizeToTwips(style.size);
  Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

// Neighbours of one style are formatted together, and the style that most
// stretches have is given to all the data's characters first, so that only
// the stretches of other styles take a format of their own: each format the
// control is given lays its paragraphs out again.
void RichEditPane::ApplyStyleRecords(StyleDataReader* reader, int32_t count) {
  std::vector<StyleStretch> stretches;
  std::vector<CharacterStyle> styles;
  std::vector<int32_t> uses;
  CharacterStyle style, next;
  int32_t start = 0;
  bool more = count > 0 && reader->Next(&style);
  while (more) {
    int32_t end = start + 1;
    while ((more = end < count && reader->Next(&next)) && next == style) ++end;
    size_t known = styles.size() <= kStylesCounted ? std::find(styles.begin(), styles.end(), style) - styles.begin()
                                                   : styles.size();
    if (known == styles.size()) {
      styles.push_back(style);
      uses.push_back(0);
    }
    ++uses[known];
    stretches.push_back({start, end, known});
    start = end;
    style = next;
  }
  if (stretches.empty()) return;
  size_t most = std::max_element(uses.begin(), uses.end()) - uses.begin();
  ApplyCharacterStyle(0, stretches.back().end, styles[most]);
  for (const StyleStretch& stretch : stretches)
    if (stretch.style != most) ApplyCharacterStyle(stretch.start, stretch.end, styles[stretch.style]);
}

// Characters past the data keep the base format: "MS Sans Serif", black,
// plain.
void RichEditPane::SetTextAndStyle(const MORVstring& text, const MORVstring& styleData) {
  runsStale_ = true;
  SetWindowTextW(Window(), LimitedUnits(text).c_str());
  BeginSuppressEvents();
  {
    FrozenDisplay frozen(Window());
    SelectionKept kept(this);
    CHARFORMATA base = NarrowFormat(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_FACE | CFM_COLOR);
    SetNarrowFace(&base, kStyleDataFirstFace);
    Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&base));
    StyleDataReader reader(std::string_view(reinterpret_cast<const char*>(styleData.DataPtr()), styleData.ByteLength()));
    ApplyStyleRecords(&reader, PositionCount());
  }
  EndSuppressEvents();
}
