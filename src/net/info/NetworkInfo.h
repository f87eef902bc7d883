#pragma once
// The System object and the socket cores ask about the machine's network through this header.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Adapters are the IPv4 adapters GetAdaptersInfo lists, loopback ones skipped,
// numbered from 0; index -1 is the adapter that carries the host's own
// address. Addresses are IPv4 values in network byte order.

// The first address of the host's own name, or 127.0.0.1.
uint32_t LocalHostAddress();
// 0 when the adapters cannot be listed.
int32_t NetworkInterfaceCount();
// The adapter's first address; LocalHostAddress for -1 or a missing adapter.
uint32_t InterfaceIPAddress(int32_t index);
// 0 when the adapter is not found.
uint32_t InterfaceSubnetMask(int32_t index);
uint32_t InterfaceRouterAddress(int32_t index);
// Two upper-case hexadecimal digits a byte joined by ":", ASCII; empty when
// not found.
MORVstring InterfaceMACAddressText(int32_t index);

// The system's network parameters (FIXED_INFO, DNS servers) in a zero-filled
// GlobalAlloc block that the caller frees with GlobalFree; null when the
// system does not give them.
void* NetworkParamsBlock();
// Whether the system reports a live network connection; the host is not used.
bool CheckNetworkAlive(const MORVstring& host);

// A name to its address text (the first IPv4 address, else the last IPv6
// one); empty when the look-up fails.
MORVstring ForwardDNSLookup(const MORVstring& name);
// An address text to its host name in the system encoding; the address itself
// when it has no name; empty when the look-up fails.
MORVstring ReverseDNSLookup(const MORVstring& address);

// getnameinfo around an address field (AF_INET: 4 bytes, else 16), numeric or,
// with nameRequired, the name; -1 when getnameinfo is missing.
int32_t NumericAddressText(int32_t family, const void* address, char* buffer, uint32_t size);
int32_t SocketAddressName(int32_t family, const void* address, char* buffer, uint32_t size,
                          bool nameRequired);

// Dotted text, ASCII.
MORVstring IPv4AddressToText(uint32_t address);
// Dotted text to an address through the socket library's inet_addr;
// INADDR_NONE when the text is no address or the library is missing.
uint32_t DottedAddress(const char* text);
