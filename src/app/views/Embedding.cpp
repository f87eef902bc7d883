/*
 * Places a ContainerControl in a window, on a control or on a page of a panel. The exported
 * entries check for a host, work out parent and position, and end in one shared routine. That
 * routine shifts the bounds, enters the host in the parent's control map, attaches the host's pane
 * and only then the container's own controls. Containers found among those controls pass through
 * the same routine recursively, while the outermost call alone goes on to the open events, the
 * first resize and the bindings.
 */
#include <string>

#include "app/panes/SubPane.h"
#include "app/views/EmbeddedWindowAccessors.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowControls.h"
#include "app/views/WindowObject.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Raise.h"

// ContainerControls live inside other windows through their hosting
// EmbeddedWindowControl, whose pane holds the container's controls.

namespace {

constexpr char kClosedContainer[] = "Cannot embed a closed ContainerControl";
constexpr char kNotEmbeddedYet[] =
    "Cannot embed within a ContainerControl that has not yet been embedded on the Window";

void RaiseUnsupported(const char* message) {
  RaiseExceptionNamed("UnsupportedOperationException", 0, message);
}

// Moves the rectangle without resizing it. MakeRect16 takes top before left and bottom before
// right, hence dy before dx.
void ShiftRect(Rect16* rect, int32_t dx, int32_t dy) {
  *rect = MakeRect16(rect->top + dy, rect->left + dx, rect->bottom + dy, rect->right + dx);
}

// The host joins its parent window's map under "_" and the container's class.
void AddHostToParent(RuntimeObject* container, RuntimeObject* parent, RuntimeObject* host) {
  // A class named SearchBar gives the key "_SearchBar"; a class without a name gives just "_".
  std::string name = std::string("_") + (container->classPtr && container->classPtr->name ? container->classPtr->name : "");
  MORVstring key = MORVstring::FromBytes(name.data(), static_cast<uint32_t>(name.size()), kEncodingUTF8);
  WindowAddControl(parent, key.Record(), host);
}

// The host's parent control: the control named as initial parent, else the
// parent container's own host.
void ChooseHostParent(RuntimeObject* container, RuntimeObject* parent, RuntimeObject* host) {
  ControlFields* hostFields = ControlFieldsOf(host);
  hostFields->window = parent;
  if (StringRecord* name = WindowFieldsOf(container)->initialParentName)
    ControlInitialParentSetter(host, 0, name);
  // Applies only when no name led to a parent. The panel index is copied along, so that the inner
  // host belongs to the same page as the outer one.
  if (!hostFields->parent && IsContainerControl(parent)) {
    RuntimeObject* outerHost = WindowFieldsOf(parent)->hostControl;
    hostFields->parent = outerHost;
    if (outerHost) hostFields->panelIndex = ControlFieldsOf(outerHost)->panelIndex;
  }
}

void AttachHost(RuntimeObject* parent, RuntimeObject* host) {
  ControlFields* fields = ControlFieldsOf(host);
  RuntimeObject* top = TopLevelWindowOf(parent);
  // The window field points at the top-level window only while the pane is attached, and then
  // returns to the direct parent. AttachContainerControls makes the same switch for each control.
  fields->window = top;
  fields->contentPane = OpenPaneOf(top);
  AttachControlPane(host);
  if (!fields->parent) ControlParentSetter(host, 0, nullptr);
  fields->window = parent;
}

// The container's own controls go on the host's pane.
void AttachContainerControls(RuntimeObject* container, RuntimeObject* host) {
  ControlFields* hostFields = ControlFieldsOf(host);
  RuntimeObject* top = TopLevelWindowOf(container);
  // Embedding an inner container adds its host to the very map being walked, so the walk starts
  // again. Controls that have a pane and containers that have a containing window are passed over,
  // which keeps bounds from being shifted twice.
  for (bool restart = true; restart;) {
    restart = false;
    for (RuntimeObject* object : MapObjects(container)) {
      if (IsControl(object) && !ControlPane(object)) {
        ControlFields* fields = ControlFieldsOf(object);
        if (!fields->parent) {
          fields->parent = host;
          fields->panelIndex = hostFields->panelIndex;
        }
        // Turns container coordinates into window coordinates: with the host at left 40, top 30, a
        // control at 10, 5 moves to 50, 35. The host's bounds must therefore be final in left and
        // top by now.
        ShiftRect(&fields->bounds, hostFields->bounds.left, hostFields->bounds.top);
        fields->window = top;
        fields->contentPane = OpenPaneOf(top);
        AttachControlPane(object);
        fields->window = container;
      } else if (IsContainerControl(object) && !WindowFieldsOf(object)->containingWindow) {
        // The inner container's bounds already hold its place and size, so the offset is 0 and -1
        // keeps the size.
        EmbedWithinInternal(object, container, 0, 0, -1, -1, true);
        restart = true;
        break;
      }
    }
  }
}

}  // namespace

void MakeContainerHost(RuntimeObject* container) {
  RuntimeLockObject(container);  // for the host's template-window link
  RuntimeObject* host = ClassRefNewObject(EmbeddedWindowControlClassRef());
  // The container holds the reference to its new host until EmbedWithinInternal hands that role to
  // the parent's map.
  WindowFieldsOf(container)->hostControl = host;
  if (CanvasFields* canvas = CanvasFieldsOf(host)) canvas->templateWindow = container;
}

// A width or height of -1 keeps the container's own size. With nested set, the routine stops after
// the layout.
void EmbedWithinInternal(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top,
                         int32_t width, int32_t height, bool nested) {
  if (!parent) {
    RaiseNilObjectException();
    return;
  }
  WindowFields* fields = WindowFieldsOf(container);
  RuntimeObject* host = fields ? fields->hostControl : nullptr;
  if (!host) return;
  fields->containingWindow = parent;
  ShiftRect(&fields->bounds, left, top);
  // The right edge follows from the shifted left one: left 20 moved by 10 with width 200 gives
  // right 230.
  if (width != -1) fields->bounds.right = Narrow16(fields->bounds.left + width);
  if (height != -1) fields->bounds.bottom = Narrow16(fields->bounds.top + height);
  if (IsContainerControl(parent)) {
    ControlFields* outer = ControlFieldsOf(WindowFieldsOf(parent)->hostControl);
    if (outer) {
      // The given position counts from the parent container's corner, but host bounds count from
      // the window. With the outer host at left 100 and a given left of 20, the host moves by 120.
      left += outer->bounds.left;
      top += outer->bounds.top;
    }
  }
  // AttachHost and AttachContainerControls put their panes on the top-level window's pane, so it
  // must exist before the host joins the parent.
  if (!OpenPaneOf(TopLevelWindowOf(parent))) {
    RaiseUnsupported(kNotEmbeddedYet);
    return;
  }
  ControlFields* hostFields = ControlFieldsOf(host);
  ShiftRect(&hostFields->bounds, left, top);
  AddHostToParent(container, parent, host);
  // Has to precede AttachHost, which sets a nil parent on a host that still has none.
  ChooseHostParent(container, parent, host);
  AttachHost(parent, host);
  RuntimeUnlockObject(host);  // the parent's map keeps it now
  CanvasFields* canvas = CanvasFieldsOf(host);
  // A nonzero windowLevel keeps the menu handlers off the host, so a host that takes no focus gets
  // none. The event fires before the handlers are read, so those it adds are included.
  if (!canvas->acceptFocus) fields->windowLevel = 1;
  FireWindowEvent(container, WindowEvent::AddMenuHandlers, container);
  if (!fields->windowLevel && fields->menuHandlers) {
    for (const StringMapEntry* entry = fields->menuHandlers->First(); entry; entry = entry->nextInOrder)
      ControlAddMenuHandler(host, entry->key.Record(), reinterpret_cast<void*>(entry->value));
  }
  AttachContainerControls(container, host);
  // Done after the controls are attached, when their panes exist; the parent's pane comes first,
  // then the host's own.
  if (SubPane* pane = hostFields->pane) {
    if (SubPane* parentPane = pane->Parent()) parentPane->SetParentVisible(parentPane->VisibleFlag());
    pane->SetParentVisible(pane->VisibleFlag());
  }
  // Left is already shifted: at left 120, a width of -1 and a container 200 wide give right 320.
  hostFields->bounds.right = Narrow16(hostFields->bounds.left + (width == -1 ? fields->bounds.Width() : width));
  hostFields->bounds.bottom = Narrow16(hostFields->bounds.top + (height == -1 ? fields->bounds.Height() : height));
  SubPane* pane = hostFields->pane;
  if (nested) {
    if (pane) pane->SetBoundsAndLayout(hostFields->bounds, false);
    return;
  }
  FireWindowOpenEvents(container);
  if (pane) pane->Activate();
  FireEWindowInitialResizeEvent(container);
  // As a stand-alone window binds its data once its controls stand.
  FireWindowEvent(container, WindowEvent::SetupBindings);
  if (pane && pane->IsVisible()) pane->Invalidate(true);
}

QV_EXPORT void EmbedWithin(RuntimeObject* container, RuntimeObject* parent, int32_t left, int32_t top,
                           int32_t width, int32_t height) {
  WindowFields* fields = WindowFieldsOf(container);
  if (!fields || !fields->hostControl) {
    RaiseUnsupported(kClosedContainer);
    return;
  }
  EmbedWithinInternal(container, parent, left, top, width, height, false);
}

QV_EXPORT void EmbedWithinControl(RuntimeObject* container, RuntimeObject* control, int32_t left,
                                  int32_t top, int32_t width, int32_t height) {
  WindowFields* fields = WindowFieldsOf(container);
  if (!fields || !fields->hostControl) {
    RaiseUnsupported(kClosedContainer);
    return;
  }
  ControlFields* parent = ControlFieldsOf(control);
  if (!parent) {
    RaiseNilObjectException();
    return;
  }
  if (!parent->window) {
    RaiseExceptionNamed("InvalidParentException", 0, nullptr);
    return;
  }
  // The control's name replaces any earlier initial parent, so ChooseHostParent looks for this
  // control as the host's parent.
  StringRelease(fields->initialParentName);
  fields->initialParentName = StringRetain(parent->name);
  left += parent->bounds.left;
  top += parent->bounds.top;
  if (IsContainerControl(parent->window)) {
    if (ControlFields* outer = ControlFieldsOf(WindowFieldsOf(parent->window)->hostControl)) {
      // Control bounds count from the window, and EmbedWithinInternal adds the outer host's corner
      // again. With the outer host at 100, a control at 130 and left 5, 35 is passed on and
      // becomes 135.
      left -= outer->bounds.left;
      top -= outer->bounds.top;
    }
  }
  EmbedWithinInternal(container, parent->window, left, top, width, height, false);
}

QV_EXPORT void EmbedWithinPanel(RuntimeObject* container, RuntimeObject* panel, int32_t page,
                                int32_t left, int32_t top, int32_t width, int32_t height) {
  WindowFields* fields = WindowFieldsOf(container);
  if (!fields || !fields->hostControl) {
    RaiseUnsupported(kClosedContainer);
    return;
  }
  // Pages count from 0 but are stored from 1, so page 0 becomes 1. This must be set before
  // embedding, which copies the index to the container's controls.
  ControlFieldsOf(fields->hostControl)->panelIndex = page + 1;
  EmbedWithinControl(container, panel, left, top, width, height);
}
