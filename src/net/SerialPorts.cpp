#include "net/SerialPorts.h"

// No serial ports exist yet.
void RunFireSerial() {}
bool AnySerialPortOpen() { return false; }
