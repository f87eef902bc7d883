// Strings and pixmaps: drawn with the port's own text and picture calls
// when unrotated, else rendered into square scratch surfaces, turned with
// the pixmap rotation and drawn through a turned mask.
#include <algorithm>
#include <cmath>

#include "core/exceptions/Assert.h"
#include "graphics/pictures/Picture.h"
#include "graphics/plotting/PixmapRotation.h"
#include "graphics/plotting/ShapePlotter.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/surfaces/SurfacePort.h"
#include "graphics/vector/Shapes.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kTextRotationTolerance = 0.001;
constexpr double kDefaultTextSize = 12;

// A square scratch surface of 32 bits, with alpha or not; nil when it
// cannot be made (no exception is raised for a side too large).
class Scratch {
 public:
  Scratch(int32_t side, bool alpha) {
    if (side < 1 || side > kLargestSurfaceSide) return;
    surface_ = alpha ? NewDrawableGDIPlus(PackPoint(0, 0), PackPoint(side, side)) : NewDrawableBitmap(32, side, side);
    if (surface_ && !surface_->IsValid()) {
      surface_->DropUse();
      surface_ = nullptr;
    }
  }
  ~Scratch() {
    if (surface_) surface_->DropUse();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  Drawable* Get() const { return surface_; }

 private:
  Drawable* surface_ = nullptr;
};

int32_t Even(int32_t n) { return n + (n & 1); }

// Where the anchor lies across the text's box, from 0 (left or top) to 1,
// for either alignment.
double Anchor(int32_t alignment) {
  switch (alignment) {
    case 0: case 1: return 0;
    case 4: case 5: return 1;
    default: return 0.5;
  }
}
// From the anchor to the baseline.
int32_t BaselineOffset(GraphicsPort* port, int32_t alignment) {
  switch (alignment) {
    case 0: case 1: return port->TextAscent();
    case 2: return port->TextAscent() - port->TextHeight() / 2;
    case 4: case 5: return -port->TextDescent();
    default: return 0;
  }
}

void ApplyStringStyle(GraphicsPort* port, const StringShapeFields& text) {
  port->SetTextFont(MORVstring(text.textFont));
  double size = text.textSize;
  if (size <= 0) {
    size = kDefaultTextSize;
    port->SetTextUnit(kTextUnitDefault);
  } else {
    port->SetTextUnit(text.textUnit);
  }
  port->SetTextSize(static_cast<float>(static_cast<int32_t>(text.shape.scale * size)));
  port->SetStyleBits((text.bold ? kStyleBold : 0) | (text.italic ? kStyleItalic : 0) |
                     (text.underline ? kStyleUnderline : 0));
  port->SetForeColor(PortColorFromRGBA(text.shape.fillColor));
}

// A source rectangle of the picture and where it goes, cut to the picture.
struct PixmapCopy {
  int32_t dl, dt, w, h, sl, st, sw, sh;
};

// One axis of the copy cut to the picture's extent; false when nothing is left.
bool CutAxis(int32_t* source, int32_t* sourceSize, int32_t* destination, int32_t* size, int32_t extent) {
  if (*source < 0) {
    int32_t d = *source * *size / *sourceSize;
    *sourceSize += *source;
    *destination -= d;
    *size += d;
    *source = 0;
  }
  if (*source + *sourceSize > extent) {
    *size = (extent - *source) * *size / *sourceSize;
    *sourceSize = extent - *source;
  }
  return *size > 0 && *sourceSize > 0;
}

// The picture's source rectangle drawn at (x, y) into the port, with a
// one-pixel strip of its edge pixels repeated outside each side.
void DrawWithEdges(GraphicsPort* port, Drawable* picture, int32_t x, int32_t y, const PixmapCopy& c) {
  port->DrawPicture(x, y, c.w, c.h, picture, c.sl, c.st, c.sw, c.sh, false);
  port->DrawPicture(x, y - 1, c.w, 1, picture, c.sl, c.st, c.sw, 1, false);
  port->DrawPicture(x, y + c.h, c.w, 1, picture, c.sl, c.st + c.sh - 1, c.sw, 1, false);
  port->DrawPicture(x - 1, y, 1, c.h, picture, c.sl, c.st, 1, c.sh, false);
  port->DrawPicture(x + c.w, y, 1, c.h, picture, c.sl + c.sw - 1, c.st, 1, c.sh, false);
}

// The copy turned by the shape's rotation about its centre: the picture,
// with its edges repeated, in the middle of a square scratch surface; its
// mask (or, without one, its rectangle in black) turned alongside unless the
// picture keeps alpha in its pixels.
void DrawTurnedPixmap(GraphicsPort* port, int32_t originX, int32_t originY, const Object2DFields& fields,
                      Drawable* picture, const PixmapCopy& c) {
  int32_t side = Even(c.w + c.h), ox = (side - c.w) / 2, oy = (side - c.h) / 2;
  bool alpha = picture->HasAlpha();
  Scratch from(side, alpha), to(side, alpha);
  if (!from.Get() || !to.Get()) return;
  Drawable* mask = picture->TakeMask();
  {
    SurfacePort copy(from.Get());
    if (copy.Get()) DrawWithEdges(copy.Get(), picture, ox, oy, c);
  }
  picture->PutMask(mask);
  RotatePixMap(from.Get(), to.Get(), kRotateRepeatEdges, -fields.rotation);
  if (!alpha) {
    Drawable *fromMask = from.Get()->GetMask(32), *toMask = to.Get()->GetMask(32);
    if (!QV_CHECK_TEXT(fromMask && toMask, "srcMask and dstMask")) return;
    {
      SurfacePort ink(fromMask);
      if (!QV_CHECK_TEXT(ink.Get(), "maskGraphics")) return;
      if (mask)
        ink->DrawPicture(ox, oy, c.w, c.h, mask, c.sl, c.st, c.sw, c.sh, false);
      else
        ink->FillRect(MakeRect16(oy, ox, oy + c.h, ox + c.w));
    }
    RotatePixMap(fromMask, toMask, kRotateWhitenUncovered, -fields.rotation);
  }
  int32_t left = ox, top = oy, width = c.w, height = c.h;
  RotatedBounds(&left, &top, &width, &height, fields.rotation);
  port->DrawPictureAt(originX + static_cast<int32_t>(fields.x - side / 2) + left,
                      originY + static_cast<int32_t>(fields.y - side / 2) + top, to.Get(), left, top, width, height,
                      false);
}

}  // namespace

void RotatedBounds(int32_t* left, int32_t* top, int32_t* width, int32_t* height, double angle) {
  if (!QV_CHECK_TEXT(left && top && width && height, "left and top and width and height")) return;
  double hw = *width / 2.0, hh = *height / 2.0;
  double c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  double bx = hw * c + hh * s, by = hw * s + hh * c;
  *left = std::max(0, static_cast<int32_t>(*left + hw - bx - 1));
  *top = std::max(0, static_cast<int32_t>(*top + hh - by - 1));
  *width = static_cast<int32_t>(2 * bx + 3);
  *height = static_cast<int32_t>(2 * by + 3);
}

void ShapePlotter::PlotString(RuntimeObject* shape) {
  auto* text = ShapeFieldsAs<StringShapeFields>(shape);
  if (!QV_CHECK_TEXT(text, "str") || !BeginFill(text->shape)) return;
  GraphicsPort* port = Port();
  ApplyStringStyle(port, *text);
  MORVstring value(text->text);
  auto width = static_cast<int32_t>(port->StringWidth(value, false));
  double hx = Anchor(text->horizontalAlignment), vy = Anchor(text->verticalAlignment);
  int32_t baseline = BaselineOffset(port, text->verticalAlignment);
  double angle = std::fmod(text->shape.rotation, kTwoPi);
  if (-kTextRotationTolerance < angle && angle < kTextRotationTolerance) {
    port->DrawString(value, static_cast<int32_t>(OriginX() + text->shape.x - width * hx),
                     static_cast<int32_t>(OriginY() + text->shape.y + baseline), 0);
    return;
  }
  int32_t ascent = port->TextAscent();
  int32_t side = Even(width + 4 + 2 * ascent), ox = (side - width) / 2, oy = side / 2;
  Scratch colour(side, false), ink(side, false);
  Drawable* mask = colour.Get() ? colour.Get()->GetMask(32) : nullptr;
  if (!mask || !ink.Get()) return;
  {
    SurfacePort fill(colour.Get());
    if (!QV_CHECK_TEXT(fill.Get(), "port")) return;
    ApplyStringStyle(fill.Get(), *text);
    fill->FillRect(colour.Get()->WholeRect());
    SurfacePort write(ink.Get());
    if (!QV_CHECK_TEXT(write.Get(), "port")) return;
    ApplyStringStyle(write.Get(), *text);
    write->SetForeColor(0);
    write->DrawString(value, ox, oy, 0);
  }
  RotatePixMap(ink.Get(), mask, kRotateWhitenUncovered, -angle);
  int32_t left = ox - 1, top = oy - ascent - 1, boxWidth = side - 2 * (ox - 1), boxHeight = side - 2 * (oy - ascent - 1);
  RotatedBounds(&left, &top, &boxWidth, &boxHeight, angle);
  port->DrawPictureAt(OriginX() + static_cast<int32_t>(text->shape.x - boxWidth * hx),
                      OriginY() + static_cast<int32_t>(text->shape.y - boxHeight * vy), colour.Get(), left, top,
                      boxWidth, boxHeight, false);
}

void ShapePlotter::PlotPixmap(RuntimeObject* shape) {
  auto* pixmap = ShapeFieldsAs<PixmapShapeFields>(shape);
  if (!QV_CHECK_TEXT(pixmap, "pic")) return;
  Object2DFields& fields = pixmap->rect.shape;
  if (Drawable* picture = PictureImage(pixmap->image); picture && BeginFill(fields)) {
    int32_t pw, ph;
    picture->GetSize(&pw, &ph);
    auto w = static_cast<int32_t>(pixmap->rect.width * fields.scale);
    auto h = static_cast<int32_t>(pixmap->rect.height * fields.scale);
    PixmapCopy copy{static_cast<int32_t>(fields.x - w / 2), static_cast<int32_t>(fields.y - h / 2), w, h,
                    pixmap->sourceLeft, pixmap->sourceTop, pixmap->sourceWidth, pixmap->sourceHeight};
    if (w > 0 && h > 0 && copy.sw > 0 && copy.sh > 0 && CutAxis(&copy.sl, &copy.sw, &copy.dl, &copy.w, pw) &&
        CutAxis(&copy.st, &copy.sh, &copy.dt, &copy.h, ph)) {
      if (-kTextRotationTolerance <= fields.rotation && fields.rotation <= kTextRotationTolerance) {
        PictureFields* owner = PictureFieldsOf(pixmap->image);
        Port()->DrawPicture(OriginX() + copy.dl, OriginY() + copy.dt, copy.w, copy.h, picture, copy.sl, copy.st,
                            copy.sw, copy.sh, owner->transparent == 1);
      } else {
        DrawTurnedPixmap(Port(), OriginX(), OriginY(), fields, picture, copy);
      }
    }
  }
  if (fields.borderOpacity >= 0.5 && fields.borderWidth > 0) {
    double fill = fields.fillOpacity;
    fields.fillOpacity = 0;
    PlotClosedShape(shape);
    fields.fillOpacity = fill;
  }
}
