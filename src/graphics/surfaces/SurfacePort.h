#pragma once
// Surfaces, pictures and the media service draw into a surface through a port held for one scope.
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

// A new port on the surface, released when the scope ends; empty for nil or
// when none can be made.
class SurfacePort {
 public:
  explicit SurfacePort(Drawable* surface) : port_(surface ? surface->NewGraphicsPort() : nullptr) {}
  ~SurfacePort() {
    if (port_) port_->Release();
  }
  SurfacePort(const SurfacePort&) = delete;
  SurfacePort& operator=(const SurfacePort&) = delete;
  GraphicsPort* operator->() const { return port_; }
  GraphicsPort* Get() const { return port_; }

 private:
  GraphicsPort* port_;
};

// Draws the source 1:1 into the whole of the target, not transparent.
inline void DrawSurfaceInto(Drawable* target, Drawable* source) {
  SurfacePort port(target);
  if (port.Get() && source) source->DrawIntoRect(port.Get(), target->WholeRect(), false);
}
