#pragma once
// The PushButton's exports, for the class kit, the other button kinds that share their bodies, and the tests.
#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void PushButtonCreatePane(RuntimeObject* button);
QV_EXPORT void PushButtonDestructor(RuntimeObject* button);
QV_EXPORT StringRecord* pushButtonTitleGetter(RuntimeObject* button);
QV_EXPORT void pushButtonTitleSetter(RuntimeObject* button, int32_t unused, StringRecord* caption);
QV_EXPORT uint8_t pushButtonDefaultGetter(RuntimeObject* button);
QV_EXPORT void pushButtonDefaultSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT uint8_t pushButtonCancelGetter(RuntimeObject* button);
QV_EXPORT void pushButtonCancelSetter(RuntimeObject* button, int32_t unused, uint8_t value);
QV_EXPORT int32_t pushButtonStyleGetter(RuntimeObject* button);
QV_EXPORT void pushButtonStyleSetter(RuntimeObject* button, int32_t unused, int32_t style);
QV_EXPORT void pushButtonPush(RuntimeObject* button);
// Its action receivers, told before its Action event.
QV_EXPORT void pbAddActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
QV_EXPORT void pbRemoveActionNotificationReceiver(RuntimeObject* button, RuntimeObject* receiver);
QV_TEXT_FONT_GETTER_DECLARATION(pushButton)
QV_TEXT_STYLE_DECLARATIONS(pushButton, pushButton, PushButton)
