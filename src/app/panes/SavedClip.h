#pragma once
// Panes that clip a foreign port for what they draw into it give the port its clip back through this header.
#include <windows.h>

#include "graphics/port/GraphicsPort.h"

// A copy of the port's clip region (none when it has none), put back by
// Restore and at the end of the scope.
class SavedClip {
 public:
  explicit SavedClip(GraphicsPort* port) : port_(port) {
    HRGN region = port->HasClipRegion() ? port->GetClipRegion() : nullptr;
    if (!region) return;
    copy_ = CreateRectRgn(0, 0, 0, 0);
    if (copy_) CombineRgn(copy_, region, nullptr, RGN_COPY);
  }
  ~SavedClip() {
    Restore();
    if (copy_) DeleteObject(copy_);
  }
  SavedClip(const SavedClip&) = delete;
  SavedClip& operator=(const SavedClip&) = delete;

  void Restore() { port_->SetClipRegion(copy_); }

 private:
  GraphicsPort* port_;
  HRGN copy_ = nullptr;
};
