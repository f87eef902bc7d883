#pragma once
// Start-up binds the automation classes through this header.
#include "core/objects/ClassRef.h"

// "OLEObject", whose EventTriggered event is bound on first use.
ClassRef* OLEObjectClassRef();
ClassRef* OLEParameterClassRef();
