#pragma once
// The drag start tells the drag loop when to stop and which cursor shows through this header.
#include "core/win32/ComHeaders.h"

// Escape cancels, releasing both buttons drops; the own DragItem's mouse
// cursor, when it has one, shows over every target. One reference at creation.
class DragDropSource : public IDropSource {
 public:
  DragDropSource() = default;
  DragDropSource(const DragDropSource&) = delete;
  DragDropSource& operator=(const DragDropSource&) = delete;
  virtual ~DragDropSource() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

 private:
  ULONG references_ = 1;
};
