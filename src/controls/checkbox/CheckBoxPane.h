#pragma once
// Check boxes are made and driven through this header.
#include <cstdint>

#include "controls/checkbox/CheckBoxNative.h"
#include "controls/checkbox/DataBoundPane.h"

// The wrapper pane of a check box, bound to a DataControl by name.
class CheckBoxPane : public DataBoundPane {
 public:
  CheckBoxPane(ControlListener* listener, SubPane* parent, const TextStyle& style, int32_t panelIndex,
               const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight);

  // Each sets the box and then fires the listener's Action.
  virtual void SetState(int32_t state);
  // 0, 1 or 2; 0 without a native.
  virtual int32_t GetState();
  virtual void SetValue(bool value);
  // The box's raw check state; 0 without a native.
  virtual int32_t GetValue();

 private:
  LRESULT SendToBox(UINT message, WPARAM wParam);
  void FireAction();

  ControlListener* listener_;
};
