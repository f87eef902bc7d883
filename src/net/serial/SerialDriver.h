#pragma once
// The Serial control drives its device through this header.
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "net/serial/SerialObjects.h"
#include "strings/classic/StringRecord.h"

// One Serial object's device: opened for overlapped I/O, its line settings
// applied from the object's properties, read and written without blocking.
// Every failure sets LastErrorCode and fires the object's Error event, whose
// handler may close the port; each call checks that it is still open.
bool SerialDeviceOpen(RuntimeObject* serial);
// Applies the properties; false only when it raised (bits and stop bits that
// cannot go together), true after a failure it reported.
bool SerialDeviceReset(RuntimeObject* serial);
// Cancels pending I/O and waits for it before freeing its records.
void SerialDeviceClose(SerialFields* fields);
// What arrived, after the line errors are reported; empty when nothing did.
MORVstring SerialDeviceRead(RuntimeObject* serial);
// Hands the output to the device and drops from its front what was accepted.
void SerialDeviceWrite(RuntimeObject* serial);
// Until the output is sent, a write fails or the port closes.
void SerialDeviceDrain(RuntimeObject* serial);
bool SerialDeviceLineState(RuntimeObject* serial, int32_t line);
void SerialDeviceBreak(RuntimeObject* serial, bool on);

// "COM" and the number, ASCII.
MORVstring ComPortName(int32_t number);
// The path with the "\\.\" device prefix, unless it begins with it.
MORVstring WithDevicePrefix(const MORVstring& path);
// The text (input or output) with the bytes after it; unchanged when memory ran out.
void AppendSerialBytes(StringRecord** text, const MORVstring& bytes);

// LastErrorCode takes the code and Error fires.
void ReportSerialError(RuntimeObject* serial, int32_t code);
