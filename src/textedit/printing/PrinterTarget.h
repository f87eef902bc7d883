#pragma once
#include <windows.h>

#include "core/objects/RuntimeObject.h"
#include "textedit/printing/BlockGeometry.h"

class DrawablePane;
class GraphicsPort;

// The device context a Graphics object's pane gives for one block, with the
// pane's edges and resolutions; given back when the target goes.
class PrinterTarget {
 public:
  explicit PrinterTarget(RuntimeObject* graphics);
  ~PrinterTarget();
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  bool HasPort() const { return port_ != nullptr; }
  bool HasPane() const { return pane_ != nullptr; }
  HDC DC() const { return dc_; }
  BlockSurface Surface() const;

 private:
  GraphicsPort* port_ = nullptr;
  DrawablePane* pane_ = nullptr;
  HDC dc_ = nullptr;
  bool mustRelease_ = false;
};
