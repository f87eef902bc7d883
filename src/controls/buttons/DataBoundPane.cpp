#include "controls/buttons/DataBoundPane.h"

#include "controls/control/ControlFields.h"
#include "database/binding/DataBinding.h"

DataBoundPane::~DataBoundPane() { Unbind(); }

// A second Bind (the DataField changed) leaves the one entry on the
// DataControl's list.
void DataBoundPane::Bind() {
  Unbind();
  ControlFields* fields = ControlFieldsOf(control_);
  if (dataSource_.IsEmpty() || !fields || !fields->window) return;
  dataControl_ = FindDataControlNamed(fields->window, dataSource_);
  if (!dataControl_) return;
  AddDataReceiver(dataControl_, control_, kind_);
  DataControlFillBoundControls(dataControl_);
}

void DataBoundPane::Unbind() {
  if (!dataControl_) return;
  RemoveDataReceiver(dataControl_, control_, kind_);
  dataControl_ = nullptr;
}
