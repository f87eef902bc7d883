// The edit controls' text, selection and clipboard exports; without a pane
// they store (the setters) or answer neutral values.
#include <algorithm>

#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr int32_t kTextEnd = 0x7FFFFFFF;

int32_t CharacterCount(const MORVstring& text) {
  return static_cast<int32_t>(ConvertStringEncoding(kEncodingUTF16, text).ByteLength() / 2);
}

// Removes what would overflow the limit from the start; the selection moves
// with the text, never below 0.
void TrimForAppend(RichEditPane* pane, int32_t limit, int32_t added, int32_t length, int32_t* selStart,
                   int32_t* selLength) {
  int32_t overflow = added - limit + length;
  if (limit <= 0 || overflow <= 0) return;
  pane->SetSelection(0, overflow);
  pane->SetSelText(MORVstring());
  *selStart -= overflow;
  if (*selStart < 0) {
    *selLength = std::max(0, *selLength + *selStart);
    *selStart = 0;
  }
}

}  // namespace

QV_EXPORT StringRecord* editTextGetter(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) return pane->GetText(kEncodingUTF8).Detach();
  EditFields* own = EditFieldsOf(control);
  return own ? StringRetain(own->text) : nullptr;
}

QV_EXPORT void editTextSetter(RuntimeObject* control, int32_t, StringRecord* text) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  ReplaceCountedString(&own->text, text);
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetText(MORVstring(text));
}

QV_EXPORT void editSetString(RuntimeObject* control, StringRecord* text) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetText(MORVstring(text));
  ReplaceCountedString(&own->text, text);
}

QV_EXPORT StringRecord* editTextStyleDataGetter(RuntimeObject* control) {
  RichEditPane* pane = EditPaneOf(control);
  return pane ? pane->TextStyleData().Detach() : nullptr;
}

QV_EXPORT void editSetTextAndStyle(RuntimeObject* control, StringRecord* text, StringRecord* styleData) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetTextAndStyle(MORVstring(text), MORVstring(styleData));
}

QV_EXPORT void editAppendText(RuntimeObject* control, StringRecord* text) {
  RichEditPane* pane = EditPaneOf(control);
  if (!pane || !text) return;
  // Counted in the control's positions, as the selection is: a line end
  // counted twice would trim too much from the start.
  int32_t length = pane->PositionCount(), selStart = pane->SelStart(), selLength = pane->SelLength();
  int32_t scroll = pane->ScrollPosition();
  int32_t lastLineStart = pane->CharPosAtLineNum(pane->LineNumAtCharPos(length));
  bool atEnd = pane->CharPosAtXY(2, pane->Height()) >= lastLineStart;
  TrimForAppend(pane, EditFieldsOf(control)->limitText, CharacterCount(MORVstring(text)), length, &selStart,
                &selLength);
  pane->SetSelStart(kTextEnd);
  pane->SetSelText(MORVstring(text));
  if (selStart < length) pane->SetSelection(selStart, selStart + selLength);
  if (atEnd)
    pane->SetSelStart(kTextEnd);
  else
    pane->SetScrollPosition(scroll);
}

QV_EXPORT StringRecord* editSelTextGetter(RuntimeObject* control) {
  RichEditPane* pane = EditPaneOf(control);
  return pane ? pane->SelText(kEncodingUTF8).Detach() : nullptr;
}

QV_EXPORT void editSelTextSetter(RuntimeObject* control, int32_t, StringRecord* text) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetSelText(MORVstring(text));
}

QV_EXPORT int32_t editSelStartGetter(RuntimeObject* control) {
  RichEditPane* pane = EditPaneOf(control);
  return pane ? pane->SelStart() : 0;
}

QV_EXPORT void editSelStartSetter(RuntimeObject* control, int32_t, int32_t start) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetSelStart(start);
}

QV_EXPORT int32_t editSelLengthGetter(RuntimeObject* control) {
  RichEditPane* pane = EditPaneOf(control);
  return pane ? pane->SelLength() : 0;
}

QV_EXPORT void editSelLengthSetter(RuntimeObject* control, int32_t, int32_t length) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetSelLength(length);
}

QV_EXPORT void editSelectAll(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetSelection(0, pane->TextLength());
}

QV_EXPORT void editCopyToClipboard(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->Copy();
}

QV_EXPORT void editPasteFromClipboard(RuntimeObject* control) {
  if (RichEditPane* pane = EditPaneOf(control)) pane->Paste();
}
