// The sizes of the kit's scroll bar, slider, progress bar, label, popup menu,
// combo box, list box and list column, from the library's own layouts.
#include <cstdint>

#include "controls/labels/LabelFields.h"
#include "controls/lists/PopupFields.h"
#include "controls/values/ValueControlFields.h"
#include "listbox/object/ListboxFields.h"

namespace qvkit {

constexpr uint32_t kControlBytes = sizeof(RuntimeObject) + sizeof(ControlFields);
extern const uint32_t kScrollerSize = kControlBytes + sizeof(ScrollerFields);
extern const uint32_t kProgressBarSize = kControlBytes + sizeof(ProgressBarFields);
extern const uint32_t kLabelSize = kControlBytes + sizeof(LabelFields);
extern const uint32_t kPopupMenuSize = kControlBytes + sizeof(PopupMenuFields);
extern const uint32_t kListboxSize = kControlBytes + sizeof(ListboxFields);
extern const uint32_t kListColumnSize = sizeof(RuntimeObject) + sizeof(ListColumnFields);

}  // namespace qvkit
