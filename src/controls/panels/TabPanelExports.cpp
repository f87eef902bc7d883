// The TabPanel's exports; the plain field accessors take the shared shapes.
#include <new>
#include <string>

#include "controls/control/Control.h"
#include "controls/control/TextStyleExports.h"
#include "controls/control/TextStyles.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/TabPanel.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/EndOfLine.h"

namespace {

constexpr uint32_t kOwn = kControlKindFields;
// Where the text style lies, for the shared accessor macros at the end; it has to name the same
// field that StyleOf returns.
constexpr uint32_t kStyleAt = kOwn + offsetof(TabPanelFields, style);

ControlTextStyle* StyleOf(RuntimeObject* panel) {
  TabPanelFields* own = IsTabPanelControl(panel) ? TabPanelFieldsOf(panel) : nullptr;
  return own ? &own->style : nullptr;
}

// Without a pane nothing is applied here; TabPanelCreatePane reads the stored style itself, so a
// style set earlier still reaches the pane.
void ReapplyStyle(RuntimeObject* panel) {
  if (TabPanelPane* pane = TabPaneOf(panel)) pane->SetFont(TextStyleFromControl(TabPanelFieldsOf(panel)->style));
}

constexpr StyleTarget kTabPanelStyle = {StyleOf, ReapplyStyle};

// One tab for every line of the definition: its line endings become carriage
// returns, and a carriage return or a zero byte ends a caption; an ending at
// the very end adds no empty tab.
void AppendDefinedTabs(TabPanelPane* pane, const MORVstring& definition) {
  MORVstring separator("\r", kEncodingASCII);
  // The converted text has to stay in a local of its own, since bytes points into it until the
  // loop ends.
  MORVstring text = MORVstring::Adopt(
      RuntimeReplaceLineEndings(ConvertStringEncoding(kEncodingUTF8, definition).Record(), separator.Record()));
  const char* bytes = reinterpret_cast<const char*>(text.DataPtr());
  uint32_t length = text.ByteLength(), start = 0;
  // The loop also visits i == length, which closes a last caption without an ending. For "A\rB" it
  // appends "A" at i = 1 and "B" at i = 3.
  for (uint32_t i = 0; i <= length; ++i) {
    bool ends = i == length || bytes[i] == '\r' || bytes[i] == '\0';
    if (!ends) continue;
    // An ending inside the text adds its tab even when the caption is empty, so "A\r\rB" gives
    // three tabs. At the end of the text only a started caption counts: "A\r" gives one tab, and
    // an empty definition gives none.
    if (i < length || i > start)
      pane->AppendTab(MORVstring::FromBytes(bytes + start, i - start, kEncodingUTF8));
    start = i + 1;
  }
}

// The exported tab operations raise for an index outside 0 .. last.
bool InRange(int32_t index, int32_t last) {
  // Callers pass TabCount() - 1 for existing tabs. With no tabs that is -1, so any index raises.
  // The false result keeps them from going on to the pane.
  if (index >= 0 && index <= last) return true;
  RaiseOutOfBoundsException();
  return false;
}

// The caption accessors treat a closing pane like a missing one: they neither raise nor touch its
// tabs.
TabPanelPane* OpenPane(RuntimeObject* panel) {
  TabPanelPane* pane = TabPaneOf(panel);
  return pane && !pane->Closing() ? pane : nullptr;
}

}  // namespace

// The listener is made first because the pane takes it in its constructor, and the tabs are added
// last, to a pane that the control already knows and that has its parent.
QV_EXPORT void TabPanelCreatePane(RuntimeObject* panel) {
  ControlFields* fields = IsTabPanelControl(panel) ? ControlFieldsOf(panel) : nullptr;
  if (!fields) return;
  TabPanelFields* own = TabPanelFieldsOf(panel);
  MORVstring definition(own->tabDefinition);
  auto* listener = new (std::nothrow) TabPanelListener(panel);
  // The control owns a single listener, so one left from an earlier pane goes before the field
  // takes the new one.
  delete static_cast<TabPanelListener*>(own->listener);
  own->listener = listener;
  SubPane* parent = ParentPaneOf(panel);
  const Rect16& b = fields->bounds;
  // Points are packed vertical first, so top comes before left and bottom before right.
  auto* pane = new (std::nothrow) TabPanelPane(listener, panel, parent, fields->panelIndex,
                                               TextStyleFromControl(own->style), PackPoint(b.top, b.left),
                                               PackPoint(b.bottom, b.right));
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  AppendDefinedTabs(pane, definition);
}

QV_EXPORT void tabPanelDestructor(RuntimeObject* panel) {
  TabPanelFields* own = IsTabPanelControl(panel) ? TabPanelFieldsOf(panel) : nullptr;
  if (!own) return;
  // The pane can outlive the control, so it has to drop its listener pointer before the listener
  // is deleted below.
  if (TabPanelPane* pane = TabPaneOf(panel)) pane->ForgetListener();
  StringRelease(own->tabDefinition);
  StringRelease(own->style.font);
  // The fields are cleared after the release so that nothing finds the freed strings through them.
  own->tabDefinition = own->style.font = nullptr;
  delete static_cast<TabPanelListener*>(own->listener);
  own->listener = nullptr;
}

// This only stores the text. Tabs of an open pane stay as they are, because the definition is read
// when a pane is created.
QV_EXPORT void TabPanelTabDefinitionSetter(RuntimeObject* panel, int32_t, StringRecord* definition) {
  if (TabPanelFields* own = IsTabPanelControl(panel) ? TabPanelFieldsOf(panel) : nullptr)
    ReplaceCountedString(&own->tabDefinition, definition);
}

// The answer comes from the tab control and not from the stored value. Without a pane it is 0, the
// same as for the first tab.
QV_EXPORT int32_t tabPanelValueGetter(RuntimeObject* panel) {
  TabPanelPane* pane = TabPaneOf(panel);
  return pane ? pane->Selection() : 0;
}

// A value outside the tabs raises, negative or not.
QV_EXPORT void tabPanelValueSetter(RuntimeObject* panel, int32_t, int32_t value) {
  TabPanelFields* own = IsTabPanelControl(panel) ? TabPanelFieldsOf(panel) : nullptr;
  if (!own) return;
  // Without a pane the value is stored and no range is checked, since there are no tabs to compare
  // it with.
  own->page.value = value;
  TabPanelPane* pane = TabPaneOf(panel);
  if (pane && InRange(value, pane->TabCount() - 1)) pane->Select(value);
}

QV_EXPORT StringRecord* tabPanelCaptionGetter(RuntimeObject* panel, int32_t index) {
  TabPanelPane* pane = OpenPane(panel);
  if (!pane || !InRange(index, pane->TabCount() - 1)) return nullptr;
  // Detach hands the record over to the caller, so the temporary string does not release it.
  return pane->GetTabCaption(index).Detach();
}

QV_EXPORT void tabPanelCaptionSetter(RuntimeObject* panel, int32_t index, StringRecord* caption) {
  TabPanelPane* pane = OpenPane(panel);
  if (pane && InRange(index, pane->TabCount() - 1)) pane->SetTabCaption(index, MORVstring(caption));
}

QV_EXPORT void TabPanelAppendTab(RuntimeObject* panel, StringRecord* caption) {
  if (TabPanelPane* pane = TabPaneOf(panel)) {
    pane->AppendTab(MORVstring(caption));
    pane->Redraw(nullptr, true);
  }
}

// An index equal to the tab count is allowed and adds at the end: with three tabs 0 to 3 pass and
// 4 raises. TabPanelRemoveTab stops at 2 in that case.
QV_EXPORT void TabPanelInsertTab(RuntimeObject* panel, int32_t index, StringRecord* caption) {
  TabPanelPane* pane = TabPaneOf(panel);
  if (pane && InRange(index, pane->TabCount())) pane->InsertTab(index, MORVstring(caption));
}

QV_EXPORT void TabPanelRemoveTab(RuntimeObject* panel, int32_t index) {
  TabPanelPane* pane = TabPaneOf(panel);
  if (pane && InRange(index, pane->TabCount() - 1)) pane->RemoveTab(index);
}

// Without a pane the result is -1, the same answer as for a point off the tabs.
QV_EXPORT int32_t TabPanelTabClickedOn(RuntimeObject* panel, int32_t x, int32_t y) {
  TabPanelPane* pane = TabPaneOf(panel);
  return pane ? pane->TabClickedOn(x, y) : -1;
}

QV_EXPORT uint8_t TabPanelSmallTabsGetter(RuntimeObject* panel) {
  return BooleanGetter<FieldsAfterHeader, kOwn + offsetof(TabPanelFields, smallTabs)>(panel);
}

QV_EXPORT void TabPanelSmallTabsSetter(RuntimeObject* panel, int32_t unread, uint8_t value) {
  BooleanSetter<FieldsAfterHeader, kOwn + offsetof(TabPanelFields, smallTabs)>(panel, unread, value);
}

// These macros produce the font getter and the other text style exports; kTabPanelStyle gives them
// the way to find the style and to apply it to an open pane after a change.
QV_TEXT_FONT_GETTER(TabPanel, kStyleAt)
QV_TEXT_STYLE_EXPORTS(TabPanel, tabPanel, TabPanel, kStyleAt, kTabPanelStyle)
