#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "values/arrays/RuntimeArray.h"

// The Serial control: every Serial object is on one list, newest first, from
// its initializer to its finalizer, and each open one is serviced by the
// main loop and the poll timer.
QV_EXPORT void RuntimeSerialInitializer(RuntimeObject* serial);
QV_EXPORT void RuntimeSerialFinalizer(RuntimeObject* serial);
QV_EXPORT void SerialShutdown();
// One service step: the output handed to the device, what arrived appended
// to the input and announced, the watched lines compared.
QV_EXPORT void serialTick(RuntimeObject* serial);
QV_EXPORT void FireLineChangedEvent(RuntimeObject* serial);
QV_EXPORT void SerialWatchLines(RuntimeObject* serial, ArrayObject* lines);
QV_EXPORT int32_t DebuggerSerialCount();
QV_EXPORT RuntimeObject* DebuggerSerialLookup(int32_t unread, int32_t index);
