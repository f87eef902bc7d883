#pragma once
// The System object wakes machines through this header.
#include "strings/classic/StringRecord.h"

// Sends the Wake-on-LAN packet for the hardware address to UDP port 9 of the
// address (a broadcast address works); failures are not reported, and an
// empty address sends nothing.
void SendWakeOnLANPacket(const MORVstring& address, const MORVstring& mac);
