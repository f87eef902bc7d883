/*
 * Ties a MoviePlayer control to the back end that plays its movie. Refresh makes the listener and
 * the back end, whose own pane becomes a child of this one, and passes on the control's movie and
 * controller. Input, visibility, bounds and drawing then arrive at this pane first and are
 * forwarded while backend_ is set. Before the first refresh and after Close it is null, so each
 * forwarding method tests it.
 */
#include "media/movies/MoviePlayerPane.h"

#include <new>

#include "app/windows/WindowClasses.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "media/movies/MovieFields.h"
#include "media/movies/MoviePlayer.h"
#include "media/movies/WindowsMediaPlayerPane.h"

namespace {

constexpr uint32_t kPlaceholderColor = 0x00FF2323;
constexpr uint32_t kPlaceholderFrameColor = 0;

PackedPoint TopLeftOf(RuntimeObject* control) {
  const Rect16& b = ControlFieldsOf(control)->bounds;
  return PackPoint(b.top, b.left);
}

PackedPoint BottomRightOf(RuntimeObject* control) {
  const Rect16& b = ControlFieldsOf(control)->bounds;
  return PackPoint(b.bottom, b.right);
}

}  // namespace

MoviePlayerPane::MoviePlayerPane(RuntimeObject* control, SubPane* parent)
    : SubPane(parent, true, ControlFieldsOf(control)->panelIndex, MORVstring(), kPaneClass, 0, 0, true,
              TopLeftOf(control), BottomRightOf(control)),
      visible_(ControlFieldsOf(control)->visible != 0),
      control_(control) {
  // The pane's own bounds are written back, so control and pane agree even if the base settled on
  // others.
  ControlFieldsOf(control)->bounds = Bounds();
}

// A back end that was never closed goes with the pane, unless its own pane
// went as one of this pane's children.
MoviePlayerPane::~MoviePlayerPane() {
  MoviePlayerImp* backend = backend_;
  backend_ = nullptr;
  bool closed = backend && backend->IsOLEHost() &&
                !Contains(static_cast<WindowsMediaPlayerPane*>(backend), false);
  if (backend && !closed) backend->Close();
  // Deleted after the back end is closed, since that holds the listener without owning it.
  delete listener_;
}

// Can be called again: what exists is kept, and an allocation that failed is retried on the next
// call.
void MoviePlayerPane::Refresh() {
  if (!listener_) listener_ = new (std::nothrow) MoviePlayerListener(control_);
  if (!backend_)
    backend_ = new (std::nothrow) WindowsMediaPlayerPane(listener_, this, PanelIndex(), PackPoint(Top(), Left()),
                                                         PackPoint(Bounds().bottom, Bounds().right));
  MoviePlayerFields* fields = MoviePlayerFieldsOf(control_);
  if (!backend_ || !fields) return;
  if (fields->movie) backend_->SetMovie(fields->movie, fields->autoPlay != 0);
  // Other values leave the back end's controller as it is; 3, which SetController itself accepts,
  // is not passed on from here.
  if (fields->controller >= 0 && fields->controller <= 2) backend_->SetController(fields->controller);
}

Rect16 MoviePlayerPane::InvalidArea() const {
  Rect16 area = Bounds();
  MoviePlayerFields* fields = MoviePlayerFieldsOf(control_);
  if (!fields || !fields->border) return area;
  Rect16 grown = MakeRect16(area.top - 1, area.left - 1, area.bottom + 1, area.right + 1);
  // Bounds from 10 to 50 grow to 9 to 51. Sides inverted by more than two pixels, such as left 40
  // and right 30, are still inverted at 39 and 31 and give an empty rectangle.
  return grown.Width() < 0 || grown.Height() < 0 ? Rect16{} : grown;
}

bool MoviePlayerPane::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  SetWindowFocusPane(this);
  SetCurrentPane(this);
  return backend_ ? backend_->MouseDown(x, y, modifiers) : true;
}

bool MoviePlayerPane::KeyDown(uint32_t character, int32_t key, uint16_t modifiers) {
  // The base has first refusal; the back end sees only keys it did not take.
  if (SubPane::KeyDown(character, key, modifiers)) return true;
  return backend_ && backend_->KeyDown(character, key, modifiers);
}

bool MoviePlayerPane::Notify(int32_t code) {
  if (code == kNoticeShow || code == kNoticeHide) {
    visible_ = code == kNoticeShow;
    if (backend_) {
      if (visible_)
        backend_->Shown();
      else
        backend_->Hidden();
    }
    // Comes after the back end has been shown or hidden, so the repaint meets its new state.
    Invalidate(true);
  }
  return SubPane::Notify(code);
}

void MoviePlayerPane::Invalidate(bool erase) {
  SetCurrentPane(this);
  Rect16 area = InvalidArea();
  InvalidateRect(&area, erase);
}

void MoviePlayerPane::SetBounds(const Rect16& rect, bool repaint) {
  SubPane::SetBounds(rect, repaint);
  // The same rectangle serves both, as the back end's pane was also created with this pane's
  // corners.
  if (backend_) backend_->SetBounds(rect, repaint);
}

// The back end's own pane goes, and the back end with it.
void MoviePlayerPane::Close() {
  if (MoviePlayerImp* backend = backend_) {
    // Cleared before the call, so a method of this pane reached during the close finds no back
    // end.
    backend_ = nullptr;
    backend->Close();
  }
  SubPane::Close();
}

void MoviePlayerPane::DrawInto(GraphicsPort* port, int32_t x, int32_t y) {
  if (!backend_ || !backend_->DrawInto(port, x, y)) SubPane::DrawInto(port, x, y);
}

// Without a back end that draws, a red placeholder framed in black.
void MoviePlayerPane::PaintInto(GraphicsPort* port) {
  if (!QV_CHECK_TEXT(port, "context")) return;
  if (backend_ && backend_->DrawInto(port, Left(), Top())) return;
  PortColor previous = port->ForeColor();
  port->SetForeColor(PortColorFromRGBA(kPlaceholderColor));
  port->FillRect(Bounds());
  // The frame is drawn after the fill, which would otherwise cover it.
  port->SetForeColor(PortColorFromRGBA(kPlaceholderFrameColor));
  port->DrawRect(Bounds());
  port->SetForeColor(previous);
}

void MoviePlayerPane::ReleaseChildren() {
  SubPane::ReleaseChildren();
  // Reattaches the back end's pane after the base has let the children go; done earlier, it would
  // go with them.
  if (backend_) backend_->SetParent(this);
}

void MoviePlayerPane::Paint(GraphicsPort*, const Rect16*, int32_t) {
  if (backend_) backend_->Paint();
}

MoviePlayerPane* MoviePlayerPaneOf(RuntimeObject* player) {
  // The player test comes first because the cast below holds only for a MoviePlayer's pane.
  ControlFields* fields = MoviePlayerFieldsOf(player) ? ControlFieldsOf(player) : nullptr;
  return fields ? static_cast<MoviePlayerPane*>(fields->pane) : nullptr;
}

// Also null between the pane's creation and its first refresh, so callers must test the result.
MoviePlayerImp* MoviePlayerBackendOf(RuntimeObject* player) {
  MoviePlayerPane* pane = MoviePlayerPaneOf(player);
  return pane ? pane->Backend() : nullptr;
}
