#include "controls/panels/PagePanel.h"

#include <algorithm>
#include <new>

#include "app/views/EventCalls.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "controls/panels/PanelPages.h"
#include "controls/panels/PanelStrips.h"
#include "controls/panels/TabPanel.h"
#include "core/exceptions/Raise.h"
#include "core/objects/FrameworkClasses.h"

namespace {

EventNameBinding gPagePanelEvents[] = {{"Change", 0}};
ClassRef gPagePanelClass;

PagePanelPane* PagePaneOf(RuntimeObject* panel) { return static_cast<PagePanelPane*>(ControlPane(panel)); }

}  // namespace

ClassRef* PagePanelClassRef() { return BindFrameworkClassRef(&gPagePanelClass, "PagePanel", gPagePanelEvents); }

void FirePagePanelChange(RuntimeObject* panel) {
  PagePanelClassRef();
  CallHandler(HandlerOfBinding(panel, gPagePanelEvents[0]), panel);
}

bool IsPagePanelControl(RuntimeObject* object) {
  return object && (ClassRefIsa(object, PagePanelClassRef()) || IsTabPanelControl(object));
}

PagePanelPane::PagePanelPane(RuntimeObject* control, SubPane* parent, PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, true, ControlFieldsOf(control)->panelIndex, MORVstring(), kCanvasPaneClass, 0,
              WS_EX_TRANSPARENT, ControlFieldsOf(control)->visible != 0, topLeft, bottomRight),
      control_(control) {}

void PagePanelPane::InvalidateRect(const Rect16* rect, bool erase) {
  if (!IsVisible()) return;
  if (WindowPane* window = RootWindowPane(this)) window->InvalidateRect(rect, erase);
}

void PagePanelPane::SetParentVisible(bool visible) {
  for (int32_t i = 0; i < Children().Count(); ++i) {
    SubPane* child = Children().At(i);
    child->SetParentVisible(child->PanelIndex() == currentPage_ && visible);
  }
  StoreParentVisible(visible);
}

// The children follow before the window shows.
void PagePanelPane::ShowWindow(bool show) {
  if (show) SetParentVisible(ParentVisibleFlag());
  SubPane::ShowWindow(show);
}

void PagePanelPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  PanelMove move = PanelMoveOf(Bounds(), rect);
  SetBounds(rect, move.leftChanged || move.topChanged);
  LayoutLockedChildren(this, live);
  if (!IsVisible()) return;
  if (move.dw) {
    Rect16 strip = RightEdgeStrip(move);
    InvalidateRect(&strip, true);
    if (move.dw > 0 && move.leftChanged) {
      Rect16 left = ReachOldHeight(MakeRect16(rect.top, rect.left - move.dw, rect.bottom, rect.left), move);
      InvalidateRect(&left, true);
    }
  }
  if (move.dh) {
    Rect16 strip = BottomEdgeStrip(move, 0);
    InvalidateRect(&strip, true);
    if (SecondBottomStrip(move, &strip)) InvalidateRect(&strip, true);
  }
}

void PagePanelPane::AddPage() {
  if (PagePanelFields* fields = PagePanelFieldsOf(control_)) ++fields->panelCount;
}

int32_t PagePanelPane::PageCount() { return control_ ? PagePanelFieldsOf(control_)->panelCount : 0; }

void PagePanelPane::InsertPage(int32_t index) {
  if (!control_) return;
  AddPage();
  if (index < 0 || index > PageCount()) return;
  ShiftChildPages(this, index, 1);
  if (index == CurrentPage() - 1) SetParentVisible(IsVisible());
}

void PagePanelPane::RemovePage(int32_t index) {
  if (!control_) return;
  PagePanelFields* fields = PagePanelFieldsOf(control_);
  --fields->panelCount;
  CloseChildrenOfPage(this, index + 1);
  ShiftChildPages(this, index, -1);
  if (fields->panelCount <= 0 || index != CurrentPage() - 1) return;
  fields->value = index;
  currentPage_ = index + 1;
  if (VisibleFlag()) SetParentVisible(ParentVisibleFlag());
  FirePagePanelChange(control_);
}

void PagePanelPane::SetCurrentPage(int32_t index) {
  if (control_) PagePanelFieldsOf(control_)->value = index;
  currentPage_ = index + 1;
  if (VisibleFlag()) SetParentVisible(ParentVisibleFlag());
}

QV_EXPORT void PagePanelCreatePane(RuntimeObject* panel) {
  if (IsTabPanelControl(panel)) return TabPanelCreatePane(panel);
  ControlFields* fields = ControlFieldsOf(panel);
  if (!fields || !ClassRefIsa(panel, PagePanelClassRef())) return;
  SubPane* parent = ParentPaneOf(panel);
  const Rect16& b = fields->bounds;
  auto* pane = new (std::nothrow)
      PagePanelPane(panel, parent, PackPoint(b.top, b.left), PackPoint(b.bottom, b.right));
  fields->pane = pane;
  if (SubPane* parentPane = ControlPane(fields->parent); pane && parentPane) pane->SetParent(parentPane);
}

QV_EXPORT void PagePanelPanelCountSetter(RuntimeObject* panel, int32_t, int32_t count) {
  if (PagePanelFields* fields = PagePanelFieldsOf(panel)) fields->panelCount = count;
}

QV_EXPORT int32_t PagePanelCountGetter(RuntimeObject* panel) {
  if (TabPanelPane* tabs = TabPaneOf(panel)) return tabs->TabCount();
  if (IsTabPanelControl(panel)) return 0;
  PagePanelPane* pane = PagePaneOf(panel);
  return pane ? pane->PageCount() : 0;
}

QV_EXPORT int32_t PagePanelValueGetter(RuntimeObject* panel) {
  if (TabPanelPane* tabs = TabPaneOf(panel)) return tabs->Selection();
  if (IsTabPanelControl(panel)) return 0;
  PagePanelPane* pane = PagePaneOf(panel);
  return pane ? pane->CurrentPage() - 1 : 0;
}

QV_EXPORT void PagePanelValueSetter(RuntimeObject* panel, int32_t, int32_t value) {
  PagePanelFields* fields = PagePanelFieldsOf(panel);
  if (!fields) return;
  fields->value = value;
  TabPanelPane* tabs = TabPaneOf(panel);
  bool isTabPanel = IsTabPanelControl(panel);
  if (isTabPanel && !tabs) return;
  int32_t count = isTabPanel ? tabs->TabCount() : fields->panelCount;
  if (count <= 0) return;
  int32_t page = std::clamp(value, 0, count - 1);
  if (isTabPanel) return tabs->Select(page);
  PagePanelPane* pane = PagePaneOf(panel);
  if (!pane) return;
  pane->SetCurrentPage(page);
  FirePagePanelChange(panel);
}

QV_EXPORT void PagePanelAppendPage(RuntimeObject* panel) {
  if (TabPanelPane* tabs = TabPaneOf(panel)) {
    tabs->AppendTab(MORVstring());
    tabs->Redraw(nullptr, true);
  } else if (PagePanelPane* pane = IsTabPanelControl(panel) ? nullptr : PagePaneOf(panel)) {
    pane->AddPage();
  }
}

QV_EXPORT void PagePanelInsertPage(RuntimeObject* panel, int32_t index) {
  if (IsTabPanelControl(panel)) return TabPanelInsertTab(panel, index, nullptr);
  PagePanelPane* pane = PagePaneOf(panel);
  if (!pane) return;
  if (index < 0 || index > pane->PageCount()) return RaiseOutOfBoundsException();
  pane->InsertPage(index);
}

QV_EXPORT void PagePanelRemovePage(RuntimeObject* panel, int32_t index) {
  if (IsTabPanelControl(panel)) return TabPanelRemoveTab(panel, index);
  PagePanelPane* pane = PagePaneOf(panel);
  if (!pane) return;
  if (index < 0 || index >= pane->PageCount()) return RaiseOutOfBoundsException();
  pane->RemovePage(index);
}

namespace {

// Start-up binds the class by name.
FrameworkClassRow gPagePanelRow{"PagePanel", PagePanelClassRef};

}  // namespace
