#pragma once
#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "values/arrays/RuntimeArray.h"

// The Serial class's events, fired on the object; an event without a
// handler does nothing.
void FireSerialDataAvailable(RuntimeObject* serial);
// LastErrorCode is set by the caller.
QV_EXPORT void FireSerialError(RuntimeObject* serial);
// The codes of the watched lines that changed.
void FireSerialLineStateChanged(RuntimeObject* serial, ArrayObject* lines);

// "SerialPort" has no events.
ClassRef* SerialPortClassRef();
