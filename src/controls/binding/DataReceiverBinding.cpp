#include "controls/binding/DataReceiverBinding.h"

#include "controls/control/ControlFields.h"

// Off the old DataControl's list first: a new name must not leave an entry
// there that nothing takes back.
void DataReceiverBinding::SetDataSourceName(const MORVstring& name) {
  Unbind();
  dataSource_ = name;
}

void DataReceiverBinding::Bind() {
  Unbind();
  ControlFields* fields = ControlFieldsOf(control_);
  if (dataSource_.IsEmpty() || !fields || !fields->window) return;
  dataControl_ = FindDataControlNamed(fields->window, dataSource_);
  if (!dataControl_) return;
  AddDataReceiver(dataControl_, control_, static_cast<int32_t>(kind_));
  DataControlFillBoundControls(dataControl_);
}

void DataReceiverBinding::Unbind() {
  if (!dataControl_) return;
  RemoveDataReceiver(dataControl_, control_, static_cast<int32_t>(kind_));
  dataControl_ = nullptr;
}
