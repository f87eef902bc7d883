/*
 * Turns what happens to a canvas's pane (mouse, focus, activation, resizing and painting) into
 * calls of the canvas's event handlers, and exports the functions that create the pane and read or
 * write the canvas's fields. A canvas that hosts an embedded window passes activation, moves and
 * resizes to its template window and takes its background colour from there. Paint builds the
 * picture in layers, background, backdrop, then handler, in an off-screen buffer when the canvas
 * is opaque and otherwise without one; PaintInto serves foreign ports and leaves the buffer alone.
 * Handlers can change or close the canvas while they run, so locks, use counts and the order of
 * steps around each call matter.
 */
#include "controls/canvas/Canvas.h"

#include <new>
#include <vector>

#include "app/loop/Focus.h"
#include "app/panes/SavedClip.h"
#include "app/standard/DoubleClickTracker.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/canvas/RectList.h"
#include "controls/control/Control.h"
#include "controls/control/StoreAndHand.h"
#include "core/events/Events.h"
#include "core/exceptions/Assert.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

// CanvasEvent indexes this table, so the rows keep its order: "MouseDown" is row 3 because
// CanvasEvent::MouseDown is 3. The assertion below compares only the counts; two swapped rows
// would compile and reach the wrong handlers.
EventNameBinding gCanvasEvents[] = {
    {"Paint", 0},    {"GotFocus", 0},        {"LostFocus", 0},   {"MouseDown", 0},
    {"MouseDrag", 0}, {"MouseUp", 0},        {"EnableMenuItems", 0}, {"DoubleClick", 0},
    {"Activate", 0}, {"Deactivate", 0},
};
static_assert(sizeof gCanvasEvents / sizeof gCanvasEvents[0] == static_cast<size_t>(CanvasEvent::Count));
ClassRef gCanvasClass;

// A width or height of the scrolled area that stands for the canvas's own.
constexpr int32_t kWholeExtent = -10000;

// True from a press that came through child dispatch, whose tracker code
// keeps it from pairing with a direct one.
bool gDispatching = false;

// A margin around a canvas that an invalidation covers.
constexpr int32_t kInvalidateMargin = 3;

// Exchanges the lowest and third bytes, keeps the second and drops the top one: 0x80112233 becomes
// 0x00332211. A COLORREF has red in its lowest byte.
uint32_t SwapToColorRef(uint32_t color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

}  // namespace

ClassRef* CanvasClassRef() { return BindFrameworkClassRef(&gCanvasClass, "Canvas", gCanvasEvents); }

// CanvasClassRef is called for its effect on the table, not its result, so that the row is bound
// before it is looked up. The event must be below Count, as the index is not checked.
void* CanvasEventHandler(RuntimeObject* canvas, CanvasEvent event) {
  CanvasClassRef();
  return HandlerOfBinding(canvas, gCanvasEvents[static_cast<int32_t>(event)]);
}

// The control fields are read without a null check, so the canvas must have them; CanvasCreatePane
// tests this first.
CanvasPane::CanvasPane(RuntimeObject* canvas, SubPane* parent, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, true, ControlFieldsOf(canvas)->panelIndex, MORVstring(), kCanvasPaneClass,
              0, 0, ControlFieldsOf(canvas)->visible != 0, topLeft, bottomRight),
      canvas_(canvas) {
  // The qualified call goes past CanvasPane's own override, which would also invalidate a pane
  // still under construction.
  SubPane::SetTransparent(CanvasFieldsOf(canvas)->transparent != 0);
  tracker_.x = tracker_.y = -1;
  // The system's double-click distances are read once, so a pane keeps the limits that held when
  // it was made.
  tracker_.maxDx = GetSystemMetrics(SM_CXDOUBLECLK);
  tracker_.maxDy = GetSystemMetrics(SM_CYDOUBLECLK);
}

// SetRunControl(nullptr) has to detach the canvas before the pane is deleted. The pane's one use
// of the buffer ends here.
CanvasPane::~CanvasPane() {
  QV_CHECK_TEXT(!canvas_, "!mCanvas");
  if (buffer_) buffer_->DropUse();
}

bool CanvasPane::IsHost() const { return canvas_ && IsEmbeddedWindowControl(canvas_); }

// Null for an ordinary canvas, and callers use that as their test for a host. A host whose
// template window is not set therefore takes the ordinary branch in them.
RuntimeObject* CanvasPane::TemplateWindow() const {
  return IsHost() ? CanvasFieldsOf(canvas_)->templateWindow : nullptr;
}

// DoubleBuffer wins over Transparent: with both set the canvas is opaque. A detached pane fails
// the check, so callers that may run detached test canvas_ first.
bool CanvasPane::IsOpaque() {
  if (!QV_CHECK_TEXT(canvas_, "mCanvas")) return false;
  CanvasFields* fields = CanvasFieldsOf(canvas_);
  return fields->doubleBuffer || !fields->transparent;
}

// Null detaches the canvas, after which the event methods find canvas_ empty and call no handler.
// Otherwise the control must be the one given to the constructor; a pane does not change canvases.
void CanvasPane::SetRunControl(RuntimeObject* control) {
  SubPane::SetRunControl(control);
  if (!control) {
    canvas_ = nullptr;
    return;
  }
  QV_CHECK_TEXT(canvas_ == control, "mCanvas == newControl");
}

// Handlers receive points relative to the canvas's top-left.
void CanvasPane::FireLocal(CanvasEvent event, int32_t x, int32_t y) {
  if (!canvas_ || !LockChain()) return;
  // With the canvas at left 20 and top 10, the point (25, 40) reaches the handler as (5, 30).
  CallHandler(CanvasEventHandler(canvas_, event), canvas_, x - Left(), y - Top());
  UnlockChain();
}

bool CanvasPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled() || !canvas_) return false;
  // Updated before any handler runs, so a press counts towards a double-click even when the canvas
  // has no MouseDown handler. The second press of a pair fires MouseDown first and DoubleClick
  // after it.
  UpdateDoubleClickTracker(&tracker_, x, y, gDispatching ? 1 : 0);
  bool captured = false;
  if (void* handler = CanvasEventHandler(canvas_, CanvasEvent::MouseDown)) {
    if (!LockChain()) return true;
    captured = AskHandler(handler, canvas_, x - Left(), y - Top());
    // A true result ends the method at once: the mouse is not captured and no DoubleClick follows.
    // The press counts as taken.
    if (UnlockChain()) return true;
    // Only a handler that answered true gets the capture, which directs the rest of the drag to
    // this pane.
    if (captured) SetMouseCapturePane(this);
  }
  void* doubleClick = tracker_.isDouble ? CanvasEventHandler(canvas_, CanvasEvent::DoubleClick) : nullptr;
  if (!doubleClick) return captured;
  LockChain();
  CallHandler(doubleClick, canvas_, x - Left(), y - Top());
  return UnlockChain() || captured;
}

// SubPane's dispatch has the first chance, and the canvas handles the press itself only when that
// leaves it untaken. The flag gives the tracker code 1 here and 0 for a direct press.
bool CanvasPane::DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (SubPane::DispatchMouseDown(x, y, modifiers)) return true;
  gDispatching = true;
  bool taken = MouseDown(x, y, modifiers);
  gDispatching = false;
  return taken;
}

// A host's interest is its template window's.
bool CanvasPane::WantsMouseEnterExit() {
  if (RuntimeObject* window = TemplateWindow())
    return WindowEventHandler(window, WindowEvent::MouseEnter) || WindowEventHandler(window, WindowEvent::MouseExit);
  return SubPane::WantsMouseEnterExit();
}

bool CanvasPane::WantsMouseMove() {
  if (RuntimeObject* window = TemplateWindow()) return WindowEventHandler(window, WindowEvent::MouseMove) != nullptr;
  return canvas_ && RectControlEventHandler(canvas_, RectControlEvent::MouseMove) != nullptr;
}

void CanvasPane::MouseDrag(int32_t x, int32_t y) { FireLocal(CanvasEvent::MouseDrag, x, y); }
void CanvasPane::MouseUp(int32_t x, int32_t y) { FireLocal(CanvasEvent::MouseUp, x, y); }

// On false *colorRef is left untouched, so a default that the caller put there stands.
bool CanvasPane::GetBackgroundColor(uint32_t* colorRef) {
  WindowFields* window = WindowFieldsOf(TemplateWindow());
  if (!window || !window->hasBackColor) return false;
  *colorRef = SwapToColorRef(window->backColor);
  return true;
}

// Serves GotFocus, LostFocus and EnableMenuItems, none of which a host receives. The handler is
// looked up before the chain is locked, so a canvas without one takes no lock.
void CanvasPane::FireFocusEvent(CanvasEvent event) {
  if (!canvas_ || IsHost()) return;
  void* handler = CanvasEventHandler(canvas_, event);
  if (!handler || !LockChain()) return;
  CallHandler(handler, canvas_);
  UnlockChain();
}

void CanvasPane::GotFocus() {
  ::SetFocus(Window());
  // Fired after ::SetFocus, so a handler that moves the focus elsewhere has the last word.
  FireFocusEvent(CanvasEvent::GotFocus);
}

void CanvasPane::LostFocus() { FireFocusEvent(CanvasEvent::LostFocus); }

// The flag is read at each question, which is why its setter need not tell the pane.
bool CanvasPane::AcceptsFocus() {
  return canvas_ && CanvasFieldsOf(canvas_)->acceptFocus && IsEnabled() && IsVisible();
}

bool CanvasPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  // False leaves the tab unhandled for the caller. All other keys, and tabs with acceptTabs set,
  // go on to SubPane.
  if (character == '\t' && canvas_ && !CanvasFieldsOf(canvas_)->acceptTabs) return false;
  return SubPane::KeyDown(character, key, modifiers);
}

// SubPane's part runs even for a hidden or detached canvas; only the event is held back.
void CanvasPane::Activate() {
  SubPane::Activate();
  if (!IsVisible() || !canvas_) return;
  if (RuntimeObject* window = TemplateWindow())
    FireWindowEvent(window, WindowEvent::Activate);
  else
    CallHandler(CanvasEventHandler(canvas_, CanvasEvent::Activate), canvas_);
}

// The event comes before SubPane's part, the reverse of Activate, so both handlers run between the
// two SubPane calls.
void CanvasPane::Deactivate() {
  if (IsVisible() && canvas_) {
    if (RuntimeObject* window = TemplateWindow())
      FireWindowEvent(window, WindowEvent::Deactivate);
    else
      CallHandler(CanvasEventHandler(canvas_, CanvasEvent::Deactivate), canvas_);
  }
  SubPane::Deactivate();
}

// The canvas's handler runs before the parent's turn, and the parent is asked even when the canvas
// is a host and fires nothing.
void CanvasPane::EnableMenuItems() {
  FireFocusEvent(CanvasEvent::EnableMenuItems);
  if (SubPane* parent = Parent()) parent->EnableMenuItems();
}

// The canvas handles no menu item itself; without a parent the item stays unhandled.
bool CanvasPane::MenuItemAction(RuntimeObject* item) {
  SubPane* parent = Parent();
  return parent && parent->MenuItemAction(item);
}

// What lies behind a transparent canvas is painted first.
void CanvasPane::InvalidateRect(const Rect16* rect, bool erase) {
  // canvas_ is tested before IsOpaque, whose check would fail on a detached pane. Such a pane is
  // treated like a transparent one.
  if (erase && (!canvas_ || !IsOpaque()) && IsVisible()) {
    if (WindowPane* root = RootWindowPane(this)) {
      Rect16 area = rect ? *rect : Bounds();
      // The root window's client area begins with the band, which pane coordinates leave out: with
      // a band of 30, a top of 10 becomes 40.
      RECT native = {area.left, area.top + root->BandHeight(), area.right, area.bottom + root->BandHeight()};
      ::InvalidateRect(root->Window(), &native, TRUE);
      // Paints the root now rather than at the next idle moment, so that the background is fresh
      // before the canvas itself is invalidated below.
      UpdateWindow(root->Window());
    }
  }
  SubPane::InvalidateRect(rect, erase);
}

// A canvas of 100 by 50 gives 106 by 56. The test for an empty result comes after growing, so a
// width of -4 still yields 2, while -7 gives the empty rectangle.
bool CanvasPane::GetInvalidateRect(Rect16* rect) {
  const Rect16& b = Bounds();
  Rect16 grown = MakeRect16(b.top - kInvalidateMargin, b.left - kInvalidateMargin,
                            b.bottom + kInvalidateMargin, b.right + kInvalidateMargin);
  *rect = grown.Width() < 0 || grown.Height() < 0 ? Rect16{} : grown;
  return true;
}

// The caller's repaint argument is ignored; EraseBackground decides instead.
void CanvasPane::SetBounds(const Rect16& rect, bool) {
  // A copy, because the old corner is still needed for the Moved test after SubPane::SetBounds has
  // run.
  Rect16 old = Bounds();
  bool erase = canvas_ && CanvasFieldsOf(canvas_)->eraseBackground;
  SubPane::SetBounds(rect, erase);
  // Without erasing, the whole window is still marked for painting, but its old pixels stay until
  // Paint covers them, which avoids a flash.
  if (!erase && IsVisible()) ::InvalidateRect(Window(), nullptr, FALSE);
  if (WindowFields* window = WindowFieldsOf(TemplateWindow())) {
    // The template window keeps its own top-left and only its far edges follow the pane: a top of
    // 5 and a height of 200 give a bottom of 205.
    window->bounds.bottom = Narrow16(window->bounds.top + Height());
    window->bounds.right = Narrow16(window->bounds.left + Width());
    // A change of size alone does not count as a move.
    if (old.left != rect.left || old.top != rect.top) FireWindowEvent(TemplateWindow(), WindowEvent::Moved);
  }
}

void CanvasPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  RuntimeObject* templateWindow = TemplateWindow();
  // A live move with the size unchanged needs no new layout and fires no Resizing. The same move
  // with live false takes the other branch and ends in Resized.
  if (templateWindow && live && rect.Width() == Width() && rect.Height() == Height()) {
    SetBounds(rect, true);
  } else {
    // An ordinary canvas is laid out as not live, whatever the caller passed.
    SubPane::SetBoundsAndLayout(rect, templateWindow ? live : false);
    if (WindowFields* window = WindowFieldsOf(templateWindow)) {
      window->bounds.bottom = Narrow16(window->bounds.top + Height());
      window->bounds.right = Narrow16(window->bounds.left + Width());
      FireWindowEvent(templateWindow, live ? WindowEvent::Resizing : WindowEvent::Resized);
    }
  }
  if (!IsVisible() || !canvas_ || !CanvasFieldsOf(canvas_)->eraseBackground) return;
  // For a host only the template window's Paint handler counts; for an ordinary canvas a backdrop
  // is enough. With nothing to paint, the extra erase is skipped.
  bool paints = templateWindow ? WindowEventHandler(templateWindow, WindowEvent::Paint) != nullptr
                               : CanvasEventHandler(canvas_, CanvasEvent::Paint) || CanvasFieldsOf(canvas_)->backdrop;
  if (paints) Invalidate(true);
}

void CanvasPane::SetTransparent(bool transparent) {
  SubPane::SetTransparent(transparent);
  Invalidate(true);
}

// A new buffer when the size changed and no paint is drawing into it,
// filled with the window's background; false when there is no buffer.
bool CanvasPane::PrepareBuffer() {
  int32_t width = 0, height = 0;
  if (buffer_) buffer_->GetSize(&width, &height);
  // A non-zero bufferUsers_ means that a Paint handler further up the stack is drawing into this
  // buffer. A nested paint then keeps it even at the wrong size, and a later paint replaces it.
  if ((!buffer_ || width != Width() || height != Height()) && bufferUsers_ == 0) {
    if (buffer_) buffer_->DropUse();
    buffer_ = Width() > 0 && Height() > 0 ? NewDrawableBitmap(32, Width(), Height()) : nullptr;
  }
  if (!buffer_) return false;
  // The system's face colour stands in when there is no root pane or the root sets no colour.
  uint32_t erase = GetSysColor(COLOR_BTNFACE);
  if (WindowPane* root = RootWindowPane(this)) root->GetBackgroundColor(&erase);
  // A buffer that is kept is filled again too, so nothing of the previous paint shows through.
  if (GraphicsPort* port = buffer_->NewGraphicsPort()) {
    port->SetForeColor(erase);
    port->FillRect(MakeRect16(0, 0, Height(), Width()));
    port->Release();
  }
  return true;
}

// Needs a buffer when the canvas is opaque; Paint calls it only after PrepareBuffer has returned
// true. The buffer is filled from (0, 0), the port at the canvas's place.
void CanvasPane::FillHostBackground(GraphicsPort* port) {
  WindowFields* window = WindowFieldsOf(TemplateWindow());
  if (!window || !window->hasBackColor) return;
  PortColor color = PortColorFromRGBA(window->backColor);
  if (IsOpaque()) {
    if (GraphicsPort* bufferPort = buffer_->NewGraphicsPort()) {
      bufferPort->SetForeColor(color);
      bufferPort->FillRect(MakeRect16(0, 0, Height(), Width()));
      bufferPort->Release();
    }
    return;
  }
  // The port is the caller's, so its colour is put back after the fill. The buffer's port is made
  // and released here and needs no such care.
  PortColor previous = port->ForeColor();
  port->SetForeColor(color);
  port->FillRect(Bounds());
  port->SetForeColor(previous);
}

void CanvasPane::DrawBackdrop(GraphicsPort* port) {
  PictureFields* picture = PictureFieldsOf(CanvasFieldsOf(canvas_)->backdrop);
  if (!picture || !picture->image) return;
  int32_t width, height;
  picture->image->GetSize(&width, &height);
  bool transparent = picture->transparent != 0;
  // The port uses the pane's coordinates, hence Left() and Top(); in the buffer the canvas's
  // corner is (0, 0).
  if (!IsOpaque()) {
    port->DrawPictureAt(Left(), Top(), picture->image, 0, 0, width, height, transparent);
    return;
  }
  if (GraphicsPort* bufferPort = buffer_->NewGraphicsPort()) {
    bufferPort->DrawPictureAt(0, 0, picture->image, 0, 0, width, height, transparent);
    bufferPort->Release();
  }
}

void CanvasPane::CallPaintHandler(void* handler, GraphicsPort* port, const Rect16* rects, int32_t count) {
  // Asked once and kept, because the handler may switch DoubleBuffer or Transparent. A second
  // answer could differ and leave bufferUsers_ raised or lowered without its partner.
  bool opaque = IsOpaque();
  RuntimeObject* graphics = NewGraphicsObject(opaque ? buffer_->NewGraphicsPort() : NewGraphicsPort());
  // An opaque canvas is redrawn whole, so its handler receives no areas; a transparent one
  // receives the rectangles to be painted.
  RuntimeObject* areas = RectListToArray(rects, opaque ? 0 : count);
  // Keeps PrepareBuffer and Paint from dropping the buffer if the handler causes another paint of
  // this canvas.
  if (opaque) ++bufferUsers_;
  CallHandler(handler, canvas_, graphics, areas);
  RuntimeUnlockObject(areas);
  if (opaque) --bufferUsers_;
  // A handler that closed the window has the rest of the paint undone.
  if (!Closing()) {
    // The handler drew into the buffer, which now goes to the screen in one copy. A transparent
    // canvas was drawn through a port of its own, so drawing on the caller's port is begun again.
    if (opaque)
      port->DrawPictureAt(Left(), Top(), buffer_, 0, 0, Width(), Height(), false);
    else
      port->BeginDrawing();
  }
  RuntimeUnlockObject(graphics);
}

void CanvasPane::Paint(GraphicsPort* port, const Rect16* rects, int32_t count) {
  if (!canvas_ || !IsVisible() || Width() <= 0 || Height() <= 0) return;
  port->BeginDrawing();
  bool opaque = IsOpaque();
  if (opaque) {
    if (!PrepareBuffer()) return;
  } else if (buffer_ && bufferUsers_ == 0) {
    // A canvas that has become transparent gives its buffer up, unless a handler is still drawing
    // into it; a later paint does so then.
    buffer_->DropUse();
    buffer_ = nullptr;
  }
  FillHostBackground(port);
  DrawBackdrop(port);
  if (void* handler = CanvasEventHandler(canvas_, CanvasEvent::Paint)) {
    CallPaintHandler(handler, port, rects, count);
  } else if (opaque && CanvasFieldsOf(canvas_)->backdrop) {
    // CallPaintHandler copies the buffer itself, so this copy serves a backdrop without a Paint
    // handler.
    port->DrawPictureAt(Left(), Top(), buffer_, 0, 0, Width(), Height(), false);
  }
}

// Into a foreign port (DrawInto, printing): the backdrop at the canvas's
// place, then the Paint handler drawing in canvas coordinates inside the
// canvas's bounds, then the panes on it.
void CanvasPane::PaintInto(GraphicsPort* port) {
  if (!IsVisible() || !canvas_) return;
  PictureFields* picture = PictureFieldsOf(CanvasFieldsOf(canvas_)->backdrop);
  if (picture && picture->image) {
    int32_t width, height;
    picture->image->GetSize(&width, &height);
    // Cut to the canvas, since the clip is set only for the handler: a picture 300 wide on a
    // canvas 200 wide is drawn 200 wide, and one 150 wide stays at 150.
    port->DrawPictureAt(Left(), Top(), picture->image, 0, 0, width < Width() ? width : Width(),
                        height < Height() ? height : Height(), picture->transparent != 0);
  }
  if (void* handler = CanvasEventHandler(canvas_, CanvasEvent::Paint)) PaintHandlerInto(handler, port);
  PaintChildrenInto(port);
}

void CanvasPane::PaintHandlerInto(void* handler, GraphicsPort* port) {
  SavedClip saved(port);
  port->ClipToRect(Bounds());
  // Kept for the end, because the foreign port goes on being used, next by PaintChildrenInto.
  int32_t originX = port->OriginX(), originY = port->OriginY();
  // With the canvas at left 20 and top 10 the origin is (-20, -10), so the handler's (5, 5) lands
  // on (25, 15).
  port->SetOrigin(-Left(), -Top());
  port->AlignPattern();
  port->Lock();  // the Graphics gives back a reference it does not own
  RuntimeObject* graphics = NewGraphicsObject(port);
  RuntimeObject* areas = RectListToArray(nullptr, 0);
  CallHandler(handler, canvas_, graphics, areas);
  port->SetOrigin(originX, originY);
  port->AlignPattern();
  RuntimeUnlockObject(areas);
  RuntimeUnlockObject(graphics);
}

QV_EXPORT void CanvasCreatePane(RuntimeObject* canvas) {
  ControlFields* fields = ControlFieldsOf(canvas);
  if (!fields) return;
  Rect16 bounds = fields->bounds;
  // A size requested before the pane existed replaces the stored one: left 10 with a pending width
  // of 300 gives right 310. It is written back so that the control and its pane start with equal
  // bounds.
  if (WindowFields* templateWindow = WindowFieldsOf(IsEmbeddedWindowControl(canvas) ? CanvasFieldsOf(canvas)->templateWindow : nullptr)) {
    if (templateWindow->pendingWidthSet) bounds.right = Narrow16(bounds.left + templateWindow->pendingWidth);
    if (templateWindow->pendingHeightSet) bounds.bottom = Narrow16(bounds.top + templateWindow->pendingHeight);
    fields->bounds = bounds;
  }
  SubPane* parent = ParentPaneOf(canvas);
  auto* pane = new (std::nothrow) CanvasPane(canvas, parent, PackPoint(bounds.top, bounds.left), PackPoint(bounds.bottom, bounds.right));
  // Stored before SetParent, so code reached from there already finds the canvas's pane. A failed
  // allocation stores null.
  fields->pane = pane;
  if (pane && parent) pane->SetParent(parent);
}

QV_EXPORT void RuntimeCanvasInitializer(RuntimeObject* canvas) {
  // A new canvas is transparent, and so paints without a buffer until DoubleBuffer is set or
  // Transparent is cleared.
  if (CanvasFields* fields = CanvasFieldsOf(canvas)) fields->transparent = 1;
}

QV_EXPORT void RuntimeCanvasDestructor(RuntimeObject* canvas) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  if (!fields) return;
  for (RuntimeObject** owned : {&fields->graphics, &fields->backdrop}) {
    // The field is emptied before the reference is given up, so code run by the release cannot
    // reach the object through the canvas.
    RuntimeObject* object = *owned;
    *owned = nullptr;
    RuntimeUnlockObject(object);
  }
}

QV_EXPORT RuntimeObject* CanvasBackdropGetter(RuntimeObject* canvas) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  RuntimeObject* backdrop = fields ? fields->backdrop : nullptr;
  // This reference is for the caller, who has to unlock it; the field keeps its own.
  RuntimeLockObject(backdrop);
  return backdrop;
}

QV_EXPORT void canvasBackdropSetter(RuntimeObject* canvas, int32_t, RuntimeObject* picture) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  if (!fields) return;
  // The new picture is locked before the old one is unlocked. Setting the same picture again would
  // otherwise risk freeing it in between.
  RuntimeLockObject(picture);
  RuntimeUnlockObject(fields->backdrop);
  fields->backdrop = picture;
  if (SubPane* pane = ControlFieldsOf(canvas)->pane) pane->Invalidate(true);
}

QV_EXPORT RuntimeObject* canvasGraphicsGetter(RuntimeObject* canvas) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  SubPane* pane = ControlFieldsOf(canvas) ? ControlFieldsOf(canvas)->pane : nullptr;
  if (!fields || !pane) return nullptr;
  // Made at the first call that finds a pane, then kept in the field until RuntimeCanvasDestructor
  // releases it. The caller receives a further reference.
  if (!fields->graphics) fields->graphics = NewGraphicsObject(pane->NewGraphicsPort());
  // Clipped again on every call, to where the canvas lies now.
  if (GraphicsFields* graphics = GraphicsFieldsOf(fields->graphics))
    if (graphics->port) graphics->port->ClipToRect(pane->Bounds());
  RuntimeLockObject(fields->graphics);
  return fields->graphics;
}

QV_EXPORT uint8_t CanvasTransparentGetter(RuntimeObject* canvas) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  return fields ? fields->transparent : 0;
}

QV_EXPORT void CanvasTransparentSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  // Any non-zero value is stored as 1. The pane's SetTransparent then invalidates the canvas.
  StoreAndHand<CanvasFieldsOf, ControlPane>(canvas, &CanvasFields::transparent, value ? 1 : 0,
                                            [](SubPane* pane, auto stored) { pane->SetTransparent(stored != 0); });
}

namespace {

// The flags that the pane reads whenever it needs them.
template <uint8_t CanvasFields::*Flag>
uint8_t CanvasFlag(RuntimeObject* canvas) {
  CanvasFields* fields = CanvasFieldsOf(canvas);
  return fields ? fields->*Flag : 0;
}

// The field is a template argument, so one body serves all the flags. It stores exactly 0 or 1 and
// ignores a canvas without fields.
template <uint8_t CanvasFields::*Flag>
void StoreCanvasFlag(RuntimeObject* canvas, uint8_t value) {
  if (CanvasFields* fields = CanvasFieldsOf(canvas)) fields->*Flag = value ? 1 : 0;
}

}  // namespace

QV_EXPORT uint8_t CanvasDoubleBufferGetter(RuntimeObject* canvas) { return CanvasFlag<&CanvasFields::doubleBuffer>(canvas); }
// Nothing is repainted here; IsOpaque sees the new flag when the next paint asks.
QV_EXPORT void CanvasDoubleBufferSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  StoreCanvasFlag<&CanvasFields::doubleBuffer>(canvas, value);
}
QV_EXPORT uint8_t CanvasAcceptFocusGetter(RuntimeObject* canvas) { return CanvasFlag<&CanvasFields::acceptFocus>(canvas); }
QV_EXPORT void CanvasAcceptFocusSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  StoreCanvasFlag<&CanvasFields::acceptFocus>(canvas, value);
}
QV_EXPORT uint8_t CanvasAcceptTabsGetter(RuntimeObject* canvas) { return CanvasFlag<&CanvasFields::acceptTabs>(canvas); }
QV_EXPORT void CanvasAcceptTabsSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  StoreCanvasFlag<&CanvasFields::acceptTabs>(canvas, value);
}
QV_EXPORT uint8_t CanvasEraseBackgroundGetter(RuntimeObject* canvas) {
  return CanvasFlag<&CanvasFields::eraseBackground>(canvas);
}
// Takes effect at the next change of bounds, where SetBounds and SetBoundsAndLayout read it.
QV_EXPORT void CanvasEraseBackgroundSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  StoreCanvasFlag<&CanvasFields::eraseBackground>(canvas, value);
}
QV_EXPORT uint8_t CanvasUseFocusRingGetter(RuntimeObject* canvas) { return CanvasFlag<&CanvasFields::useFocusRing>(canvas); }
// The pane is told, though it draws no ring.
QV_EXPORT void CanvasUseFocusRingSetter(RuntimeObject* canvas, int32_t, uint8_t value) {
  StoreCanvasFlag<&CanvasFields::useFocusRing>(canvas, value);
  // The cast relies on a canvas's pane being the CanvasPane that CanvasCreatePane made.
  if (auto* pane = static_cast<CanvasPane*>(ControlPane(canvas))) pane->SetUseFocusRing(value != 0);
}

// Moves an area of the canvas, and with scrollControls the controls on it.
QV_EXPORT void canvasScroll(RuntimeObject* canvas, int32_t dx, int32_t dy, int32_t left, int32_t top,
                            int32_t width, int32_t height, uint8_t scrollControls) {
  SubPane* pane = ControlPane(canvas);
  if ((dx == 0 && dy == 0) || !pane) return;
  const Rect16& bounds = ControlFieldsOf(canvas)->bounds;
  // Only exactly -10000 is replaced; other values, negative ones included, are used as given.
  if (width == kWholeExtent) width = bounds.Width();
  if (height == kWholeExtent) height = bounds.Height();
  // The area arrives relative to the canvas: with the canvas at left 20, a left of 5 becomes 25.
  // Scroll takes edges, so the sizes are added to these.
  int32_t areaLeft = bounds.left + left, areaTop = bounds.top + top;
  pane->Scroll(areaLeft, areaTop, areaLeft + width, areaTop + height, dx, dy);
  if (!scrollControls) return;
  // A copy: moving a child may reorder the list.
  std::vector<SubPane*> children;
  for (int32_t i = 0; i < pane->Children().Count(); ++i) children.push_back(pane->Children().At(i));
  // Every child moves by the same distance, including those outside the scrolled area.
  for (SubPane* child : children) {
    const Rect16& b = child->Bounds();
    child->SetBounds(MakeRect16(b.top + dy, b.left + dx, b.bottom + dy, b.right + dx), false);
  }
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gCanvasRow{"Canvas", CanvasClassRef};

}  // namespace
