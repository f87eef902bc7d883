// The kit's control classes as a compiled program declares them: the
// properties that mass-property input and plugins find by name, the drop
// acceptance methods, and the "Morvane.Rect" of Paint areas.
#include "app/dragdrop/droptarget/DropTargetAcceptance.h"
#include "app/views/WindowAccessors.h"
#include "controls/canvas/Canvas.h"
#include "controls/container/ContainerHost.h"
#include "controls/control/Control.h"
#include "controls/control/ControlProperties.h"
#include "KitMembers.h"

namespace qvkit {

namespace {

constexpr uint32_t kPublic = RuntimeClassMember::kPublic;

#define QVKIT_FN(function) reinterpret_cast<void*>(function)

const KitMethod kWindowMethods[] = {
    {"AcceptTextDrop", "%%", QVKIT_FN(formAcceptTextDrop), kPublic},
    {"AcceptPictureDrop", "%%", QVKIT_FN(formAcceptPictureDrop), kPublic},
    {"AcceptMacDataDrop", "%%s", QVKIT_FN(formAcceptMacDataDrop), kPublic},
    {"AcceptFileDrop", "%%s", QVKIT_FN(formAcceptFileDrop), kPublic},
};

const KitProperty kControlProperties[] = {
    {"Visible", "b", QVKIT_FN(ControlVisibleGetter), QVKIT_FN(ControlVisibleSetter)},
    {"Enabled", "b", QVKIT_FN(controlEnabledGetter), QVKIT_FN(controlEnabledSetter)},
    {"Index", "i4", QVKIT_FN(ControlIndexGetter), QVKIT_FN(ControlIndexSetter)},
    {"TabIndex", "i4", QVKIT_FN(ControlTabIndexGetter), QVKIT_FN(ControlTabIndexSetter)},
    {"PanelIndex", "i4", QVKIT_FN(ControlPanelIndexGetter), QVKIT_FN(ControlPanelIndexSetter)},
    {"Window", "o<Window>", QVKIT_FN(controlWindowGetter), nullptr},
};

const KitMethod kRectControlMethods[] = {
    {"AcceptTextDrop", "%%", QVKIT_FN(controlAcceptTextDrop), kPublic},
    {"AcceptPictureDrop", "%%", QVKIT_FN(controlAcceptPictureDrop), kPublic},
    {"AcceptMacDataDrop", "%%s", QVKIT_FN(controlAcceptMacDataDrop), kPublic},
    {"AcceptFileDrop", "%%s", QVKIT_FN(controlAcceptFileDrop), kPublic},
};
const KitProperty kRectControlProperties[] = {
    {"HelpTag", "s", QVKIT_FN(RectControlHelpTagGetter), QVKIT_FN(controlHelpTagSetter)},
    {"LockLeft", "b", QVKIT_FN(controlLockLeftGetter), QVKIT_FN(controlLockLeftSetter)},
    {"LockRight", "b", QVKIT_FN(controlLockRightGetter), QVKIT_FN(controlLockRightSetter)},
    {"TabStop", "b", QVKIT_FN(RectControlTabStopGetter), QVKIT_FN(ControlTabStopSetter)},
};

const KitProperty kCanvasProperties[] = {
    {"AcceptFocus", "b", QVKIT_FN(CanvasAcceptFocusGetter), QVKIT_FN(CanvasAcceptFocusSetter)},
    {"AcceptTabs", "b", QVKIT_FN(CanvasAcceptTabsGetter), QVKIT_FN(CanvasAcceptTabsSetter)},
    {"DoubleBuffer", "b", QVKIT_FN(CanvasDoubleBufferGetter), QVKIT_FN(CanvasDoubleBufferSetter)},
    {"Transparent", "b", QVKIT_FN(CanvasTransparentGetter), QVKIT_FN(CanvasTransparentSetter)},
    {"EraseBackground", "b", QVKIT_FN(CanvasEraseBackgroundGetter), QVKIT_FN(CanvasEraseBackgroundSetter)},
    {"Backdrop", "o<Picture>", QVKIT_FN(CanvasBackdropGetter), QVKIT_FN(canvasBackdropSetter)},
};

// A Paint area: left, top, width and height after the header.
struct RectFields {
  int32_t left, top, width, height;
};

RectFields* RectOf(RuntimeObject* rect) { return reinterpret_cast<RectFields*>(rect + 1); }

void RectConstructor(RuntimeObject* rect, int32_t left, int32_t top, int32_t width, int32_t height) {
  *RectOf(rect) = RectFields{left, top, width, height};
}
int32_t RectLeft(RuntimeObject* rect) { return RectOf(rect)->left; }
int32_t RectTop(RuntimeObject* rect) { return RectOf(rect)->top; }
int32_t RectWidth(RuntimeObject* rect) { return RectOf(rect)->width; }
int32_t RectHeight(RuntimeObject* rect) { return RectOf(rect)->height; }

const KitMethod kRectMethods[] = {{"Constructor", "%%i4i4i4i4", QVKIT_FN(RectConstructor), kPublic}};
const KitProperty kRectProperties[] = {
    {"Left", "i4", QVKIT_FN(RectLeft), nullptr},
    {"Top", "i4", QVKIT_FN(RectTop), nullptr},
    {"Width", "i4", QVKIT_FN(RectWidth), nullptr},
    {"Height", "i4", QVKIT_FN(RectHeight), nullptr},
};

#undef QVKIT_FN

template <typename T, uint32_t N>
constexpr uint32_t CountOf(const T (&)[N]) {
  return N;
}

}  // namespace

extern const uint32_t kRectSize = sizeof(RuntimeObject) + sizeof(RectFields);
extern const MemberTable kWindowMembers = {kWindowMethods, CountOf(kWindowMethods), nullptr, 0};
extern const MemberTable kControlMembers = {nullptr, 0, kControlProperties, CountOf(kControlProperties)};
extern const MemberTable kRectControlMembers = {kRectControlMethods, CountOf(kRectControlMethods),
                                                kRectControlProperties, CountOf(kRectControlProperties)};
extern const MemberTable kCanvasMembers = {nullptr, 0, kCanvasProperties, CountOf(kCanvasProperties)};
extern const MemberTable kRectMembers = {kRectMethods, CountOf(kRectMethods), kRectProperties,
                                         CountOf(kRectProperties)};

}  // namespace qvkit
