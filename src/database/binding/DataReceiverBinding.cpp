#include "database/binding/DataReceiverBinding.h"

#include "controls/control/ControlFields.h"

void DataReceiverBinding::SetDataSourceName(const MORVstring& name) {
  dataSource_ = name;
  dataControl_ = nullptr;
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
