#pragma once
// Start-up binds the socket and serial classes through this header.
#include "core/objects/ClassRef.h"

// Each finds its class by name and binds its events on first use (and again
// whenever its name was released).
ClassRef* SocketCoreClassRef();
ClassRef* TCPSocketClassRef();
ClassRef* UDPSocketClassRef();
ClassRef* DatagramClassRef();
ClassRef* ServerSocketClassRef();
ClassRef* IPCSocketClassRef();
ClassRef* SerialClassRef();
