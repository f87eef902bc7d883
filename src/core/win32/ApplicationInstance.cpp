#include "core/win32/ApplicationInstance.h"

namespace {

HINSTANCE gInstance = nullptr;

}  // namespace

HINSTANCE ApplicationInstance() { return gInstance; }
void SetApplicationInstance(HINSTANCE instance) { gInstance = instance; }
