#pragma once
// Page panels and tab panels share their pages and their Change event through this header.
#include <cstdint>

#include "app/panes/SubPane.h"
#include "controls/panels/PanelFields.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

ClassRef* PagePanelClassRef();
// Both kinds fire the page panel's Change with the control.
void FirePagePanelChange(RuntimeObject* panel);
// A page panel or a tab panel.
bool IsPagePanelControl(RuntimeObject* object);

// The pane of a page panel: a transparent "QV_CanvasPane" window that draws
// nothing and shows the children of one page, those whose panel index is
// the current page.
class PagePanelPane : public SubPane {
 public:
  PagePanelPane(RuntimeObject* control, SubPane* parent, PackedPoint topLeft, PackedPoint bottomRight);

  // The window behind the transparent panel repaints.
  void InvalidateRect(const Rect16* rect, bool erase) override;
  void SetParentVisible(bool visible) override;
  void ShowWindow(bool show) override;
  bool IsPagePanel() override { return true; }
  int32_t ShownPage() override { return CurrentPage(); }
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;

  virtual void AddPage();
  virtual int32_t PageCount();
  // 1-based.
  virtual int32_t CurrentPage() { return currentPage_; }
  // Out-of-range indices only count the page.
  virtual void InsertPage(int32_t index);
  virtual void RemovePage(int32_t index);

  // 0-based; the control's Value follows.
  void SetCurrentPage(int32_t index);
  RuntimeObject* Control() const { return control_; }

 private:
  int32_t currentPage_ = 1;
  RuntimeObject* control_;  // not counted
};

QV_EXPORT void PagePanelCreatePane(RuntimeObject* panel);
QV_EXPORT void PagePanelPanelCountSetter(RuntimeObject* panel, int32_t unused, int32_t count);
QV_EXPORT int32_t PagePanelCountGetter(RuntimeObject* panel);
QV_EXPORT int32_t PagePanelValueGetter(RuntimeObject* panel);
QV_EXPORT void PagePanelValueSetter(RuntimeObject* panel, int32_t unused, int32_t value);
QV_EXPORT void PagePanelAppendPage(RuntimeObject* panel);
QV_EXPORT void PagePanelInsertPage(RuntimeObject* panel, int32_t index);
QV_EXPORT void PagePanelRemovePage(RuntimeObject* panel, int32_t index);
