#pragma once
// Pictures, masks and off-screen buffers are pixel surfaces through this header.
#include <cstddef>
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "graphics/panes/DrawablePane.h"

class GraphicsPort;

// A surface's pixels lent to other code: kind 5 a packed DIB in a moveable
// global block, 7 the surface's own DIB-section bitmap, 11 a GDI+ bitmap.
struct NativeImage {
  uint32_t kind;
  void* handle;
  int32_t width;
  int32_t height;
};
static_assert(offsetof(NativeImage, kind) == 0);
static_assert(offsetof(NativeImage, handle) == 4);
static_assert(offsetof(NativeImage, width) == 8);
static_assert(offsetof(NativeImage, height) == 12);
static_assert(sizeof(NativeImage) == 16);

constexpr uint32_t kNativePackedDib = 5;
constexpr uint32_t kNativeBitmap = 7;
constexpr uint32_t kNativeGdiPlusBitmap = 11;

constexpr int32_t kDrawableBitmapKind = 1;
constexpr int32_t kDrawableGDIPlusKind = 2;

// An off-screen pixel surface whose top-left pixel is (0, 0) of its own rows;
// ports draw into it through a device context and it copies itself onto
// ports. Its mask is a second surface of the same size whose grey level is
// the transparency (white transparent, black opaque). Owners count their
// uses; the last one to drop its use destroys it.
class Drawable : public DrawablePane {
 public:
  ~Drawable() override;
  bool IsDrawable() override { return true; }
  // A new port for the surface, with no text settings applied.
  GraphicsPort* NewGraphicsPort() override;

  // The operations of every surface, in their order.
  virtual Drawable* MaskFromAlpha();
  virtual void ApplyMaskToAlpha(Drawable* source);
  // Lends the pixels as the kind asks; a true answer adds a use that
  // ReleaseNativeImage drops.
  virtual bool GetNativeImageOfKind(NativeImage* image, uint32_t kind);
  virtual void* GetNativeImage(NativeImage* image);
  virtual void ReleaseNativeImage();
  // Ends the drawing of the active port before the surface goes.
  virtual void EndActivePort();
  virtual void Reserved7() {}
  // A 1:1 copy of the surface from its top-left pixel into the rectangle.
  virtual void DrawIntoRect(GraphicsPort* port, const Rect16& destination, bool transparent);
  // The mask, made at the depth when there is none (a new surface is white);
  // nil when it cannot be made.
  virtual Drawable* GetMask(int32_t depth);
  // A fresh black 32-bit mask with the source drawn into it 1:1, or no mask
  // for nil.
  virtual void SetMask(Drawable* source);
  // A new surface of this one's depth with a copy of the mask, for the
  // caller; nil without a mask.
  virtual Drawable* CopyMask();
  // Draws the source over the mask, made first when there is none.
  virtual void ApplyMaskFrom(Drawable* source);
  virtual bool IsValid() { return false; }
  // Direct access to the rows, top row first.
  virtual bool GetBits(int32_t* depth, uint8_t** bits, int32_t* rowBytes) { return false; }
  virtual void ReleaseBits() {}
  virtual void GetSize(int32_t* width, int32_t* height);
  virtual bool CanCopyToPort() { return true; }
  virtual void Reserved18() {}
  virtual int32_t ChangeCount() { return changeCount_; }
  virtual int32_t HorizontalResolution() { return horizontalResolution_; }
  virtual int32_t VerticalResolution() { return verticalResolution_; }
  virtual void SetHorizontalResolution(int32_t dpi) { horizontalResolution_ = dpi; }
  virtual void SetVerticalResolution(int32_t dpi) { verticalResolution_ = dpi; }
  virtual void DrawWhole(GraphicsPort* port, const Rect16& destination, bool transparent);
  // Copies the source rectangle, scaled, into the port's destination
  // rectangle (the port's coordinates after its origin).
  virtual void CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                          bool transparent) {}

  void AddUse() { ++uses_; }
  // The release protocol: the last use ends the active port and destroys
  // the surface.
  void DropUse();
  int32_t Kind() const { return kind_; }
  int32_t Depth() const { return depth_; }
  bool HasAlpha() const { return hasAlpha_; }
  Drawable* Mask() const { return mask_; }
  // Takes the mask off for a drawing without it; PutMask gives it back.
  Drawable* TakeMask() {
    Drawable* mask = mask_;
    mask_ = nullptr;
    return mask;
  }
  void PutMask(Drawable* mask) { mask_ = mask; }
  // Replaces the mask by a surface of the same size the caller made, taking
  // over its use; nil removes the mask.
  void AdoptMask(Drawable* mask);
  Rect16 WholeRect() const { return MakeRect16(0, 0, Height(), Width()); }

  // The images of a multi-image file, in file order: this surface first,
  // then those appended, whose uses the list holds.
  int32_t ImageCount() const { return 1 + static_cast<int32_t>(otherImages_.Count()); }
  // Image 0 is this surface; nil for an index outside the list.
  Drawable* Image(int32_t index);
  // Appends the next image, taking over the caller's use (dropped when the
  // list has no room).
  void AppendImage(Drawable* image);
  // Whether one more image of the size may join the list: a file keeps at
  // most 1,000 images of 256 MiB of 32-bit pixels in all, so that no file
  // takes all of the process's GDI objects or memory.
  bool TakesImage(int32_t width, int32_t height) const;

 protected:
  Drawable(PackedPoint topLeft, PackedPoint bottomRight, int32_t kind, int32_t depth, bool hasAlpha);
  void SetDepth(int32_t depth) { depth_ = depth; }
  void AdvanceChangeCount() { ++changeCount_; }

 private:
  uint16_t uses_ = 1;
  int32_t horizontalResolution_ = 72;
  int32_t verticalResolution_ = 72;
  int32_t kind_;
  int32_t depth_;
  bool hasAlpha_;
  int32_t changeCount_ = 0;
  Drawable* mask_ = nullptr;
  SimpleVector<Drawable*> otherImages_;
};

// A new DIB-section surface of the depth from its corner points; nil when no
// memory can be had for the object (an invalid surface has raised already).
Drawable* NewDrawableBitmap(int32_t depth, PackedPoint topLeft, PackedPoint bottomRight);
// The same with the top-left corner at 0, 0.
Drawable* NewDrawableBitmap(int32_t depth, int32_t width, int32_t height);
// A new 32-bit surface with straight alpha in its pixels, fully transparent;
// nil when no memory can be had for the object.
Drawable* NewDrawableGDIPlus(PackedPoint topLeft, PackedPoint bottomRight);
// OutOfMemoryException with the thread's last error and its system text, as
// a surface raises when its pixels cannot be made.
void RaiseOutOfMemoryWithSystemText();
