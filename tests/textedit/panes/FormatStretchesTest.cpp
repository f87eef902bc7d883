/*
 * Checks the quick ways of reading and writing character formats in a rich edit pane against slow
 * ones that go character by character. Reading compares style data and runs from both ways, then
 * the runs a StyledText has cached after several changes. Writing takes text and style records
 * from one area, gives them to a second through SetTextAndStyle and to a third record by record,
 * and compares the two. One table of formatted texts feeds both suites, and results are compared
 * as printed strings, so a failure shows the runs themselves. Offsets count the control's UTF-16
 * units, not characters or bytes.
 */
#include "textedit/panes/FormatStretches.h"

#include <cstdio>
#include <memory>

#include "strings/encodings/EncodingConversion.h"
#include "support/CaseName.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/styled/StyledTextExports.h"
#include "textedit/styled/StyledTextObjects.h"
#include "textedit/styledata/StyleData.h"
#include "textedit/support/EditTestSupport.h"

namespace {

// One format given to units [from, to) of the text.
struct Format {
  // kTwips and kAutomaticColor are sent to the control as raw messages, to reach heights and
  // colour states the pane's own setters are not used for here.
  enum Kind { kBold, kItalic, kUnderline, kFont, kSize, kTwips, kColor, kAutomaticColor };
  int32_t from;
  int32_t to;
  Kind kind;
  double value = 0;  // size, twips or colour
  const char* font = nullptr;
};

struct AreaCase {
  const char* name;
  std::string text;  // UTF-8
  uint8_t unit;      // of the area's sizes
  // Given in order, so where two ranges set the same attribute the later one wins; different
  // attributes add up.
  std::vector<Format> formats;
};

// Formats go to the selection, so this moves it and leaves it on the range. Most kinds finish
// inside the switch through a setter of the pane; the two raw kinds break out and share the
// message at the end.
void Give(RichEditPane* pane, const Format& f) {
  pane->SetSelection(f.from, f.to);
  CHARFORMATW raw = {};
  raw.cbSize = sizeof raw;
  switch (f.kind) {
    case Format::kBold: return pane->SetSelBold(true);
    case Format::kItalic: return pane->SetSelItalic(true);
    case Format::kUnderline: return pane->SetSelUnderline(true);
    case Format::kFont: return pane->SetSelTextFont(Utf8(f.font));
    case Format::kSize: return pane->SetSelTextSize(static_cast<float>(f.value));
    case Format::kColor: return pane->SetSelTextColor(static_cast<COLORREF>(f.value));
    case Format::kTwips: raw.dwMask = CFM_SIZE, raw.yHeight = static_cast<LONG>(f.value); break;
    case Format::kAutomaticColor:
      // The colour value is filled in although the effect asks for the automatic colour, so the
      // control holds both and each way of reading has to settle on the same one.
      raw.dwMask = CFM_COLOR, raw.dwEffects = CFE_AUTOCOLOR, raw.crTextColor = static_cast<COLORREF>(f.value);
      break;
  }
  pane->Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&raw));
}

std::string Bytes(const MORVstring& s) { return BytesOf(s); }

// One run as a line: bold, italic and underline as digits, then size, colour, font and text. A
// bold 12-point run "x" in black Arial gives "100@12#000000 Arial [x]". Font and text are appended
// outside the buffer because their length has no bound.
std::string Shape(const StyleRunValue& v) {
  char line[64];
  snprintf(line, sizeof line, "%d%d%d@%g#%06X ", v.bold, v.italic, v.underline, double(v.size), unsigned(v.color));
  return line + Bytes(v.font) + " [" + Bytes(v.text) + "]\n";
}

// Puts the unit count before each run, so two readings that agree on text and format but not on
// length still differ.
std::string Shape(const std::vector<RichEditPane::RunOfUnits>& runs) {
  std::string shape;
  for (const RichEditPane::RunOfUnits& run : runs) shape += std::to_string(run.units) + ":" + Shape(run.value);
  return shape;
}

// The cached runs as the StyledText hands them out.
std::string CachedShape(RuntimeObject* text) {
  std::string shape;
  for (int32_t i = 0; i < StyledTextRunCountGetter(text); ++i) {
    // Each run object handed out is held by this loop and must be unlocked once its value is
    // copied into the shape.
    RuntimeObject* run = StyledTextRunGetter(text, i);
    shape += Shape(StyleRunValueOf(run));
    RuntimeUnlockObject(run);
  }
  return shape;
}

// The reference for CachedShape: the last argument of ReadRuns asks for the walk. Unit counts are
// left out because the cached shape has none.
std::string WalkedShape(RichEditPane* pane) {
  std::wstring units = pane->ControlUnits();
  std::string shape;
  for (const RichEditPane::RunOfUnits& run : pane->ReadRuns(0, static_cast<int32_t>(units.size()), units, true))
    shape += Shape(run.value);
  return shape;
}

class AreaTest : public EditTest {
 protected:
  // Font and size are fixed so that text without a format of its own reads the same in every area,
  // which the writing test needs to compare two of them.
  std::unique_ptr<EditWindow> NewArea(uint8_t unit) {
    return std::make_unique<EditWindow>(TheViewClasses().testTextArea, [unit](RuntimeObject* control) {
      EditFields* f = EditFieldsOf(control);
      f->styled = f->multiLine = 1;
      EditTextUnitSetter(control, 0, unit);
      editTextSizeSetter(control, 0, 12);
      editTextFontSetter(control, 0, Utf8("Arial").Record());
    }, 100);
  }
  std::unique_ptr<EditWindow> Area(const AreaCase& c) {
    std::unique_ptr<EditWindow> area = NewArea(c.unit);
    area->Pane()->SetText(Utf8(c.text));
    for (const Format& f : c.formats) Give(area->Pane(), f);
    // Puts the caret at a known place away from the start, so that a reading which moves the
    // selection and fails to restore it shows. In an empty text it ends at 0, hence the min(n, 1)
    // in the reading test.
    area->Pane()->SetSelection(1, 1);
    return area;
  }
  Watchdog watchdog_;
};

class FormatReading : public AreaTest, public testing::WithParamInterface<AreaCase> {};

TEST_P(FormatReading, ByStretchesGivesTheStyleDataAndRunsTheWalkGives) {
  const AreaCase& c = GetParam();
  std::unique_ptr<EditWindow> area = Area(c);
  RichEditPane* pane = area->Pane();
  std::wstring units = pane->ControlUnits();
  int32_t n = static_cast<int32_t>(units.size());
  EXPECT_EQ(Bytes(pane->TextStyleData()), Bytes(pane->TextStyleDataByCharacters()));
  EXPECT_EQ(Shape(pane->ReadRuns(0, n, units, false)), Shape(pane->ReadRuns(0, n, units, true)));
  // The part leaves out the first and last unit, so it needs at least three units to be non-empty:
  // with n = 3 it is [1, 2).
  if (n > 2) {
    EXPECT_EQ(Shape(pane->ReadRuns(1, n - 1, units, false)), Shape(pane->ReadRuns(1, n - 1, units, true)))
        << "a part of the text";
  }
  EXPECT_EQ(pane->SelStart(), std::min(n, 1)) << "the selection is given back";
  EXPECT_EQ(pane->SelEnd(), std::min(n, 1));
  // Equal results would not show by themselves that the control's RTF could be followed, so the
  // reader is also called directly and must report success. The cast of the units is sound because
  // wchar_t has 16 bits on Windows.
  FormatStretches stretches;
  pane->BeginSuppressEvents();
  EXPECT_TRUE(stretches.Read(pane, std::u16string_view(reinterpret_cast<const char16_t*>(units.data()), n), 0, n))
      << "the control's RTF is followed";
  pane->EndSuppressEvents();
}

// The cache after changes of a part of the text, each read again only
// where it reached, against a walk of the whole text.
TEST_P(FormatReading, TheCacheReadAgainWhereChangesReachedIsTheWalksRuns) {
  const AreaCase& c = GetParam();
  std::unique_ptr<EditWindow> area = Area(c);
  RuntimeObject* text = StyledTextObjectGetter(area->Control());
  ASSERT_NE(text, nullptr);
  // This first reading of the runs comes before any change, so the later ones test a cache that
  // already has content.
  EXPECT_EQ(CachedShape(text), WalkedShape(area->Pane()));
  int32_t characters = static_cast<int32_t>(area->Pane()->ControlUnits().size());
  // The numbers are a start and a length. In the shortest texts the ranges begin at or run past
  // the end, and cache and walk must still agree.
  StyledTextSetBold(text, 1, 2, 1);
  EXPECT_EQ(CachedShape(text), WalkedShape(area->Pane())) << "after bold";
  // Two changes with no reading between them: the cache has to take in both places at its next
  // reading, not just the last one.
  StyledTextSetSize(text, characters / 2, 3, 20);
  StyledTextSetColor(text, 0, 1, 0x0000FF);
  EXPECT_EQ(CachedShape(text), WalkedShape(area->Pane())) << "after two changes";
  StyledTextSetBold(text, 0, characters, 0);
  EXPECT_EQ(CachedShape(text), WalkedShape(area->Pane())) << "after a change of everything";
  RuntimeUnlockObject(text);
}

std::string Repeated(const char* piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

// In EveryAttributeTogether the ranges overlap so that something changes at 1, 2, 3, 4, 5, 6, 8
// and 9, which makes nine stretches. RTF gives sizes in half points of 10 twips, so heights such
// as 135 and 139 can't be told apart by it and need another source. An emoji takes two units: {1,
// 3} covers the whole pair, {1, 2} only its first half. The alternating lines have 40 units each,
// 480 in all, so the last format ends exactly at the text's end.
const AreaCase kCases[] = {
    {"EmptyText", "", kTextUnitPoints, {}},
    {"OneCharacter", "x", kTextUnitPoints, {{0, 1, Format::kBold}}},
    {"PlainText", "plain text", kTextUnitPoints, {}},
    {"BoldAlone", "abcdefgh", kTextUnitPoints, {{2, 5, Format::kBold}}},
    {"ItalicAlone", "abcdefgh", kTextUnitPoints, {{0, 3, Format::kItalic}}},
    {"UnderlineAlone", "abcdefgh", kTextUnitPoints, {{5, 8, Format::kUnderline}}},
    {"EveryAttributeTogether", "abcdefghij", kTextUnitPoints,
     {{1, 6, Format::kBold}, {3, 8, Format::kItalic}, {4, 9, Format::kUnderline}, {2, 5, Format::kFont, 0, "Courier New"},
      {0, 4, Format::kSize, 20}, {6, 10, Format::kColor, RGB(200, 10, 20)}}},
    {"FontsThatChangeAndRepeat", "aabbccddee", kTextUnitPoints,
     {{2, 4, Format::kFont, 0, "Courier New"}, {4, 6, Format::kFont, 0, "Times New Roman"},
      {6, 8, Format::kFont, 0, "Courier New"}, {8, 10, Format::kFont, 0, "arial"}}},
    {"BlackAndOtherColours", "aabbccddee", kTextUnitPoints,
     {{0, 2, Format::kColor, RGB(255, 0, 0)}, {2, 4, Format::kColor, 0}, {4, 6, Format::kColor, RGB(0, 0, 1)},
      {8, 10, Format::kColor, RGB(255, 255, 255)}}},
    {"AutomaticColoursKeepingOthers", "aabbccdd", kTextUnitPoints,
     {{0, 2, Format::kAutomaticColor, RGB(0, 200, 0)}, {2, 4, Format::kAutomaticColor, RGB(0, 0, 200)},
      {4, 6, Format::kColor, RGB(0, 200, 0)}}},
    {"SizesInTheDefaultUnit", "aabbccdd", 0, {{0, 2, Format::kSize, 13}, {2, 4, Format::kSize, 9}, {6, 8, Format::kSize, 40}}},
    {"SizesInPixels", "aabbccdd", kTextUnitPixels, {{0, 2, Format::kSize, 9}, {2, 4, Format::kSize, 8}, {4, 6, Format::kSize, 17}}},
    {"SizesInPoints", "aabbccdd", kTextUnitPoints, {{0, 2, Format::kSize, 10.5}, {2, 4, Format::kSize, 10}}},
    {"SizesInInches", "aabbccdd", kTextUnitInches, {{0, 2, Format::kSize, 0.25}, {2, 4, Format::kSize, 0.5}}},
    {"SizesInMillimetres", "aabbccdd", kTextUnitMillimetres, {{0, 2, Format::kSize, 3}, {2, 4, Format::kSize, 4.5}}},
    {"HeightsRtfRoundsToOneHalfPoint", "abcdefgh", kTextUnitPixels,
     {{0, 1, Format::kTwips, 130}, {1, 2, Format::kTwips, 135}, {2, 3, Format::kTwips, 139}, {3, 5, Format::kTwips, 185},
      {5, 6, Format::kTwips, 189}, {6, 7, Format::kTwips, 181}}},
    {"SurrogatePairs", "a\xF0\x9F\x98\x80" "b\xF0\x9F\x98\x81" "c", kTextUnitPoints,
     {{1, 3, Format::kBold}, {4, 6, Format::kItalic}}},
    {"HalfAPairFormatted", "a\xF0\x9F\x98\x80" "b", kTextUnitPoints, {{1, 2, Format::kBold}}},
    {"CrLfLineEnds", "ab\r\ncd\r\n\r\nef", kTextUnitPoints,
     {{1, 4, Format::kBold}, {2, 3, Format::kSize, 30}, {5, 7, Format::kColor, RGB(0, 128, 0)}}},
    {"EscapedCharacters", "{a}\\b\tc\xC3\xA9\xE4\xB8\xAD\xC2\xA0\xE2\x80\x94-d", kTextUnitPoints,
     {{0, 2, Format::kBold}, {6, 9, Format::kItalic}}},
    {"LinesOfAlternatingBold", Repeated("aaaaaaaaa aaaaaaaaa aaaaaaaaa aaaaaaaaa\r", 12), 0,
     {{0, 10, Format::kBold}, {20, 30, Format::kBold}, {40, 50, Format::kBold}, {60, 200, Format::kItalic},
      {300, 480, Format::kUnderline}}},
    {"ControlCharacters", "ab\x0B" "c\x01" "d", kTextUnitPoints, {{1, 4, Format::kBold}}},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatReading, testing::ValuesIn(kCases), CaseName());

// Style data written record by record, as the reference: the text, a plain
// black "MS Sans Serif" base over it, then each record on its character.
void SetTextAndStyleByRecords(RichEditPane* pane, const std::string& text, const std::string& data) {
  MORVstring wide = ConvertStringEncoding(kEncodingUTF16, Utf8(text));
  // The converted string counts bytes, and a UTF-16 unit has two of them.
  std::wstring given(reinterpret_cast<const wchar_t*>(wide.DataPtr()), wide.ByteLength() / 2);
  SetWindowTextW(pane->Window(), given.c_str());
  pane->BeginSuppressEvents();
  CHARFORMATA base = {};
  base.cbSize = sizeof base;
  // CFM_SIZE is not in the mask, so the base leaves sizes alone. With the effects and colour at
  // zero, the masked bits turn bold, italic and underline off and make the text black.
  base.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_FACE | CFM_COLOR;
  strcpy(base.szFaceName, kStyleDataFirstFace);
  pane->Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&base));
  StyleDataReader reader(data);
  CharacterStyle style;
  int32_t count = static_cast<int32_t>(pane->ControlUnits().size());
  // Stops at whichever ends first: units without a record keep the base, and records beyond the
  // text are ignored.
  for (int32_t i = 0; i < count && reader.Next(&style); ++i) {
    pane->SetSelection(i, i + 1);
    CHARFORMATA f = {};
    f.cbSize = sizeof f;
    // A record without a colour leaves the colour bit out, so its character keeps the black of the
    // base.
    f.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | (style.hasColor ? CFM_COLOR : 0);
    f.dwEffects = (style.bold ? CFE_BOLD : 0) | (style.italic ? CFE_ITALIC : 0) | (style.underline ? CFE_UNDERLINE : 0);
    strcpy(f.szFaceName, style.face.c_str());
    f.crTextColor = RGB(style.red, style.green, style.blue);
    f.yHeight = pane->TextSizeToTwips(style.size);
    pane->Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&f));
  }
  pane->EndSuppressEvents();
}

// The records of the data, the first `count` of them (or all repeated
// until there are so many).
std::string Records(const std::string& data, size_t count) {
  std::vector<CharacterStyle> styles;
  StyleDataReader reader(data);
  for (CharacterStyle style; reader.Next(&style);) styles.push_back(style);
  StyleDataWriter writer(count);
  // Wraps round by the remainder: three records and a count of five give 0, 1, 2, 0, 1. An empty
  // list ends the loop at once, which also avoids a remainder by zero.
  for (size_t i = 0; i < count && !styles.empty(); ++i) writer.Append(styles[i % styles.size()]);
  return writer.Bytes();
}

class FormatWriting : public AreaTest, public testing::WithParamInterface<AreaCase> {};

TEST_P(FormatWriting, TextAndStyleGiveWhatTheRecordByRecordWriteGives) {
  const AreaCase& c = GetParam();
  std::unique_ptr<EditWindow> from = Area(c);
  std::string text = BytesOf(from->Pane()->GetText(kEncodingUTF8));
  // Taken by the slow reading, so an error in the quick reading can't slip into the data both
  // areas are given.
  std::string data = Bytes(from->Pane()->TextStyleDataByCharacters());
  size_t records = from->Pane()->ControlUnits().size();
  std::unique_ptr<EditWindow> fast = NewArea(c.unit), walked = NewArea(c.unit);
  // Exactly enough records, too few and too many. Both areas are reused from round to round, so
  // each write must also replace all that the previous one left.
  for (size_t count : {records, records / 2, records + 3}) {
    std::string given = Records(data, count);
    fast->Pane()->SetTextAndStyle(Utf8(text), MORVstring::FromBytes(given.data(), static_cast<uint32_t>(given.size()),
                                                                    kEncodingASCII));
    SetTextAndStyleByRecords(walked->Pane(), text, given);
    // Both areas are read by the walk, so a difference comes from the writing.
    EXPECT_EQ(Bytes(fast->Pane()->TextStyleDataByCharacters()), Bytes(walked->Pane()->TextStyleDataByCharacters()))
        << count << " records";
    EXPECT_EQ(WalkedShape(fast->Pane()), WalkedShape(walked->Pane())) << count << " records";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FormatWriting, testing::ValuesIn(kCases), CaseName());

}  // namespace
