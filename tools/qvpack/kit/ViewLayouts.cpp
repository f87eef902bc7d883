// The object sizes of the kit's view classes, from the library's own layouts.
#include <cstdint>

#include "app/mdi/MdiWindowFields.h"
#include "app/menus/MenuItemImp.h"
#include "app/screens/Screens.h"
#include "app/views/WindowFields.h"
#include "controls/control/ControlFields.h"
#include "controls/pushbutton/PushButtonFields.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/RGBSurface.h"
#include "graphics/vector/ShapeFields.h"

namespace qvkit {

constexpr uint32_t kHeader = sizeof(RuntimeObject);
extern const uint32_t kWindowSize = kHeader + sizeof(WindowFields);
extern const uint32_t kControlSize = kHeader + sizeof(ControlFields);
extern const uint32_t kCanvasSize = kControlSize + sizeof(CanvasFields);
extern const uint32_t kPushButtonSize = kControlSize + sizeof(PushButtonFields);
extern const uint32_t kPictureSize = kHeader + sizeof(PictureFields);
extern const uint32_t kGraphicsSize = kHeader + sizeof(GraphicsFields);
extern const uint32_t kRGBSurfaceSize = kHeader + sizeof(RGBSurfaceFields);
extern const uint32_t kGroup2DSize = kHeader + sizeof(Group2DFields);
extern const uint32_t kObject2DSize = kHeader + sizeof(Object2DFields);
extern const uint32_t kRectShapeSize = kHeader + sizeof(RectShapeFields);
extern const uint32_t kRoundRectShapeSize = kHeader + sizeof(RoundRectShapeFields);
extern const uint32_t kOvalShapeSize = kHeader + sizeof(OvalShapeFields);
extern const uint32_t kArcShapeSize = kHeader + sizeof(ArcShapeFields);
extern const uint32_t kPixmapShapeSize = kHeader + sizeof(PixmapShapeFields);
extern const uint32_t kStringShapeSize = kHeader + sizeof(StringShapeFields);
extern const uint32_t kCurveShapeSize = kHeader + sizeof(CurveShapeFields);
extern const uint32_t kScreenSize = kHeader + sizeof(ScreenFields);
extern const uint32_t kMenuItemSize = kHeader + sizeof(MenuItemFields);
extern const uint32_t kMdiWindowSize = kHeader + sizeof(MdiWindowFields);

}  // namespace qvkit
