#pragma once
// The OLEContainer control's exports, through which compiled code hosts ActiveX controls.
#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// "OLEContainer", with the events ShowObject, EventTriggered, GotFocus,
// LostFocus and EnableWindowlessMode bound on first use.
ClassRef* OLEContainerClassRef();

QV_EXPORT void OLEContainerCreatePane(RuntimeObject* control);
QV_EXPORT uint8_t OLEContainerCreateObject(RuntimeObject* control, uint8_t activate);
QV_EXPORT void OLEContainerDestroyObject(RuntimeObject* control);
QV_EXPORT void OLEContainerShow(RuntimeObject* control);
QV_EXPORT uint8_t OLEContainerShowPropertyPages(RuntimeObject* control);
QV_EXPORT void OLEContainerSubscribe(RuntimeObject* control, StringRecord* interfaceID);
QV_EXPORT void OLEContainerUnsubscribe(RuntimeObject* control, StringRecord* interfaceID);
QV_EXPORT RuntimeObject* OLEContainerContentGetter(RuntimeObject* control);
QV_EXPORT void OLEContainerDestructor(RuntimeObject* control);
QV_EXPORT StringRecord* OLEContainerProgramIDGetter(RuntimeObject* control);
QV_EXPORT void OLEContainerProgramIDSetter(RuntimeObject* control, StringRecord* value);
QV_EXPORT uint8_t OLEContainerDesignModeGetter(RuntimeObject* control);
QV_EXPORT void OLEContainerDesignModeSetter(RuntimeObject* control, uint8_t value);
