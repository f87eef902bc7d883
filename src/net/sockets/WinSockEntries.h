#pragma once
// The socket and network-information code calls WinSock through this header; it is never linked.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdint>

#include "net/WinSock.h"

// The socket entry points, resolved by name from wsock32.dll and ws2_32.dll.
// Optional entries (ntohs, ntohl, getaddrinfo, freeaddrinfo) may stay null.
struct WinSockEntries {
  decltype(&::WSAGetLastError) WSAGetLastError;
  decltype(&::WSAStartup) WSAStartup;
  decltype(&::WSACleanup) WSACleanup;
  decltype(&::__WSAFDIsSet) WSAFDIsSet;
  decltype(&::gethostbyname) gethostbyname;
  decltype(&::htons) htons;
  decltype(&::htonl) htonl;
  decltype(&::ntohs) ntohs;
  decltype(&::ntohl) ntohl;
  decltype(&::inet_ntoa) inet_ntoa;
  decltype(&::select) select;
  decltype(&::send) send;
  decltype(&::bind) bind;
  decltype(&::connect) connect;
  decltype(&::listen) listen;
  decltype(&::accept) accept;
  decltype(&::recv) recv;
  decltype(&::socket) socket;
  decltype(&::getpeername) getpeername;
  decltype(&::getsockname) getsockname;
  decltype(&::recvfrom) recvfrom;
  decltype(&::sendto) sendto;
  decltype(&::inet_addr) inet_addr;
  decltype(&::getsockopt) getsockopt;
  decltype(&::setsockopt) setsockopt;
  decltype(&::getaddrinfo) getaddrinfo;
  decltype(&::freeaddrinfo) freeaddrinfo;
  decltype(&::ioctlsocket) ioctlNonBlocking;  // FIONBIO
  decltype(&::ioctlsocket) ioctlPending;      // FIONREAD
  decltype(&::closesocket) closesocket;
  // Dotted or colon text of an address, on getnameinfo; -1 when it is missing.
  int32_t (*numericAddressText)(int32_t family, const void* address, char* buffer,
                                uint32_t size);
};

// The few entry points the network-information functions call, from library
// handles of their own.
struct NetworkInfoEntries {
  decltype(&::gethostname) gethostname;
  decltype(&::gethostbyname) gethostbyname;
  decltype(&::inet_addr) inet_addr;
};

const WinSockEntries& WinSock();
const NetworkInfoEntries& NetworkInfoWinSock();

// getnameinfo around an address field (AF_INET: an in_addr, else an
// in6_addr), without service: numeric, or the name when one is required;
// -1 when getnameinfo is missing.
int32_t AddressNameInfo(int32_t family, const void* address, char* buffer, uint32_t size,
                        bool nameRequired);

// The last WinSock error as the socket cores see it (WinSock number - 10000).
int32_t LastSocketError();
// The address of dotted text, or of the first address of the name; false when
// neither gives one. Callers check SocketsReady() first.
bool ResolveIPv4(const char* text, uint32_t* address);
