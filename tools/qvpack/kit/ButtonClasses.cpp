// The kit's check box and radio button as a compiled program declares them:
// their properties, the check box as a data notifier, and their action parts
// as action sources.
// The class records first: windows.h makes "interface" a keyword.
#include "core/objects/RuntimeClass.h"

#include "controls/checkbox/CheckBoxExports.h"
#include "controls/checkbox/CheckBoxFields.h"
#include "controls/control/ButtonActions.h"
#include "controls/radiobutton/RadioButtonExports.h"
#include "controls/radiobutton/RadioButtonFields.h"
#include "KitMembers.h"

namespace qvkit {

namespace {

constexpr uint32_t kPublic = RuntimeClassMember::kPublic;

// Once cast, any function fits any row, so a wrong function in a table is not caught when
// compiling.
#define QVKIT_FN(function) reinterpret_cast<void*>(function)

// The first two rows are also the slots of the notifier interface below; GetBoundPart, which takes
// a string and gives an object, is reached by name only.
const KitMethod kCheckBoxMethods[] = {
    {"addDataNotificationReceiver", "%%o", QVKIT_FN(checkBoxAddDataNotificationReceiver), kPublic},
    {"removeDataNotificationReceiver", "%%o", QVKIT_FN(checkBoxRemoveDataNotificationReceiver), kPublic},
    {"GetBoundPart", "%o%s", QVKIT_FN(checkBoxGetBoundPart), kPublic},
};
// Value and State have separate accessor pairs because their types differ: a boolean for Value, a
// 32-bit integer for State. In each row the getter comes before the setter, and as both are
// untyped addresses the compiler would not notice a swap.
const KitProperty kCheckBoxProperties[] = {
    {"Value", "b", QVKIT_FN(checkBoxValueGetter), QVKIT_FN(checkBoxValueSetter)},
    {"State", "i4", QVKIT_FN(CheckBoxStateGetter), QVKIT_FN(CheckBoxStateSetter)},
    {"Caption", "s", QVKIT_FN(checkBoxTitleGetter), QVKIT_FN(checkBoxTitleSetter)},
    // CheckBoxDataSourceGetter is the push button's caption getter.
    {"DataSource", "s", QVKIT_FN(pushButtonTitleGetter), QVKIT_FN(CheckBoxDataSourceSetter)},
    {"DataField", "s", QVKIT_FN(CheckBoxDataFieldGetter), QVKIT_FN(CheckBoxDataFieldSetter)},
};
// Slots have no names, so their order is the contract: add first, then remove.
void* const kCheckBoxNotifierMethods[] = {QVKIT_FN(checkBoxAddDataNotificationReceiver),
                                          QVKIT_FN(checkBoxRemoveDataNotificationReceiver)};

// Unlike the check box, the radio button has no data receiver methods here, and so no notifier
// interface further down.
const KitMethod kRadioButtonMethods[] = {
    {"GetBoundPart", "%o%s", QVKIT_FN(radioGetBoundPart), kPublic},
};
const KitProperty kRadioButtonProperties[] = {
    // radioValueGetter is the push button's Bold getter.
    {"Value", "b", QVKIT_FN(pushButtonBoldGetter), QVKIT_FN(radioValueSetter)},
};

// The check box action and the radio button action use the same names and signatures but different
// functions, cba and rba, so each needs its own method table and its own slot table.
const KitMethod kCheckBoxActionMethods[] = {
    {"addActionNotificationReceiver", "%%o", QVKIT_FN(cbaAddActionNotificationReceiver), kPublic},
    {"removeActionNotificationReceiver", "%%o", QVKIT_FN(cbaRemoveActionNotificationReceiver), kPublic},
};
void* const kCheckBoxActionSourceMethods[] = {QVKIT_FN(cbaAddActionNotificationReceiver),
                                              QVKIT_FN(cbaRemoveActionNotificationReceiver)};
const KitMethod kRadioButtonActionMethods[] = {
    {"addActionNotificationReceiver", "%%o", QVKIT_FN(rbaAddActionNotificationReceiver), kPublic},
    {"removeActionNotificationReceiver", "%%o", QVKIT_FN(rbaRemoveActionNotificationReceiver), kPublic},
};
void* const kRadioButtonActionSourceMethods[] = {QVKIT_FN(rbaAddActionNotificationReceiver),
                                                 QVKIT_FN(rbaRemoveActionNotificationReceiver)};

#undef QVKIT_FN

}  // namespace

// The object header, the fields shared by controls and the check box's own fields, added up in
// that order. Without extern these constants would be private to this file and other kit files
// could not link to them.
extern const uint32_t kCheckBoxSize = sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(CheckBoxFields);
extern const uint32_t kRadioButtonSize = sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(RadioButtonFields);
// One size serves both action classes, as both are laid out with ButtonActionFields. Giving one of
// them a field of its own would call for a second constant.
extern const uint32_t kButtonActionSize = sizeof(RuntimeObject) + sizeof(ButtonActionFields);

// Three methods and five properties, counted by hand: a new row in either array takes effect only
// when its number here is raised too, and a number that is too high reads past the array.
extern const MemberTable kCheckBoxMembers = {kCheckBoxMethods, 3, kCheckBoxProperties, 5};
extern const MemberTable kRadioButtonMembers = {kRadioButtonMethods, 1, kRadioButtonProperties, 1};
extern const MemberTable kCheckBoxActionMembers = {kCheckBoxActionMethods, 2, nullptr, 0};
extern const MemberTable kRadioButtonActionMembers = {kRadioButtonActionMethods, 2, nullptr, 0};

// The check box itself is a "dataNotifier", while its action part is the "actionSource"; the add
// and remove slots of the two take different kinds of receiver, so their tables must not be
// exchanged.
extern const KitInterface kCheckBoxNotifierInterface = {"dataNotifier", kCheckBoxNotifierMethods, 2};
extern const KitInterface kCheckBoxActionSourceInterface = {"actionSource", kCheckBoxActionSourceMethods, 2};
extern const KitInterface kRadioButtonActionSourceInterface = {"actionSource", kRadioButtonActionSourceMethods, 2};

}  // namespace qvkit
