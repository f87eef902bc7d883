/*
 * Holds what a pixel surface needs whatever its storage: use counting, the mask, the further
 * images of a file and defaults for subclasses to override. A surface starts with one use, and the
 * last drop ends the active port and deletes it; the destructor then drops the uses held on the
 * mask and the further images. Mask copying takes one of two paths: a surface with alpha works
 * through its own pixels, another through the separate surface in mask_.
 */
#include "graphics/surfaces/Drawable.h"

#include <windows.h>

#include "core/exceptions/Assert.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "graphics/port/ActivePort.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/SurfacePort.h"
#include "strings/encodings/WideText.h"

Drawable::Drawable(PackedPoint topLeft, PackedPoint bottomRight, int32_t kind, int32_t depth, bool hasAlpha)
    : DrawablePane(topLeft, bottomRight), kind_(kind), depth_(depth), hasAlpha_(hasAlpha) {}

Drawable::~Drawable() {
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  if (mask_) mask_->DropUse();
  for (uint32_t i = 0; i < otherImages_.Count(); ++i) otherImages_[i]->DropUse();
}

Drawable* Drawable::Image(int32_t index) {
  if (index == 0) return this;
  return index > 0 && uint32_t(index) <= otherImages_.Count() ? otherImages_[uint32_t(index) - 1] : nullptr;
}

void Drawable::AppendImage(Drawable* image) {
  if (image && !otherImages_.Append(image)) image->DropUse();
}

// Sums run in 64 bits at four bytes a pixel, whatever the real depth. An 8192 x 8192 surface
// already takes 268,435,456 bytes, exactly the budget, so nothing may join it.
bool Drawable::TakesImage(int32_t width, int32_t height) const {
  constexpr uint32_t kMostImages = 1000;
  constexpr uint64_t kMostBytes = uint64_t{256} << 20;
  if (width < 1 || height < 1 || otherImages_.Count() + 1 >= kMostImages) return false;
  uint64_t bytes = uint64_t(Width()) * uint64_t(Height()) * 4 + uint64_t(width) * uint64_t(height) * 4;
  for (uint32_t i = 0; i < otherImages_.Count(); ++i)
    bytes += uint64_t(otherImages_[i]->Width()) * uint64_t(otherImages_[i]->Height()) * 4;
  return bytes <= kMostBytes;
}

// EndActivePort is virtual, so it runs before the delete, while the derived surface is still
// whole.
void Drawable::DropUse() {
  if (--uses_ > 0) return;
  EndActivePort();
  delete this;
}

GraphicsPort* Drawable::NewGraphicsPort() { return CreateGraphicsPort(this); }

// A subclass constructed with hasAlpha must override this and ApplyMaskToAlpha: CopyMask and
// ApplyMaskFrom call them when hasAlpha_ is set, and these versions just fail the check.
Drawable* Drawable::MaskFromAlpha() {
  QV_CHECK_TEXT(false, "0");
  return nullptr;
}

void Drawable::ApplyMaskToAlpha(Drawable*) { QV_CHECK_TEXT(false, "0"); }

bool Drawable::GetNativeImageOfKind(NativeImage* image, uint32_t) {
  GetSize(&image->width, &image->height);
  return false;
}

void* Drawable::GetNativeImage(NativeImage* image) {
  AddUse();
  GetSize(&image->width, &image->height);
  return nullptr;
}

void Drawable::ReleaseNativeImage() { DropUse(); }

void Drawable::EndActivePort() { EndCurrentGraphicsPort(); }

void Drawable::DrawIntoRect(GraphicsPort* port, const Rect16& destination, bool transparent) {
  if (!port) return;
  port->BeginDrawing();
  port->PrepareToDraw();
  CopyToPort(port, MakeRect16(0, 0, destination.Height(), destination.Width()), destination, transparent);
}

// The result is borrowed, since mask_ keeps the use. An existing mask comes back whatever depth is
// asked for; after a failure mask_ stays nil, so the next call tries again.
Drawable* Drawable::GetMask(int32_t depth) {
  if (mask_) return mask_;
  Drawable* mask = NewDrawableBitmap(depth, Width(), Height());
  if (mask && !mask->IsValid()) {
    mask->DropUse();
    mask = nullptr;
  }
  return mask_ = mask;
}

void Drawable::AdoptMask(Drawable* mask) {
  if (mask_) mask_->DropUse();
  mask_ = mask;
}

void Drawable::SetMask(Drawable* source) {
  // The old mask goes first, so a failure below leaves none. A source that is itself the old mask
  // needs another use to outlive this line.
  AdoptMask(nullptr);
  if (!source) return;
  Drawable* mask = NewDrawableBitmap(32, Width(), Height());
  if (!mask || !mask->IsValid()) {
    if (mask) mask->DropUse();
    return;
  }
  mask_ = mask;
  SurfacePort port(mask);
  if (!port.Get()) return;
  port->FillRect(mask->WholeRect());  // the port's first colour: opaque black
  source->DrawIntoRect(port.Get(), mask->WholeRect(), false);
}

Drawable* Drawable::CopyMask() {
  if (hasAlpha_) return MaskFromAlpha();
  if (!mask_) return nullptr;
  Drawable* copy = NewDrawableBitmap(depth_, Width(), Height());
  if (copy && !copy->IsValid()) {
    copy->DropUse();
    return nullptr;
  }
  if (copy) DrawSurfaceInto(copy, mask_);
  return copy;
}

void Drawable::ApplyMaskFrom(Drawable* source) {
  if (!source) return;
  if (hasAlpha_) {
    ApplyMaskToAlpha(source);
    return;
  }
  if (Drawable* mask = GetMask(depth_)) DrawSurfaceInto(mask, source);
}

void Drawable::GetSize(int32_t* width, int32_t* height) {
  *width = Width();
  *height = Height();
}

void Drawable::DrawWhole(GraphicsPort* port, const Rect16& destination, bool transparent) {
  CopyToPort(port, WholeRect(), destination, transparent);
}

void RaiseOutOfMemoryWithSystemText() {
  // Read before the other calls, which could change the thread's last error.
  DWORD error = GetLastError();
  RaiseExceptionWithMessage(FindGlueDeclNamed("OutOfMemoryException"), static_cast<int32_t>(error),
                            SystemErrorText());
}
