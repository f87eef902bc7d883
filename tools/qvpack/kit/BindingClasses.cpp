// The kit's binding classes as a compiled program declares them: the Timer
// and the push button as action sources, the DataControl with the properties
// that mass-property input and plugins find by name, and its action, an
// action receiver, the popup menu's row-tag provider, a data receiver, and
// the list box's parts: its selection and column value providers, told of its
// selection changes, and its focus actions, action sources.
#include "app/timers/TimerObject.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "controls/lists/PopupRowTagProvider.h"
#include "database/datacontrol/DataControl.h"
#include "database/datacontrol/DataControlFields.h"
#include "listbox/binding/BoundParts.h"
#include "KitMembers.h"

extern "C" {
// These have C linkage, so the linker matches them by name alone. A parameter list that differs
// from the library's own definition would still build and go wrong only when the function is
// called.
void TimerAddActionNotificationReceiver(RuntimeObject* timer, RuntimeObject* receiver);
void TimerRemoveActionNotificationReceiver(RuntimeObject* timer, RuntimeObject* receiver);
void popupRowTagDataChanged(RuntimeObject* provider);
void listSelectionSetBoolean(RuntimeObject* provider, uint8_t value);
void listSelectionChanging(RuntimeObject* provider);
void listSelectionChanged(RuntimeObject* provider);
void lcvpSelectionChanging(RuntimeObject* provider);
}

namespace qvkit {

namespace {

constexpr uint32_t kPublic = RuntimeClassMember::kPublic;

// The cast drops the function's type, so the compiler cannot check a row's signature text against
// the function beside it. The two have to be kept in step by hand.
#define QVKIT_FN(function) reinterpret_cast<void*>(function)

// Each row gives a name, a signature, the function and its flags. The signature leaves out the
// object the method is called on: TimerAddActionNotificationReceiver takes the timer and a
// receiver and returns nothing, and its text "%%o" mentions only the receiver.
const KitMethod kTimerMethods[] = {
    {"addActionNotificationReceiver", "%%o", QVKIT_FN(TimerAddActionNotificationReceiver), kPublic},
    {"removeActionNotificationReceiver", "%%o", QVKIT_FN(TimerRemoveActionNotificationReceiver), kPublic},
};
// The same two functions as in the method table, but without names: a slot is known only by its
// position, so add has to stay before remove. With the two swapped, a caller that adds a receiver
// through the interface would remove it instead.
void* const kTimerSourceMethods[] = {QVKIT_FN(TimerAddActionNotificationReceiver),
                                     QVKIT_FN(TimerRemoveActionNotificationReceiver)};

// The names and signatures equal the timer's, but the functions are the push button's own, so the
// two classes cannot share one table.
const KitMethod kPushButtonMethods[] = {
    {"addActionNotificationReceiver", "%%o", QVKIT_FN(pbAddActionNotificationReceiver), kPublic},
    {"removeActionNotificationReceiver", "%%o", QVKIT_FN(pbRemoveActionNotificationReceiver), kPublic},
};
void* const kPushButtonSourceMethods[] = {QVKIT_FN(pbAddActionNotificationReceiver),
                                          QVKIT_FN(pbRemoveActionNotificationReceiver)};

// In a signature the result stands after the first percent sign and the parameters after the
// second. So "%%i4" on MoveTo takes an integer and gives nothing back, "%i4%" on RowCount gives an
// integer and takes nothing, and "%o%s" on GetBoundPart takes a string and gives an object.
const KitMethod kDataControlMethods[] = {
    {"RunQuery", "%", QVKIT_FN(DataControlRunQuery), kPublic},
    {"MoveFirst", "%", QVKIT_FN(DataControlMoveFirst), kPublic},
    {"MovePrev", "%", QVKIT_FN(DataControlMovePrev), kPublic},
    {"MoveNext", "%", QVKIT_FN(DataControlMoveNext), kPublic},
    {"MoveLast", "%", QVKIT_FN(DataControlMoveLast), kPublic},
    {"MoveTo", "%%i4", QVKIT_FN(DataControlMoveTo), kPublic},
    {"RowCount", "%i4%", QVKIT_FN(DataControlRowCount), kPublic},
    {"Row", "%i4%", QVKIT_FN(DataControlRow), kPublic},
    {"GetBoundPart", "%o%s", QVKIT_FN(DataControlGetBoundPart), kPublic},
};
// Each row pairs a type with a getter and a setter, in that order; as both are untyped addresses,
// swapping them would still compile. Some functions are not called after their property: SQLQuery
// is set by DataControlQuerySetter and TextColor by DataControlColorSetter. The row count and the
// current row are not here but among the methods, without a setter.
const KitProperty kDataControlProperties[] = {
    {"Caption", "s", QVKIT_FN(DataControlCaptionGetter), QVKIT_FN(DataControlCaptionSetter)},
    {"TableName", "s", QVKIT_FN(DataControlTableNameGetter), QVKIT_FN(DataControlTableNameSetter)},
    {"SQLQuery", "s", QVKIT_FN(DataControlSQLQueryGetter), QVKIT_FN(DataControlQuerySetter)},
    {"Database", "o<Database>", QVKIT_FN(DataControlDBGetter), QVKIT_FN(DataControlDBSetter)},
    {"ReadOnly", "b", QVKIT_FN(DataControlReadOnlyGetter), QVKIT_FN(DataControlReadOnlySetter)},
    {"Commit", "b", QVKIT_FN(DataControlCommitGetter), QVKIT_FN(DataControlCommitSetter)},
    {"TextColor", "c", QVKIT_FN(DataControlTextColorGetter), QVKIT_FN(DataControlColorSetter)},
};

const KitMethod kDataControlActionMethods[] = {
    {"PerformAction", "%", QVKIT_FN(DataControlActionPerformAction), kPublic},
};
// The receiver interface has this one slot, filled with the function that PerformAction also
// names, so a call by name and a call through the interface end in the same code.
void* const kPerformActionMethods[] = {QVKIT_FN(DataControlActionPerformAction)};

const KitMethod kPopupRowTagMethods[] = {
    {"DataChanged", "%", QVKIT_FN(popupRowTagDataChanged), kPublic},
};
void* const kDataChangedMethods[] = {QVKIT_FN(popupRowTagDataChanged)};

// Only the first two rows also go into the interface table below. The boolean accessors and the
// data receiver pair are offered by name alone, so renaming one of those rows takes away the only
// entry this file gives it.
const KitMethod kListSelectionProviderMethods[] = {
    {"selectionChanging", "%", QVKIT_FN(listSelectionChanging), kPublic},
    {"selectionChanged", "%", QVKIT_FN(listSelectionChanged), kPublic},
    {"getBoolean", "%b%", QVKIT_FN(listSelectionGetBoolean), kPublic},
    {"setBoolean", "%%b", QVKIT_FN(listSelectionSetBoolean), kPublic},
    {"addDataNotificationReceiver", "%%o", QVKIT_FN(listSelectionAddDataNotificationReceiver), kPublic},
    {"removeDataNotificationReceiver", "%%o", QVKIT_FN(listSelectionRemoveDataNotificationReceiver), kPublic},
};
// Changing comes before changed, and the column value provider's table keeps the same order. Both
// tables fill the same interface, so their slots have to agree.
void* const kListSelectionProviderReceiverMethods[] = {QVKIT_FN(listSelectionChanging),
                                                       QVKIT_FN(listSelectionChanged)};

// This provider deals in strings where the selection provider deals in booleans, and it has one
// more row, dataAvailable, which makes seven rows against six.
const KitMethod kColumnValueProviderMethods[] = {
    {"selectionChanging", "%", QVKIT_FN(lcvpSelectionChanging), kPublic},
    {"selectionChanged", "%", QVKIT_FN(lcvpSelectionChanged), kPublic},
    {"getString", "%s%", QVKIT_FN(lcvpGetString), kPublic},
    {"setString", "%%s", QVKIT_FN(lcvpSetString), kPublic},
    {"dataAvailable", "%b%", QVKIT_FN(lcvpDataAvailable), kPublic},
    {"addDataNotificationReceiver", "%%o", QVKIT_FN(lcvpAddDataNotificationReceiver), kPublic},
    {"removeDataNotificationReceiver", "%%o", QVKIT_FN(lcvpRemoveDataNotificationReceiver), kPublic},
};
// Both slots must hold the lcvp functions. The selection provider's functions have the same shape
// and would compile here too, but they belong to another object type.
void* const kColumnValueProviderReceiverMethods[] = {QVKIT_FN(lcvpSelectionChanging),
                                                     QVKIT_FN(lcvpSelectionChanged)};

const KitMethod kListboxActionMethods[] = {
    {"addActionNotificationReceiver", "%%o", QVKIT_FN(lbaAddActionNotificationReceiver), kPublic},
    {"removeActionNotificationReceiver", "%%o", QVKIT_FN(lbaRemoveActionNotificationReceiver), kPublic},
};
void* const kListboxActionSourceMethods[] = {QVKIT_FN(lbaAddActionNotificationReceiver),
                                             QVKIT_FN(lbaRemoveActionNotificationReceiver)};

#undef QVKIT_FN

}  // namespace

// Constants at namespace scope are private to their file in C++ unless declared extern, so the
// word is needed on these definitions for other kit files to link to them. The size is the object
// header, then the fields every control has, then the DataControl's own; the sum adds no padding
// between the parts.
extern const uint32_t kDataControlSize = sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(DataControlFields);
// The action has no control fields, so its own fields are counted straight after the object
// header.
extern const uint32_t kDataControlActionSize = sizeof(RuntimeObject) + sizeof(DataControlActionFields);
// From here on the size is that of one complete library type, so a field added to that type is
// counted without a change here.
extern const uint32_t kPopupRowTagSize = sizeof(PopupRowTagProvider);
extern const uint32_t kListSelectionProviderSize = sizeof(ListSelectionProvider);
extern const uint32_t kColumnValueProviderSize = sizeof(ListColumnValueProvider);
extern const uint32_t kListboxActionSize = sizeof(ListboxAction);

// The counts are written by hand and nothing compares them with the arrays. A row added above
// stays unseen until its count is raised, and a count that is too high makes a reader run past the
// end of the array. A class without properties has a null table and the count 0.
extern const MemberTable kTimerMembers = {kTimerMethods, 2, nullptr, 0};
extern const MemberTable kPushButtonMembers = {kPushButtonMethods, 2, nullptr, 0};
// Nine methods, from RunQuery to GetBoundPart, and seven properties, from Caption to TextColor.
extern const MemberTable kDataControlMembers = {kDataControlMethods, 9, kDataControlProperties, 7};
extern const MemberTable kDataControlActionMembers = {kDataControlActionMethods, 1, nullptr, 0};
extern const MemberTable kPopupRowTagMembers = {kPopupRowTagMethods, 1, nullptr, 0};
extern const MemberTable kListSelectionProviderMembers = {kListSelectionProviderMethods, 6, nullptr, 0};
extern const MemberTable kColumnValueProviderMembers = {kColumnValueProviderMethods, 7, nullptr, 0};
extern const MemberTable kListboxActionMembers = {kListboxActionMethods, 2, nullptr, 0};

// The name says which interface the slots belong to, and the last number is how many slots there
// are. The timer, the push button and the list box action all give "actionSource" with two slots,
// each with its own functions.
extern const KitInterface kTimerSourceInterface = {"actionSource", kTimerSourceMethods, 2};
extern const KitInterface kPushButtonSourceInterface = {"actionSource", kPushButtonSourceMethods, 2};
extern const KitInterface kDataControlActionInterface = {"actionNotificationReceiver", kPerformActionMethods, 1};
extern const KitInterface kPopupRowTagInterface = {"dataNotificationReceiver", kDataChangedMethods, 1};
// Two slots although the class has six methods: the count is that of the interface's methods, not
// of the class's.
extern const KitInterface kListSelectionProviderInterface = {"listSelectionNotificationReceiver",
                                                             kListSelectionProviderReceiverMethods, 2};
extern const KitInterface kColumnValueProviderInterface = {"listSelectionNotificationReceiver",
                                                           kColumnValueProviderReceiverMethods, 2};
extern const KitInterface kListboxActionInterface = {"actionSource", kListboxActionSourceMethods, 2};

}  // namespace qvkit
