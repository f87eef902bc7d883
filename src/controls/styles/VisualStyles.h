#pragma once
// Drawing that is themed or classic asks which through this header.
#include <cstdint>

// Whether visual styles draw: the visual-styles library is there and says
// that a theme is active for this application.
bool VisualStylesActive();
// For white-box tests: 0 or 1 answers that from now on, -1 asks the system
// again.
void OverrideVisualStyles(int32_t active);
