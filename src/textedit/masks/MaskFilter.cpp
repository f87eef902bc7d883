/*
 * Decides what becomes of a change to an edit control that has a mask. FilterChangeThroughMask
 * builds the text the change would leave, matches it as UTF-8, and then writes the accepted text
 * and selection into the pane, or raises an exception, or refuses through the control's event or a
 * beep. Matching works in UTF-8 while positions count UTF-16 units, hence the conversions between
 * them.
 */
#include "textedit/masks/MaskFilter.h"

#include <string>

#include "app/views/EventCalls.h"
#include "core/exceptions/Raise.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "strings/numbers/LocaleSeparators.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/masks/EditMask.h"
#include "textedit/panes/RichEditPane.h"

namespace {

std::u16string Utf16Of(const MORVstring& text) {
  MORVstring wide = ConvertStringEncoding(kEncodingUTF16, text);
  return std::u16string(reinterpret_cast<const char16_t*>(wide.DataPtr()), wide.ByteLength() / 2);
}

std::string Utf8Of(const MORVstring& text) {
  MORVstring utf8 = ConvertStringEncoding(kEncodingUTF8, text);
  return std::string(reinterpret_cast<const char*>(utf8.DataPtr()), utf8.ByteLength());
}

MORVstring StringOf(const std::string& utf8) {
  return MORVstring::FromBytes(utf8.data(), static_cast<uint32_t>(utf8.size()), kEncodingUTF8);
}

MORVstring StringOf(const std::u16string& units) {
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(units.data()), static_cast<uint32_t>(units.size()));
  return ConvertStringEncoding(kEncodingUTF8, wide);
}

// The length in UTF-16 units, as the pane counts: a character of four UTF-8 bytes counts 2.
int32_t Units(const std::string& utf8) { return static_cast<int32_t>(Utf16Of(StringOf(utf8)).size()); }

std::string MapCase(std::string_view character, bool upper) {
  MORVstring one = MORVstring::FromBytes(character.data(), static_cast<uint32_t>(character.size()), kEncodingUTF8);
  return Utf8Of(MORVstring::Adopt(upper ? StringUCase(one.Record()) : StringLCase(one.Record())));
}

// Copies the bytes without converting, so the string must already be UTF-8.
std::string Text(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

MaskSeparators LocaleMaskSeparators() {
  MORVstring thousands, decimal, date, time;
  GetLocaleSeparators(&thousands, &decimal, &date, &time);
  return {Text(thousands), Text(decimal), Text(date), Text(time)};
}

// Folds A to Z alone; "é" and "É" still differ.
bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The text the change would leave, and the 1-based place of the insertion.
std::u16string WouldBeText(const std::u16string& current, const ProposedChange& c, bool hasSelection, int32_t* p) {
  // Keeps positions within the text, as substr throws when started past the end.
  auto clamp = [](int32_t at, size_t size) { return at < 0 ? size_t{0} : static_cast<size_t>(at) > size ? size : static_cast<size_t>(at); };
  std::u16string text = current;
  *p = c.insertAt + 1;
  // With "12345", start 1, length 2, insertAt 1 and text "x" over a selection, "145" is left and
  // the result is "1x45". The insertion point counts in the text after the removal.
  if (c.length != 0) {
    size_t start = clamp(c.start, current.size());
    text = current.substr(0, start) + current.substr(clamp(c.start + c.length, current.size()));
    if (!hasSelection) *p = c.start + 1;
  }
  std::u16string inserted = Utf16Of(c.text);
  if (!inserted.empty()) {
    size_t at = clamp(*p - 1, text.size());
    text = text.substr(0, at) + inserted + text.substr(at);
  }
  return text;
}

void Refuse(RuntimeObject* control, const std::u16string& wouldBe, const MaskResult& match) {
  void* handler = EditEventHandler(control, EditEvent::ValidationError);
  if (!handler) return static_cast<void>(MessageBeep(0));
  MORVstring text = StringOf(wouldBe);
  // The place reported is the 1-based unit after the part that matched: 3 when "12" was accepted.
  CallHandler(handler, control, text.Record(), Units(match.accepted) + 1);
}

}  // namespace

bool FilterChangeThroughMask(RuntimeObject* control, RichEditPane* pane, const ProposedChange& change) {
  EditFields* fields = EditFieldsOf(control);
  if (!fields || RecordIsEmpty(fields->mask)) return false;
  MORVstring current = pane->GetText(kEncodingUTF8);
  int32_t p = 0;
  std::u16string wouldBe = WouldBeText(Utf16Of(current), change, pane->SelLength() != 0, &p);
  MaskResult match = MatchEditMask(Utf8Of(StringOf(wouldBe)), Utf8Of(MORVstring(fields->mask)),
                                   LocaleMaskSeparators(), MapCase);
  // Raised only when the walk reaches the "~": mask "##~" still accepts "12".
  if (match.match == MaskMatch::kReservedTilde) {
    RaiseExceptionNamed("UnsupportedFormatException", 0, kReservedTildeMessage);
    return true;
  }
  int32_t caret = p - 1;
  int32_t selLength = static_cast<int32_t>(Utf16Of(change.text).size());
  // A pure deletion adds no literals, or deleting the ")" of "(555)" under mask "(###)" would
  // bring it straight back. After a refusal the literals are empty, so the reported place is
  // unaffected.
  if (change.length < 1 || !change.text.IsEmpty()) {
    match.accepted += match.literals;
    selLength += Units(match.literals);
  }
  // Typing "5" after "(55" under mask "(###)" starts with caret 3 and length 2, the digit and the
  // added ")", and ends with caret 5 and nothing selected.
  if (change.flag == 0) caret += selLength, selLength = 0;
  if (match.match != MaskMatch::kAccepted) {
    Refuse(control, wouldBe, match);
    return true;
  }
  // Leaves the pane untouched when text and selection already stand as wanted.
  if (SameIgnoringAsciiCase(match.accepted, Text(current)) && pane->SelLength() == selLength &&
      pane->SelStart() == caret)
    return true;
  // The text goes first, because the caret may lie past the end of the old text.
  pane->SetTextByDifference(StringOf(match.accepted));
  pane->SetSelStart(caret);
  pane->SetSelLength(selLength);
  return true;
}
