// The PopupMenu and ComboBox exports of rows, tags, the selection and the
// text; without a pane each takes its fallback and never fails.
#include <new>
#include <vector>

#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "controls/lists/PopupComboPane.h"
#include "controls/lists/PopupExports.h"
#include "controls/lists/PopupFields.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "core/containers/SimpleVector.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/StringFields.h"
#include "strings/functions/EndOfLine.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

PopupListInterface* PopupOf(RuntimeObject* control) {
  PopupMenuFields* own = PopupFieldsOf(control);
  return own ? own->popup : nullptr;
}

// The popup when the index names one of its rows; otherwise nil, and with a
// popup OutOfBoundsException.
PopupListInterface* PopupForRow(RuntimeObject* control, int32_t index) {
  PopupListInterface* popup = PopupOf(control);
  if (!popup) return nullptr;
  if (index >= 0 && index < popup->RowCount()) return popup;
  RaiseOutOfBoundsException();
  return nullptr;
}

// The rows of InitialValue: a piece before each line end is a row, empty or
// not; the rest after the last one only when it is not empty.
std::vector<MORVstring> InitialRows(StringRecord* value) {
  MORVstring cr("\r", kEncodingASCII);
  MORVstring single = MORVstring::Adopt(RuntimeReplaceLineEndings(value, cr.Record()));
  SimpleVector<MORVstring> pieces;
  SplitOnCodePoint(13, pieces, single);
  std::vector<MORVstring> rows;
  for (uint32_t i = 0; i < pieces.Count(); ++i)
    if (i + 1 < pieces.Count() || !pieces[i].IsEmpty()) rows.push_back(pieces[i]);
  return rows;
}

void ReplayInitialValue(RuntimeObject* control, PopupMenuFields* own, bool combo) {
  if (!own->initialValue) return;
  std::vector<MORVstring> rows = InitialRows(own->initialValue);
  StringRelease(own->initialValue);
  own->initialValue = nullptr;
  if (!combo) return own->popup->AddRows(rows);
  for (const MORVstring& row : rows) RuntimeComboBoxAddRow(control, row.Record());
}

void MakePane(RuntimeObject* control, bool combo) {
  ControlFields* fields = ControlFieldsOf(control);
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!fields) return;
  SubPane* parent = ParentPaneOf(control);
  const Rect16& b = fields->bounds;
  auto* pane = new (std::nothrow) PopupComboPane(control, TextStyleFromControl(own->style), parent,
                                                 fields->panelIndex, combo, combo && own->autoComplete,
                                                 PackPoint(b.top, b.left),
                                                 PackPoint(b.bottom, b.right));
  fields->pane = pane;
  own->popup = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  ReplayInitialValue(control, own, combo);
  if (own->hasPendingListIndex) pane->SetListIndex(own->pendingListIndex, false);
  own->hasPendingListIndex = 0;
  if (!combo) pane->ApplyFont();
  pane->Binding().BindTo(MORVstring(own->dataSource));
}

}  // namespace

QV_EXPORT void PopupMenuCreatePane(RuntimeObject* control) {
  MakePane(control, control && ClassRefIsa(control, ComboBoxClassRef()));
}

QV_EXPORT void ComboBoxCreatePane(RuntimeObject* control) { MakePane(control, true); }

QV_EXPORT void popupMenuDestructor(RuntimeObject* control) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  if (own->popup) own->popup->ForgetControl();
  for (StringRecord** field : {&own->style.font, &own->initialValue, &own->dataSource, &own->dataField}) {
    StringRelease(*field);
    *field = nullptr;
  }
  NotificationReceiverListClear(&own->receivers);
}

QV_EXPORT StringRecord* PopupMenuInitialValueGetter(RuntimeObject* control) {
  PopupMenuFields* own = PopupFieldsOf(control);
  return own ? StringRetain(own->initialValue) : nullptr;
}

QV_EXPORT void PopupMenuInitialValueSetter(RuntimeObject* control, StringRecord* value) {
  if (PopupMenuFields* own = PopupFieldsOf(control)) ReplaceCountedString(&own->initialValue, value);
}

// Rows.

QV_EXPORT void RuntimeComboBoxAddRow(RuntimeObject* control, StringRecord* text) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  if (own->popup) return own->popup->AddRow(MORVstring(text), nullptr);
  MORVstring initial(own->initialValue);
  MORVstring joined =
      initial.IsEmpty() ? MORVstring(text) : StringConcat(StringConcat(initial, MORVstring("\r", kEncodingASCII)), MORVstring(text));
  ReplaceCountedString(&own->initialValue, joined.Record());
}

QV_EXPORT void RuntimeComboBoxAddRows(RuntimeObject* control, ArrayObject* rows) {
  PopupListInterface* popup = PopupOf(control);
  if (!popup || !rows) return;
  std::vector<MORVstring> texts;
  for (int32_t i = 0, last = RuntimeUBound(rows); i <= last; ++i)
    texts.push_back(MORVstring::Adopt(reinterpret_cast<StringRecord*>(RuntimeDirectReadIntArray(rows, i))));
  popup->AddRows(texts);
}

QV_EXPORT void RuntimeComboBoxAddSeparator(RuntimeObject* control) {
  if (PopupListInterface* popup = PopupOf(control)) popup->AddSeparator();
}

QV_EXPORT void RuntimeComboBoxInsertRow(RuntimeObject* control, int32_t index, StringRecord* text) {
  if (PopupListInterface* popup = PopupOf(control)) popup->InsertRow(index, MORVstring(text), nullptr);
}

QV_EXPORT void RuntimeComboBoxRemoveRow(RuntimeObject* control, int32_t index) {
  if (PopupListInterface* popup = PopupForRow(control, index)) popup->RemoveRow(index);
}

QV_EXPORT void RuntimeComboBoxEmpty(RuntimeObject* control) {
  if (PopupListInterface* popup = PopupOf(control)) popup->DeleteAllRows();
}

QV_EXPORT StringRecord* RuntimeComboBoxGetRow(RuntimeObject* control, int32_t index) {
  PopupListInterface* popup = PopupForRow(control, index);
  return (popup ? popup->Row(index) : MORVstring()).Detach();
}

QV_EXPORT void RuntimeComboBoxSetRow(StringRecord* text, RuntimeObject* control, int32_t index) {
  if (PopupListInterface* popup = PopupForRow(control, index)) popup->SetRow(index, MORVstring(text));
}

QV_EXPORT RuntimeObject* RuntimeComboBoxGetRowTag(RuntimeObject* control, int32_t index) {
  PopupListInterface* popup = PopupForRow(control, index);
  return popup ? popup->RowTag(index) : nullptr;
}

QV_EXPORT void RuntimeComboBoxSetRowTag(RuntimeObject* tag, RuntimeObject* control, int32_t index) {
  if (PopupListInterface* popup = PopupForRow(control, index)) popup->SetRowTag(index, tag);
}

QV_EXPORT void setPopupRowTag(RuntimeObject* control, int32_t index, RuntimeObject* tag) {
  RuntimeComboBoxSetRowTag(tag, control, index);
}

QV_EXPORT int32_t RuntimeComboBoxCountGetter(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return popup ? popup->RowCount() : 0;
}

// The selection and the text.

QV_EXPORT int32_t RuntimeComboBoxSelectionGetter(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return popup ? popup->ListIndex() : -1;
}

QV_EXPORT void RuntimeComboBoxSelectionSetter(RuntimeObject* control, int32_t, int32_t index) {
  PopupMenuFields* own = PopupFieldsOf(control);
  if (!own) return;
  if (own->popup) return own->popup->SetListIndex(index, true);
  own->pendingListIndex = index;
  own->hasPendingListIndex = 1;
}

QV_EXPORT StringRecord* RuntimeComboBoxTextGetter(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return (popup ? popup->PopupText() : MORVstring()).Detach();
}

QV_EXPORT void RuntimeComboBoxTextSetter(RuntimeObject* control, int32_t, StringRecord* text) {
  if (PopupListInterface* popup = PopupOf(control)) popup->PopupSetText(MORVstring(text));
}

QV_EXPORT int32_t RuntimeComboBoxSelStartGetter(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return popup ? popup->SelStart() : 0;
}

QV_EXPORT int32_t RuntimeComboBoxSelLengthGetter(RuntimeObject* control) {
  PopupListInterface* popup = PopupOf(control);
  return popup ? popup->SelLength() : 0;
}

QV_EXPORT void RuntimeComboBoxSelStartSetter(RuntimeObject* control, int32_t, int32_t start) {
  if (PopupListInterface* popup = PopupOf(control)) popup->SetSelStart(start);
}

QV_EXPORT void RuntimeComboBoxSelLengthSetter(RuntimeObject* control, int32_t, int32_t length) {
  if (PopupListInterface* popup = PopupOf(control)) popup->SetSelLength(length);
}
