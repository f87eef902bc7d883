// The sizes of the kit's scroll bar, slider and progress bar, from the
// library's own layouts.
#include <cstdint>

#include "controls/values/ValueControlFields.h"

namespace qvkit {

constexpr uint32_t kControlBytes = sizeof(RuntimeObject) + sizeof(ControlFields);
extern const uint32_t kScrollerSize = kControlBytes + sizeof(ScrollerFields);
extern const uint32_t kProgressBarSize = kControlBytes + sizeof(ProgressBarFields);

}  // namespace qvkit
