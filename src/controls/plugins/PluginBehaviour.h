#pragma once
// Plugin-defined controls read a plugin's behaviour table and its control
// record's flags through this header; nothing else of either is read.
#include <cstddef>
#include <cstdint>

#include "core/plugins/PluginRegistrations.h"

struct RuntimeObject;
struct Rect16;

// The behaviour table a plugin registers with its control: 29 callback words,
// each nil when the plugin leaves it out. Every callback gets the control
// first; answers are read from their low byte. Character and key bytes and
// 16-bit modifiers travel zero-extended in full words.
struct PluginBehaviourTable {
  using Plain = void (*)(RuntimeObject* control);
  using Drawing = void (*)(RuntimeObject* control, RuntimeObject* graphics);
  using Point = void (*)(RuntimeObject* control, int32_t x, int32_t y);
  using Key = uint8_t (*)(RuntimeObject* control, uint32_t character, uint32_t key, uint32_t modifiers);
  using Answer = uint8_t (*)(RuntimeObject* control);
  using RawKey = uint8_t (*)(RuntimeObject* control, uint32_t virtualKey, int32_t keyCode);

  Plain constructor;
  Plain destructor;
  Drawing redraw;
  uint8_t (*mouseDown)(RuntimeObject* control, int32_t x, int32_t y, uint32_t modifiers);
  Point mouseDrag;
  Point mouseUp;
  Plain gotFocus;
  Plain lostFocus;
  Key keyDown;
  Plain open;
  Plain close;
  Plain idle;
  Drawing drawOffscreen;
  Plain specialBackground;
  uint32_t unused14[2];
  Plain mouseEnter;
  Plain mouseExit;
  Point mouseMove;
  void (*stateChanged)(RuntimeObject* control, int32_t change);
  void (*action)(RuntimeObject* control, int32_t zero);
  uint32_t (*controlHandle)(RuntimeObject* control);
  uint8_t (*mouseWheel)(RuntimeObject* control, int32_t x, int32_t y, int32_t delta);
  Plain enableMenuItems;
  uint8_t (*menuItemAction)(RuntimeObject* control, RuntimeObject* item);
  Answer acceptFocus;  // read from version 8 on
  Key keyUp;
  void (*redrawWithRects)(RuntimeObject* control, RuntimeObject* graphics, const Rect16* rects, int32_t count);
  // Read from version 12 on; the key code widened with its sign.
  RawKey unfilteredKeyDown;
};
static_assert(offsetof(PluginBehaviourTable, constructor) == 0);
static_assert(offsetof(PluginBehaviourTable, destructor) == 4);
static_assert(offsetof(PluginBehaviourTable, redraw) == 8);
static_assert(offsetof(PluginBehaviourTable, mouseDown) == 12);
static_assert(offsetof(PluginBehaviourTable, mouseDrag) == 16);
static_assert(offsetof(PluginBehaviourTable, mouseUp) == 20);
static_assert(offsetof(PluginBehaviourTable, gotFocus) == 24);
static_assert(offsetof(PluginBehaviourTable, lostFocus) == 28);
static_assert(offsetof(PluginBehaviourTable, keyDown) == 32);
static_assert(offsetof(PluginBehaviourTable, open) == 36);
static_assert(offsetof(PluginBehaviourTable, close) == 40);
static_assert(offsetof(PluginBehaviourTable, idle) == 44);
static_assert(offsetof(PluginBehaviourTable, drawOffscreen) == 48);
static_assert(offsetof(PluginBehaviourTable, specialBackground) == 52);
static_assert(offsetof(PluginBehaviourTable, mouseEnter) == 64);
static_assert(offsetof(PluginBehaviourTable, mouseExit) == 68);
static_assert(offsetof(PluginBehaviourTable, mouseMove) == 72);
static_assert(offsetof(PluginBehaviourTable, stateChanged) == 76);
static_assert(offsetof(PluginBehaviourTable, action) == 80);
static_assert(offsetof(PluginBehaviourTable, controlHandle) == 84);
static_assert(offsetof(PluginBehaviourTable, mouseWheel) == 88);
static_assert(offsetof(PluginBehaviourTable, enableMenuItems) == 92);
static_assert(offsetof(PluginBehaviourTable, menuItemAction) == 96);
static_assert(offsetof(PluginBehaviourTable, acceptFocus) == 100);
static_assert(offsetof(PluginBehaviourTable, keyUp) == 104);
static_assert(offsetof(PluginBehaviourTable, redrawWithRects) == 108);
static_assert(offsetof(PluginBehaviourTable, unfilteredKeyDown) == 112);
static_assert(sizeof(PluginBehaviourTable) == 29 * 4);

// The flags of a control record that the pane reads.
enum PluginControlFlag : uint32_t {
  kPluginTakesFocus = 0x1,
  kPluginAnswersRect = 0x8,
  kPluginSetsCursor = 0x20,
  kPluginOpaque = 0x100,
  kPluginKeepsArrowKeys = 0x400,
  kPluginTakesTab = 0x800,
};

// A control's definition as the pane and the exports read it; every part is
// empty for a control without a definition.
class PluginBehaviour {
 public:
  explicit PluginBehaviour(const PluginControlRegistration* registration) : registration_(registration) {}

  // The callback of a slot that every version has; nil when absent.
  template <typename Slot>
  Slot Get(Slot PluginBehaviourTable::*slot) const {
    const PluginBehaviourTable* table = Table();
    return table ? table->*slot : nullptr;
  }
  // The two slots that older records do not have.
  PluginBehaviourTable::Answer AcceptFocus() const {
    return Version() >= 8 ? Get(&PluginBehaviourTable::acceptFocus) : nullptr;
  }
  PluginBehaviourTable::RawKey UnfilteredKeyDown() const {
    return Version() >= 12 ? Get(&PluginBehaviourTable::unfilteredKeyDown) : nullptr;
  }
  bool Has(PluginControlFlag flag) const { return (Flags() & flag) != 0; }
  bool Defined() const { return registration_ != nullptr; }

 private:
  const PluginBehaviourTable* Table() const {
    return registration_ ? static_cast<const PluginBehaviourTable*>(registration_->behaviour) : nullptr;
  }
  int32_t Version() const {
    return registration_ && registration_->definition ? registration_->definition->version : 0;
  }
  uint32_t Flags() const {
    return registration_ && registration_->definition ? registration_->definition->flags : 0;
  }

  const PluginControlRegistration* registration_;
};
