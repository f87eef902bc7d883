#pragma once
// The CheckBox's exports, for the class kit, its bound kind, the radio button that shares their bodies, and the tests.
#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// What a DataControl's record logic asks of a bound check box (kind 4),
// registered at start-up.
class BoundControlKind;
BoundControlKind* CheckBoxBoundKind();

QV_EXPORT void CheckBoxCreatePane(RuntimeObject* box);
QV_EXPORT void checkBoxDestructor(RuntimeObject* box);
QV_EXPORT int32_t CheckBoxStateGetter(RuntimeObject* box);
QV_EXPORT void CheckBoxStateSetter(RuntimeObject* box, int32_t unused, int32_t state);
QV_EXPORT uint8_t checkBoxValueGetter(RuntimeObject* box);
QV_EXPORT void checkBoxValueSetter(RuntimeObject* box, int32_t unused, uint8_t value);
QV_EXPORT void checkBoxSetBoolean(RuntimeObject* box, uint8_t value);
QV_EXPORT StringRecord* checkBoxTitleGetter(RuntimeObject* box);
QV_EXPORT void checkBoxTitleSetter(RuntimeObject* box, int32_t unused, StringRecord* caption);
QV_EXPORT void CheckBoxDataSourceSetter(RuntimeObject* box, int32_t unused, StringRecord* name);
QV_EXPORT StringRecord* CheckBoxDataFieldGetter(RuntimeObject* box);
QV_EXPORT void CheckBoxDataFieldSetter(RuntimeObject* box, int32_t unused, StringRecord* name);
QV_EXPORT void checkBoxAddDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver);
QV_EXPORT void checkBoxRemoveDataNotificationReceiver(RuntimeObject* box, RuntimeObject* receiver);
// "getCheckedAction" and "getUncheckedAction", in any case; nil for other names.
QV_EXPORT RuntimeObject* checkBoxGetBoundPart(RuntimeObject* box, StringRecord* name);
QV_EXPORT void cbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void cbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void checkBoxActionDestructor(RuntimeObject* part);
QV_TEXT_FONT_GETTER_DECLARATION(checkBox)
QV_TEXT_STYLE_DECLARATIONS(checkBox, checkBox, CheckBox)
// DataSource lies where a push button keeps its caption: one body serves both.
inline constexpr auto& CheckBoxDataSourceGetter = pushButtonTitleGetter;
