#pragma once
// Page panels, tab panels and group boxes keep their fields through this header; compiled code lays them out after a control's.
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"
#include "core/events/SharedAccessors.h"

// Page panels add these after the control's fields.
struct PagePanelFields {
  int32_t panelCount;
  int32_t value;  // the page last chosen through Value or kept by RemovePage
};
static_assert(offsetof(PagePanelFields, panelCount) == 0);
static_assert(offsetof(PagePanelFields, value) == 4);
static_assert(sizeof(PagePanelFields) == 8);

// A tab panel is a page panel: its Value and PanelCount are the page
// panel's, so the entry points of both read and write the same words.
struct TabPanelFields {
  PagePanelFields page;
  StringRecord* tabDefinition;  // one caption a line
  void* listener;               // owned, made by CreatePane
  ControlTextStyle style;
  uint8_t smallTabs;
};
static_assert(offsetof(TabPanelFields, page) == 0);
static_assert(offsetof(TabPanelFields, tabDefinition) == 8);
static_assert(offsetof(TabPanelFields, listener) == 12);
static_assert(offsetof(TabPanelFields, style) == 16);
static_assert(offsetof(TabPanelFields, smallTabs) == 28);
static_assert(sizeof(TabPanelFields) == 32);

// Group boxes add these after the control's fields.
struct GroupBoxFields {
  ControlTextStyle style;
  StringRecord* caption;
};
static_assert(offsetof(GroupBoxFields, style) == 0);
static_assert(offsetof(GroupBoxFields, caption) == 12);
static_assert(sizeof(GroupBoxFields) == 16);

inline PagePanelFields* PagePanelFieldsOf(RuntimeObject* panel) {
  return panel ? reinterpret_cast<PagePanelFields*>(ControlFieldsOf(panel) + 1) : nullptr;
}
inline TabPanelFields* TabPanelFieldsOf(RuntimeObject* panel) {
  return panel ? reinterpret_cast<TabPanelFields*>(ControlFieldsOf(panel) + 1) : nullptr;
}
inline GroupBoxFields* GroupBoxFieldsOf(RuntimeObject* box) {
  return box ? reinterpret_cast<GroupBoxFields*>(ControlFieldsOf(box) + 1) : nullptr;
}
