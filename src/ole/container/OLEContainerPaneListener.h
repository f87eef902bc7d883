#pragma once
// What a hosted control's pane reports upward reaches its control or the movie host through this header.
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

// The pane's reports; the defaults ignore them, and refuse windowless
// activation.
class OLEContainerPaneListener {
 public:
  virtual ~OLEContainerPaneListener() = default;
  // The control fired an event; the answer with one reference, or nil.
  virtual Variant EventTriggered(MORVstring name, ArrayObject* parameters) { return nullptr; }
  virtual void ShowObject() {}
  virtual void GotFocus() {}
  virtual void LostFocus() {}
  virtual bool EnableWindowlessMode() { return false; }
};
