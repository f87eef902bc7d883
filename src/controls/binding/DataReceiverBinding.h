#pragma once
// Every bound control (edit fields, labels, list boxes, popup menus, combo
// boxes, check boxes) binds to a DataControl through this header: its pane
// keeps one of these records and answers it as Binding().
#include "controls/binding/DataBinding.h"
#include "strings/classic/StringRecord.h"

// The binding of one control to the DataControl named by its DataSource:
// the name, the DataControl found under it (not counted: a DataControl
// tells its bound controls when it goes) and the control bound. Destroying
// the record takes the control off the DataControl's list; while it is on
// one, the list's reference keeps the control.
class DataReceiverBinding {
 public:
  DataReceiverBinding(RuntimeObject* control, BoundKind kind) : control_(control), kind_(kind) {}
  ~DataReceiverBinding() { Unbind(); }
  DataReceiverBinding(const DataReceiverBinding&) = delete;
  DataReceiverBinding& operator=(const DataReceiverBinding&) = delete;

  // A new name, with no DataControl found for it yet: unbinds.
  void SetDataSourceName(const MORVstring& name);
  // What a DataSource given to the control's pane does: the new name, then
  // Bind.
  void BindTo(const MORVstring& name) {
    SetDataSourceName(name);
    Bind();
  }
  // The control, for a record made before it was known; only while unbound.
  void SetControl(RuntimeObject* control) {
    if (!dataControl_) control_ = control;
  }
  // The first DataControl of the control's window of that name, ignoring
  // case, takes the control on its list and fills its bound controls; an
  // empty name, or none found, leaves it unbound. Binding again (a new
  // DataField) keeps one entry.
  void Bind();
  void Unbind();
  // The DataControl goes away.
  void ForgetDataControl() { dataControl_ = nullptr; }

  RuntimeObject* BoundDataControl() const { return dataControl_; }

 private:
  RuntimeObject* control_;
  BoundKind kind_;
  MORVstring dataSource_;
  RuntimeObject* dataControl_ = nullptr;
};
