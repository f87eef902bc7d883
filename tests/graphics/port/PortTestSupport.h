#pragma once
#include <windows.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/panes/DrawablePane.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/DrawableBitmap.h"
#include "support/ReferenceImage.h"

// A surface with bounds and nothing else; it counts the device contexts it
// is asked for (and has none to give).
class BarePane : public DrawablePane {
 public:
  explicit BarePane(int16_t top = 0, int16_t left = 0, int16_t bottom = 10, int16_t right = 10)
      : DrawablePane(PackPoint(top, left), PackPoint(bottom, right)) {}
  HDC__* AcquireDC(bool* mustRelease) override {
    ++acquired;
    return DrawablePane::AcquireDC(mustRelease);
  }
  int32_t acquired = 0;
};

// A 32-bit DIB surface and a GDI port on it, released with the fixture.
class DibCanvas {
 public:
  DibCanvas(int32_t width, int32_t height)
      : surface_(static_cast<DrawableBitmap*>(NewDrawableBitmap(32, width, height))) {
    port_ = surface_->NewGraphicsPort();
  }
  ~DibCanvas() {
    port_->Release();
    surface_->DropUse();
  }
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  GraphicsPort* Port() const { return port_; }
  DrawableBitmap* Surface() const { return surface_; }
  // The whole surface in one colour (0x00RRGGBB), the port's fore colour kept.
  void Fill(uint32_t rgb) {
    PortColor kept = port_->ForeColor();
    port_->SetForeColor(PortColorFromRGBA(rgb));
    port_->FillRect(MakeRect16(0, 0, surface_->Height(), surface_->Width()));
    port_->SetForeColor(kept);
  }
  // The pixels as 0x00RRGGBB, after the port has stopped drawing.
  PixelImage Image() {
    port_->EndDrawing();
    return ImageOfDib(surface_->Bitmap());
  }

 private:
  DrawableBitmap* surface_;
  GraphicsPort* port_;
};

// Where an image is not the background: the box around those pixels
// (right and bottom exclusive) and how many there are.
struct InkArea {
  int32_t left = 0, top = 0, right = 0, bottom = 0, count = 0;
  bool operator==(const InkArea&) const = default;
};

inline InkArea InkOn(const PixelImage& image, uint32_t background) {
  InkArea area{image.width, image.height, 0, 0, 0};
  for (int32_t y = 0; y < image.height; ++y)
    for (int32_t x = 0; x < image.width; ++x) {
      if (image.At(x, y) == background) continue;
      ++area.count;
      area.left = std::min(area.left, x), area.top = std::min(area.top, y);
      area.right = std::max(area.right, x + 1), area.bottom = std::max(area.bottom, y + 1);
    }
  return area.count ? area : InkArea{};
}

inline std::ostream& operator<<(std::ostream& out, const InkArea& a) {
  return out << "{" << a.left << "," << a.top << " - " << a.right << "," << a.bottom << ": " << a.count << "}";
}
