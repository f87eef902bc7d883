#pragma once
// The free-floating tooltip and the pane tooltips (the list box's cells) are shown and hidden through this header.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "core/Export.h"
#include "strings/classic/StringRecord.h"

class SubPane;

// A small pale window of a line or a few lines of text.
class Tooltip {
 public:
  explicit Tooltip(SubPane* pane) : pane_(pane) {}
  virtual ~Tooltip() = default;
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  virtual void SetAutoHide(bool autoHide) { autoHide_ = autoHide; }
  virtual void SetTooltipText(const MORVstring& text) { text_ = text; }
  // At a screen point, or a point local to the pane of a pane tooltip.
  virtual void ShowAt(int32_t x, int32_t y) {}
  virtual void HideTooltipWindow() {}

  SubPane* Pane() const { return pane_; }
  const MORVstring& Text() const { return text_; }
  bool AutoHide() const { return autoHide_; }

 private:
  SubPane* pane_;  // not counted; nil for the free-floating tooltip
  MORVstring text_;
  bool autoHide_ = true;
};

// The free-floating tooltip paints itself in a "QVWindow" popup and hides
// itself once the mouse leaves; a pane's is a "tooltips_class32" window whose
// clicks go on to the pane below.
class TooltipImpWin32 : public Tooltip {
 public:
  explicit TooltipImpWin32(SubPane* pane);
  ~TooltipImpWin32() override;

  void ShowAt(int32_t x, int32_t y) override;
  void HideTooltipWindow() override;

  HWND Window() const { return window_; }
  WNDPROC FormerProcedure() const { return formerProcedure_; }
  const RECT& Placement() const { return placement_; }

 private:
  void ShowFloating(int32_t x, int32_t y);
  void ShowOnPane(int32_t x, int32_t y);
  TOOLINFOW PaneTool();

  HWND window_ = nullptr;
  WNDPROC formerProcedure_ = nullptr;
  RECT placement_ = {};
};

// The free-floating tooltip's window while one is shown, for tests.
HWND FloatingTooltipWindow();

QV_EXPORT void ShowTooltip(StringRecord* text, int32_t x, int32_t y, uint8_t autoHide);
QV_EXPORT void HideTooltip();
