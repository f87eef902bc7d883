// The methods and properties of a kit class as a compiled program's class
// record lists them, for the callers that find members by name (plugins, the
// debugger); tables of address constants, so they need no start-up code.
#ifndef QVKIT_KITMEMBERS_H
#define QVKIT_KITMEMBERS_H
#include <stdint.h>

namespace qvkit {

// `signature` is "%" return codes "%" parameter codes; `attributes` those of
// a class member (an Assigns setter has its value last).
struct KitMethod {
  const char* name;
  const char* signature;
  void* function;
  uint32_t attributes;
};

// `type` is the value's type code; a getter is called (object, 0), a setter
// (object, 0, value).
struct KitProperty {
  const char* name;
  const char* type;
  void* getter;
  void* setter;
};

struct MemberTable {
  const KitMethod* methods;
  uint32_t methodCount;
  const KitProperty* properties;
  uint32_t propertyCount;
};

// An interface that a kit class lists, with the class's functions for its
// methods in the interface's order.
struct KitInterface {
  const char* name;
  void* const* methods;
  uint32_t methodCount;
};

// The binding classes (BindingClasses.cpp): the sources' methods that bind
// receivers, the DataControl and its action, the popup's row-tag provider.
extern const uint32_t kDataControlSize, kDataControlActionSize, kPopupRowTagSize;
extern const MemberTable kTimerMembers, kPushButtonMembers, kDataControlMembers, kDataControlActionMembers,
    kPopupRowTagMembers;
extern const KitInterface kTimerSourceInterface, kPushButtonSourceInterface, kDataControlActionInterface,
    kPopupRowTagInterface;
// The list box's parts (BindingClasses.cpp).
extern const uint32_t kListSelectionProviderSize, kColumnValueProviderSize, kListboxActionSize;
extern const MemberTable kListSelectionProviderMembers, kColumnValueProviderMembers, kListboxActionMembers;
extern const KitInterface kListSelectionProviderInterface, kColumnValueProviderInterface, kListboxActionInterface;

// The check box, the radio button and their action parts (ButtonClasses.cpp).
extern const uint32_t kCheckBoxSize, kRadioButtonSize, kButtonActionSize;
extern const MemberTable kCheckBoxMembers, kRadioButtonMembers, kCheckBoxActionMembers, kRadioButtonActionMembers;
extern const KitInterface kCheckBoxNotifierInterface, kCheckBoxActionSourceInterface,
    kRadioButtonActionSourceInterface;

// The classes "Clipboard" and "DragItem" (TransferClasses.cpp).
extern const uint32_t kClipboardSize, kDragItemSize;
extern const MemberTable kClipboardMembers, kDragItemMembers;

// The control classes, the Window's drop methods and "Morvane.Rect"
// (ControlClasses.cpp).
extern const uint32_t kRectSize;
extern const MemberTable kWindowMembers, kControlMembers, kRectControlMembers, kCanvasMembers, kRectMembers;

// The edit control classes "EditField", "TextField" and "TextArea"
// (EditClasses.cpp).
extern const uint32_t kEditSize;
extern const MemberTable kEditMembers;

}  // namespace qvkit

#endif
