#pragma once
// The main loop and the poll timer serve serial ports through this header.
#include "core/Export.h"

// Services every open serial port and fires its due events.
QV_EXPORT void RunFireSerial();
// While a Serial object exists the main loop waits at most 5 ms for messages.
bool AnySerialPortOpen();
