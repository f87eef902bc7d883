#pragma once
// Panes report to their owning object through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "strings/classic/StringRecord.h"

struct RuntimeObject;
class SubPane;

// What a pane reports to the object it belongs to: keys, the wheel and drags.
// The base does nothing; a pane owns its delegate. Drag items are DragItem
// objects. Key texts arrive with one reference, which the delegate releases.
class ViewDelegate {
 public:
  virtual ~ViewDelegate() = default;
  virtual void Detach(SubPane* pane) {}
  virtual void DropObject(SubPane* pane, int32_t x, int32_t y, RuntimeObject* item) {}
  // Narrows a hit-test rectangle of the pane.
  virtual void ClipToVisible(SubPane* pane, Rect16* rect) {}
  // True: refused.
  virtual bool DragEnter(RuntimeObject* item) { return false; }
  virtual void DragExit(RuntimeObject* item) {}
  // True: refused.
  virtual bool DragOver(int32_t x, int32_t y, RuntimeObject* item) { return false; }
  virtual bool KeyDown(StringRecord* key) {
    StringRelease(key);
    return false;
  }
  virtual bool KeyUp(StringRecord* key) {
    StringRelease(key);
    return false;
  }
  virtual bool MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) { return false; }
  // The pane that owns the object on behalf of this delegate's pane, or nil.
  virtual SubPane* PaneOwning(RuntimeObject* object) { return nullptr; }
};
