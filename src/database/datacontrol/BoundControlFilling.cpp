// What passes between the current row and the controls bound to a
// DataControl: filling, comparing, writing back, adding and deleting records.
#include "database/datacontrol/CursorExports.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlListener.h"
#include "database/datacontrol/DataControlPane.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/StringCodes.h"

namespace {

// The bound controls when a pass over them starts, each with a reference:
// showing a value may run the program's handlers, which may bind or unbind
// controls; those unbound meanwhile are passed over.
class BoundSnapshot {
 public:
  explicit BoundSnapshot(RuntimeObject* dataControl) : dataControl_(dataControl) {
    DataControlFields* fields = DataControlFieldsOf(dataControl);
    for (DataControlBinding* node = fields ? fields->boundControls : nullptr; node; node = node->next)
      if (nodes_.Append(*node)) RuntimeLockObject(node->control);
  }
  ~BoundSnapshot() {
    for (uint32_t i = 0; i < nodes_.Count(); ++i) RuntimeUnlockObject(nodes_[i].control);
  }
  BoundSnapshot(const BoundSnapshot&) = delete;
  BoundSnapshot& operator=(const BoundSnapshot&) = delete;

  // Calls visit(control, kind implementation) for each control still bound
  // whose kind has an implementation; stops at the first true answer.
  template <typename Visit>
  bool Any(Visit visit) const {
    for (uint32_t i = 0; i < nodes_.Count(); ++i) {
      const DataControlBinding& node = nodes_[i];
      BoundControlKind* kind = BoundControlKindOf(node.kind);
      if (kind && StillBound(node) && visit(node.control, node.kind, kind)) return true;
    }
    return false;
  }
  template <typename Visit>
  void Each(Visit visit) const {
    Any([&](RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
      visit(control, kindCode, kind);
      return false;
    });
  }

 private:
  bool StillBound(const DataControlBinding& wanted) const {
    DataControlFields* fields = DataControlFieldsOf(dataControl_);
    for (DataControlBinding* node = fields ? fields->boundControls : nullptr; node; node = node->next)
      if (node->control == wanted.control && node->kind == wanted.kind) return true;
    return false;
  }

  RuntimeObject* dataControl_;
  SimpleVector<DataControlBinding> nodes_;
};

bool IsCheckBox(int32_t kind) { return kind == static_cast<int32_t>(BoundKind::CheckBox); }

// A check box shows true for "true", "t" or a non-zero decimal number.
bool FieldIsTrue(const MORVstring& value) {
  if (value.IsEmpty()) return false;
  if (value.EqualsCStringNoCase("true") || value.EqualsCStringNoCase("t")) return true;
  return ParseDecimalInt64(reinterpret_cast<const char*>(value.DataPtr())) != 0;
}

// What a check box writes over its field: only a change between "true" and
// "false"; nil for nothing.
const char* CheckBoxWrite(bool value, const MORVstring& field) {
  if (!value && field.EqualsCStringNoCase("true")) return "false";
  if (value && field.EqualsCStringNoCase("false")) return "true";
  return nullptr;
}

}  // namespace

// The field's text in the DataControl's encoding where the engine left it
// undetermined; false when the record set has no such field.
bool DataControlPane::BoundFieldValue(const MORVstring& name, MORVstring* value) {
  *value = MORVstring();
  DatabaseField* field = recordSet_ ? cursorGetFieldByName(recordSet_, name.Record()) : nullptr;
  if (!field) return false;
  MORVstring text = MORVstring::Adopt(cursorFieldStringValueGetter(field));
  RuntimeUnlockObject(&field->header);
  uint32_t code = EncodingCode();
  if (text.Encoding() == kEncodingUndetermined && code != kEncodingUndetermined)
    text = MORVstring::FromBytes(text.DataPtr(), text.ByteLength(), code);
  *value = text;
  return true;
}

MORVstring DataControlPane::BoundContent(RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
  if (IsCheckBox(kindCode)) return MORVstring(kind->Value(control) ? "true" : "false", kEncodingASCII);
  return ConvertStringEncoding(EncodingCode(), kind->Text(control));
}

void DataControlPane::FillBoundControls() {
  if (!recordSet_ || !owner_) return;
  bool editable = !RecordLocked() && Editable();
  BoundSnapshot(owner_).Each([&](RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
    MORVstring value;
    BoundFieldValue(kind->DataField(control), &value);
    if (kindCode != static_cast<int32_t>(BoundKind::Label)) kind->SetEditable(control, editable);
    if (IsCheckBox(kindCode))
      kind->ShowValue(control, FieldIsTrue(value));
    else
      kind->ShowText(control, value);
  });
}

bool DataControlPane::BoundControlsChanged() {
  if (!owner_) return false;
  return BoundSnapshot(owner_).Any([&](RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
    MORVstring value;
    if (!BoundFieldValue(kind->DataField(control), &value)) return false;
    if (IsCheckBox(kindCode)) return CheckBoxWrite(kind->Value(control), value) != nullptr;
    return kind->Text(control).CompareExact(value) != 0;
  });
}

bool DataControlPane::Update() {
  if (!recordSet_ || !Editable() || !BoundControlsChanged()) return false;
  if (listener_ && listener_->Validate(owner_, ValidateAction::Update)) return true;
  cursorEdit(recordSet_);
  BoundSnapshot(owner_).Each([&](RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
    MORVstring name = kind->DataField(control), value;
    if (!BoundFieldValue(name, &value)) return;
    MORVstring written;
    if (IsCheckBox(kindCode)) {
      const char* text = CheckBoxWrite(kind->Value(control), value);
      if (!text) return;
      written = MORVstring(text, kEncodingASCII);
    } else {
      if (kind->Text(control).CompareExact(value) == 0) return;
      written = BoundContent(control, kindCode, kind);
    }
    if (DatabaseField* field = cursorGetFieldByName(recordSet_, name.Record())) {
      cursorFieldStringValueSetter(field, 0, written.Record());
      RuntimeUnlockObject(&field->header);
    }
  });
  cursorUpdate(recordSet_);
  if (DataControlFieldsOf(owner_)->commit) databaseCommit(database_);
  if (listener_) listener_->Update(owner_);
  return true;
}

void DataControlPane::ClearBoundControls() {
  if (!owner_) return;
  BoundSnapshot(owner_).Each([](RuntimeObject* control, int32_t, BoundControlKind* kind) { kind->Clear(control); });
}

void DataControlPane::AddNew() {
  if (!owner_ || (listener_ && listener_->Validate(owner_, ValidateAction::AddNew))) return;
  CloseRecordSet();
  rowCount_ = 0;
  DatabaseRecord* record = NewDatabaseRecord();
  if (record) {
    BoundSnapshot(owner_).Each([&](RuntimeObject* control, int32_t kindCode, BoundControlKind* kind) {
      DatabaseRecordAppendColumn(record, kind->DataField(control).Record(),
                                 BoundContent(control, kindCode, kind).Record(), kDBString);
    });
    databaseInsertRecord(database_, tableName_.Record(), record);
    RuntimeUnlockObject(&record->header);
  }
  if (!listener_ || !listener_->Insert(owner_)) ClearBoundControls();
}

// The last row deleted moves the current row one back, never before the
// first.
void DataControlPane::Delete() {
  if (!recordSet_ || (listener_ && listener_->Validate(owner_, ValidateAction::Delete))) return;
  cursorDeleteRecord(recordSet_);
  if (rowCount_ > 0) --rowCount_;
  if (row_ == rowCount_ && row_ > 0) --row_;
  Reposition(row_);
  if (listener_) listener_->Delete(owner_);
}

void DataControlPane::NewRecord() {
  CloseRecordSet();
  rowCount_ = 0;
  ClearBoundControls();
  canGoBack_ = canGoForward_ = false;
  Invalidate(true);
}
