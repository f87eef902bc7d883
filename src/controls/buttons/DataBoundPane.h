#pragma once
// The check box's pane, which a DataControl fills, binds through this header.
#include "controls/buttons/ButtonNative.h"

// A button pane that a DataControl can drive: it remembers the name of the
// data source, the DataControl found under that name (not counted: the
// DataControl tells its bound controls when it goes) and the control bound.
// Destroying the pane takes the control off the DataControl's list.
class DataBoundPane : public ButtonPane {
 public:
  // `kind`: the control's kind in the DataControl's list of bound controls.
  DataBoundPane(int32_t kind, SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight)
      : ButtonPane(parent, panelIndex, 0, topLeft, bottomRight), kind_(kind) {}
  ~DataBoundPane() override;

  // Binds the control to the first DataControl of its window named by the
  // data source, ignoring case, and lets it fill the control at once; an
  // empty name, or none found, leaves it unbound.
  virtual void Bind();
  virtual void Unbind();

  void SetBoundControl(RuntimeObject* control) { control_ = control; }
  void SetDataSourceName(const MORVstring& name) { dataSource_ = name; }
  RuntimeObject* BoundDataControl() const { return dataControl_; }
  // The DataControl goes away.
  void ForgetDataControl() { dataControl_ = nullptr; }

 private:
  const int32_t kind_;
  MORVstring dataSource_;
  RuntimeObject* dataControl_ = nullptr;
  RuntimeObject* control_ = nullptr;
};
