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

  DataReceiverBinding& Binding() { return binding_; }

 private:
  DataReceiverBinding binding_;
};
