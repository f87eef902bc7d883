#pragma once
// Native controls that draw their picture into a graphics port with GDI take the port's device context through this header.
#include <windows.h>

#include "graphics/port/GDIGraphicsPort.h"

// The port's device context for the scope: acquired from a GDI (or GDI+)
// port and given back at the end; other ports only lend their handle.
class PortDC {
 public:
  explicit PortDC(GraphicsPort* port) : gdi_(dynamic_cast<GDIGraphicsPort*>(port)) {
    dc_ = gdi_ ? gdi_->AcquireHDC() : port ? static_cast<HDC>(port->Handle(kHandleDC)) : nullptr;
  }
  ~PortDC() {
    if (gdi_) gdi_->ReleaseHDC();
  }
  PortDC(const PortDC&) = delete;
  PortDC& operator=(const PortDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  GDIGraphicsPort* gdi_;
  HDC dc_;
};
