#include "controls/panels/PanelPages.h"

#include <vector>

#include "app/panes/SubPane.h"
#include "controls/control/Control.h"

void ShiftChildPages(SubPane* panel, int32_t after, int32_t delta) {
  const PaneArray& children = panel->Children();
  for (int32_t i = 0; i < children.Count(); ++i) {
    SubPane* child = children.At(i);
    if (child->Closing() || child->PanelIndex() <= after) continue;
    int32_t page = child->PanelIndex() + delta;
    if (RuntimeObject* control = child->RunControl()) {
      SetControlPanelIndex(control, page);
      if (SubPane* pane = ControlPane(control)) pane->SetPanelIndex(page);
    } else {
      child->SetPanelIndex(page);
    }
  }
}

void CloseChildrenOfPage(SubPane* panel, int32_t page) {
  std::vector<SubPane*> onPage;
  for (int32_t i = 0; i < panel->Children().Count(); ++i)
    if (panel->Children().At(i)->PanelIndex() == page) onPage.push_back(panel->Children().At(i));
  for (size_t i = onPage.size(); i-- > 0;) {
    SubPane* child = onPage[i];
    panel->RemoveChild(child);
    if (RuntimeObject* control = child->RunControl())
      ControlClose(control);
    else
      child->Close();
  }
}
