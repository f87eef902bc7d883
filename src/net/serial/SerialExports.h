/*
 * Declares the C++ side of the Serial and SerialPort members: property accessors first, then the
 * methods on an open or closed port, then the lookup of ports.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "net/serial/SerialControl.h"
#include "net/serial/SerialEvents.h"
#include "net/serial/SerialObjects.h"
#include "strings/classic/StringRecord.h"

// The Serial class's exports; setters take the object and the value.
QV_EXPORT int16_t SerialBitsGetter(RuntimeObject* serial);
// Values 0 to 2 mean 5 to 7 data bits; others mean 8.
QV_EXPORT void SerialBitsSetter(RuntimeObject* serial, int32_t value);
QV_EXPORT int16_t SerialStopGetter(RuntimeObject* serial);
QV_EXPORT void SerialStopSetter(RuntimeObject* serial, int32_t value);
QV_EXPORT int16_t SerialParityGetter(RuntimeObject* serial);
QV_EXPORT void SerialParitySetter(RuntimeObject* serial, int32_t value);
QV_EXPORT int16_t SerialPortGetter(RuntimeObject* serial);
QV_EXPORT void SerialPortSetter(RuntimeObject* serial, int32_t value);
QV_EXPORT uint8_t SerialXONGetter(RuntimeObject* serial);
QV_EXPORT void SerialXONSetter(RuntimeObject* serial, uint8_t value);
QV_EXPORT uint8_t SerialDTRGetter(RuntimeObject* serial);
QV_EXPORT void SerialDTRSetter(RuntimeObject* serial, uint8_t value);
QV_EXPORT uint8_t SerialCTSGetter(RuntimeObject* serial);
QV_EXPORT void SerialCTSSetter(RuntimeObject* serial, uint8_t value);
QV_EXPORT void SerialLastErrorCodeSetter(RuntimeObject* serial, int32_t value);
QV_EXPORT RuntimeObject* SerialSerialPortGetter(RuntimeObject* serial);
// The chosen port's input driver name takes precedence over the Port property at the next open.
QV_EXPORT void SerialSerialPortSetter(RuntimeObject* serial, RuntimeObject* port);

QV_EXPORT uint8_t serialOpen(RuntimeObject* serial);
// Raises an exception when the data bits and stop bits do not fit together; does nothing on a
// closed port.
QV_EXPORT void serialReset(RuntimeObject* serial);
QV_EXPORT void serialClose(RuntimeObject* serial);
// Can return before the bytes have left; serialXmitWait waits for them.
QV_EXPORT void serialWrite(RuntimeObject* serial, StringRecord* text);
// May run event handlers before it returns, and can give fewer bytes than asked for.
QV_EXPORT StringRecord* serialRead(RuntimeObject* serial, int32_t count, RuntimeObject* encoding);
QV_EXPORT StringRecord* serialReadAll(RuntimeObject* serial, RuntimeObject* encoding);
QV_EXPORT StringRecord* serialLookahead(RuntimeObject* serial, RuntimeObject* encoding);
QV_EXPORT void serialFlush(RuntimeObject* serial);
// Blocks the calling thread while the device works through the output.
QV_EXPORT void serialXmitWait(RuntimeObject* serial);
QV_EXPORT void serialSetBreak(RuntimeObject* serial);
QV_EXPORT void serialClearBreak(RuntimeObject* serial);
// Takes a single SerialLine code; on a closed port the answer is false.
QV_EXPORT uint8_t LineStateGetter(RuntimeObject* serial, int32_t line);
// Has an effect for DTR and RTS only.
QV_EXPORT void LineStateSetter(RuntimeObject* serial, int32_t line, uint8_t state);
QV_EXPORT uint8_t SerialError(RuntimeObject* serial);
QV_EXPORT uint8_t SerialEof(RuntimeObject* serial);
QV_EXPORT int32_t SerialBytesAvailable(RuntimeObject* serial);
QV_EXPORT int32_t SerialBytesLeftToSend(RuntimeObject* serial);
// The handle still belongs to the Serial object, which closes it in serialClose.
QV_EXPORT void* GetWin32DriverHandle(RuntimeObject* serial);
QV_EXPORT int32_t GetPosixDescriptor(RuntimeObject* serial);

// Ports and the SerialPort class.
QV_EXPORT int32_t getSerialPortCount();
QV_EXPORT RuntimeObject* getSerialPort(int32_t unread, int32_t index);
QV_EXPORT RuntimeObject* getSerialPortByPath(StringRecord* path);
QV_EXPORT int32_t SerialPortRatedSpeedGetter(RuntimeObject* port);
QV_EXPORT void SerialPortDestructor(RuntimeObject* port);
