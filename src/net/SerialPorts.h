#pragma once
// The main loop and the poll timer serve serial ports through this header.

// Services every open serial port and fires its due events.
void RunFireSerial();
// While a port is open the main loop waits at most 5 ms for messages.
bool AnySerialPortOpen();
