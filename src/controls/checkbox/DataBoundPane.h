#pragma once
// The check box's pane, which a DataControl fills, binds through this header.
#include "controls/binding/DataReceiverBinding.h"
#include "controls/native/ButtonNative.h"

// A button pane that a DataControl can drive, through the binding record the
// other bindable controls keep. Destroying the pane takes the control off the
// DataControl's list.
class DataBoundPane : public ButtonPane {
 public:
  DataBoundPane(BoundKind kind, SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight)
      : ButtonPane(parent, panelIndex, 0, topLeft, bottomRight), binding_(nullptr, kind) {}

  // Binds the control to the first DataControl of its window named by the
  // data source, ignoring case, and lets it fill the control at once; an
  // empty name, or none found, leaves it unbound.
  void Bind() { binding_.Bind(); }
  void Unbind() { binding_.Unbind(); }

  void SetBoundControl(RuntimeObject* control) { binding_.SetControl(control); }
  void SetDataSourceName(const MORVstring& name) { binding_.SetDataSourceName(name); }
  RuntimeObject* BoundDataControl() const { return binding_.BoundDataControl(); }
  // The DataControl goes away.
  void ForgetDataControl() { binding_.ForgetDataControl(); }

 private:
  DataReceiverBinding binding_;
};
