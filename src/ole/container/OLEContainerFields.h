#pragma once
// The OLEContainer control's fields are read and written through this header; compiled code lays them out after the control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

struct OLEContainerFields {
  StringRecord* programID;  // one reference: a ProgID or a braced CLSID
  uint8_t designMode;       // read once, when the pane is made
};
static_assert(offsetof(OLEContainerFields, programID) == 0);
static_assert(offsetof(OLEContainerFields, designMode) == 4);
static_assert(sizeof(OLEContainerFields) == 8);

inline OLEContainerFields* OLEContainerFieldsOf(RuntimeObject* container) {
  return container ? reinterpret_cast<OLEContainerFields*>(ControlFieldsOf(container) + 1) : nullptr;
}
