#pragma once
// Plain code: what the Serial object's properties ask of the line.
#include <cstdint>

// The rate of a Baud property: a code of the table, or from 50 on the rate itself.
int32_t BaudRateOfCode(int32_t code);
// The speed of a port's rated maximum (GetCommProperties' dwMaxBaud bits).
int32_t SpeedOfMaxBaud(uint32_t maxBaud);
// The framework's code of a Windows error (6 and 87 are renamed).
int32_t SerialErrorOfWindowsError(uint32_t error);
// The Bits property against the stop bits it cannot go with; the message of
// the raise, or null when they may go together.
const char* IllegalBitsAndStopMessage(int16_t bits, int16_t stop, char (&buffer)[128]);
