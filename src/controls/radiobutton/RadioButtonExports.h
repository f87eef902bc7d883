#pragma once
// The RadioButton's exports, for the class kit and the tests.
#include <cstdint>

#include "controls/checkbox/CheckBoxExports.h"
#include "controls/control/TextStyleExports.h"
#include "controls/pushbutton/PushButtonExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void RadioCreatePane(RuntimeObject* radio);
QV_EXPORT void radioDestructor(RuntimeObject* radio);
QV_EXPORT void radioValueSetter(RuntimeObject* radio, int32_t unused, uint8_t value);
QV_EXPORT void radioTitleSetter(RuntimeObject* radio, int32_t unused, StringRecord* caption);
// "getCheckedAction" and "getUncheckedAction", in any case; nil for other names.
QV_EXPORT RuntimeObject* radioGetBoundPart(RuntimeObject* radio, StringRecord* name);
QV_EXPORT void rbaAddActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void rbaRemoveActionNotificationReceiver(RuntimeObject* part, RuntimeObject* receiver);
QV_EXPORT void radioButtonActionDestructor(RuntimeObject* part);
QV_TEXT_STYLE_DECLARATIONS(radio, radio, Radio)
// Fields at the places where a push button or a check box keeps one of the
// same shape share its body.
inline constexpr auto& radioTitleGetter = pushButtonTitleGetter;
inline constexpr auto& radioValueGetter = pushButtonBoldGetter;
inline constexpr auto& radioTextFontGetter = checkBoxTitleGetter;
