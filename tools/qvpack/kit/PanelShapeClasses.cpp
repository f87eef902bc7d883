// The sizes of the kit's panels, group box, shapes, toolbar and tool items,
// from the library's own layouts.
#include <cstdint>

#include "controls/panels/PanelFields.h"
#include "controls/shapes/ShapeFields.h"
#include "controls/toolbars/ToolbarFields.h"

namespace qvkit {

constexpr uint32_t kControlBytes = sizeof(RuntimeObject) + sizeof(ControlFields);
extern const uint32_t kPagePanelSize = kControlBytes + sizeof(PagePanelFields);
extern const uint32_t kTabPanelSize = kControlBytes + sizeof(TabPanelFields);
extern const uint32_t kGroupBoxSize = kControlBytes + sizeof(GroupBoxFields);
extern const uint32_t kLineSize = kControlBytes + sizeof(LineFields);
extern const uint32_t kOvalSize = kControlBytes + sizeof(OvalFields);
extern const uint32_t kRectangleSize = kControlBytes + sizeof(RectangleFields);
extern const uint32_t kRoundRectangleSize = kControlBytes + sizeof(RoundRectangleFields);
extern const uint32_t kToolbarSize = kControlBytes + sizeof(ToolbarFields);
extern const uint32_t kToolItemSize = sizeof(RuntimeObject) + sizeof(ToolItemFields);

}  // namespace qvkit
