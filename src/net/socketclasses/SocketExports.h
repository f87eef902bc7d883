/*
 * Declares free functions that drive the runtime's TCP, server, UDP and IPC socket objects, and
 * UDP datagrams. State lives in the object, as native fields right after its header, so calls on
 * one socket share its core, port and options. For UDP the constructor makes the core,
 * UDPSocketBind opens it with the stored settings, writes and reads pass datagrams through it, and
 * the destructor gives the core up. UDP calls that need a core do nothing, or return zero, false
 * or null, when there is none.
 */
#pragma once
// Compiled code and plugins reach the socket classes through these exports.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

// Socket
QV_EXPORT void RuntimeSocketConstructor(RuntimeObject* object);
QV_EXPORT void RuntimeSocketDestructor(RuntimeObject* object);
QV_EXPORT void SocketConnect(RuntimeObject* object);
QV_EXPORT void SocketListen(RuntimeObject* object);
QV_EXPORT void socketClose(RuntimeObject* object);
QV_EXPORT void SocketDisconnect(RuntimeObject* object);
QV_EXPORT void socketPoll(RuntimeObject* object);
QV_EXPORT void SocketPurge(RuntimeObject* object);
QV_EXPORT bool SocketIsConnected(RuntimeObject* object);
QV_EXPORT int32_t SocketBytesAvailable(RuntimeObject* object);
QV_EXPORT StringRecord* socketRead(RuntimeObject* object, int32_t count, RuntimeObject* encoding);
QV_EXPORT StringRecord* SocketReadAll(RuntimeObject* object, RuntimeObject* encoding);
QV_EXPORT StringRecord* socketLookahead(RuntimeObject* object, RuntimeObject* encoding);
QV_EXPORT StringRecord* pluginSocketRead(RuntimeObject* object, int32_t count);
QV_EXPORT StringRecord* pluginSocketReadAll(RuntimeObject* object);
QV_EXPORT StringRecord* pluginSocketLookahead(RuntimeObject* object);
QV_EXPORT void SocketWrite(RuntimeObject* object, StringRecord* text);
QV_EXPORT StringRecord* socketRemoteAddressGetter(RuntimeObject* object);
QV_EXPORT StringRecord* socketLocalAddressGetter(RuntimeObject* object);
QV_EXPORT int32_t SocketGetHandle(RuntimeObject* object);
QV_EXPORT int32_t SocketPortGetter(RuntimeObject* object);
// UDP code reads the object's port field at two moments: when binding, and when sending a datagram
// that names no port of its own.
QV_EXPORT void SocketPortSetter(RuntimeObject* object, int32_t unread, int32_t value);
QV_EXPORT int32_t socketLastErrorCode(RuntimeObject* object);
QV_EXPORT RuntimeObject* SocketCoreNetworkInterfaceGetter(RuntimeObject* object);
QV_EXPORT void SocketCoreNetworkInterfaceSetter(RuntimeObject* object, RuntimeObject* value);
QV_EXPORT StringRecord* TCPSocketAddressGetter(RuntimeObject* object);
QV_EXPORT void TCPSocketAddressSetter(RuntimeObject* object, StringRecord* text);
QV_EXPORT int32_t TCPSocketBytesLeftToSend(RuntimeObject* object);
QV_EXPORT bool TCPSocketEof(RuntimeObject* object);
QV_EXPORT void TCPSocketFlush(RuntimeObject* object);
QV_EXPORT uint32_t socketGetEvents(RuntimeObject* object);
QV_EXPORT void socketDirectConnect(RuntimeObject* object, StringRecord* address, int32_t port);
QV_EXPORT void pluginSocketListen(RuntimeObject* object);
QV_EXPORT int32_t DebuggerSocketCount();
QV_EXPORT RuntimeObject* DebuggerSocketLookup(int32_t, int32_t index);

// ServerSocket
QV_EXPORT void RuntimeServerSocketConstructor(RuntimeObject* server);
QV_EXPORT void RuntimeServerSocketDestructor(RuntimeObject* server);
QV_EXPORT void ServerSocketListen(RuntimeObject* server);
QV_EXPORT void ServerSocketStopListening(RuntimeObject* server);
QV_EXPORT void ServerSocketClose(RuntimeObject* server);
QV_EXPORT bool serverSocketIsListening(RuntimeObject* server);
QV_EXPORT int32_t ServerSocketPortGetter(RuntimeObject* server);
QV_EXPORT void ServerSocketPortSetter(RuntimeObject* server, int32_t unread, int32_t value);
QV_EXPORT void ServerSocketSetMinSockets(RuntimeObject* server, int32_t unread, int32_t value);
QV_EXPORT void ServerSocketSetMaxSockets(RuntimeObject* server, int32_t unread, int32_t value);
QV_EXPORT int32_t ServerSocketMinimumSocketsAvailableGetter(RuntimeObject* server);
QV_EXPORT int32_t ServerSocketMaximumSocketsConnectedGetter(RuntimeObject* server);
QV_EXPORT ArrayObject* ServerSocketGetActiveSockets(RuntimeObject* server);
QV_EXPORT void ServerSocketFireErrorEvent(RuntimeObject* server, int32_t code);

// UDPSocket
QV_EXPORT void RuntimeUDPSocketConstructor(RuntimeObject* object);
QV_EXPORT void RuntimeUDPSocketDestructor(RuntimeObject* object);
// A bound socket is closed and bound again. Port and options come from the object's fields, so set
// them first; nothing is returned, and UDPSocketIsBound tells whether it worked.
QV_EXPORT void UDPSocketBind(RuntimeObject* object);
QV_EXPORT bool UDPSocketIsBound(RuntimeObject* object);
// The second argument is ignored, but value must stay third because callers pass by position. The
// value is stored even without a core, so a choice made before binding takes effect at the bind.
QV_EXPORT void UDPSocketSetLoopback(RuntimeObject* object, int32_t, uint8_t value);
QV_EXPORT uint8_t UDPSocketSendToSelfGetter(RuntimeObject* object);
QV_EXPORT void UDPSocketRouterHops(RuntimeObject* object, int32_t, int32_t value);
QV_EXPORT int32_t UDPSocketRouterHopsGetter(RuntimeObject* object);
// A non-null result carries a reference that the caller must release.
QV_EXPORT StringRecord* UDPSocketGetBroadcast(RuntimeObject* object);
QV_EXPORT int32_t UDPSocketPacketsLeftToSend(RuntimeObject* object);
QV_EXPORT int32_t PacketsAvailableGetter(RuntimeObject* object);
QV_EXPORT bool SocketJoinMulticastGroup(RuntimeObject* object, StringRecord* group);
QV_EXPORT bool SocketLeaveMulticastGroup(RuntimeObject* object, StringRecord* group);
// A nonzero datagram port is used with the address text whole. With port 0, "host:7000" sends to
// host on 7000, and text without exactly one colon goes whole to the socket's own port.
QV_EXPORT void UDPSocketWriteDatagram(RuntimeObject* object, RuntimeObject* datagram);
QV_EXPORT void UDPSocketWrite(RuntimeObject* object, StringRecord* address, StringRecord* data);
// Null when the core yields no packet or no datagram object can be made. The caller owns the one
// returned; encoding labels its data.
QV_EXPORT RuntimeObject* UDPReadDatagram(RuntimeObject* object, RuntimeObject* encoding);
QV_EXPORT void RuntimeDatagramFinalizer(RuntimeObject* datagram);
QV_EXPORT StringRecord* DatagramAddressGetter(RuntimeObject* datagram);
QV_EXPORT StringRecord* DatagramDataGetter(RuntimeObject* datagram);
QV_EXPORT void DatagramAddressSetter(RuntimeObject* datagram, StringRecord* value);
QV_EXPORT void DatagramDataSetter(RuntimeObject* datagram, StringRecord* value);
// A port of 0 leaves the choice to the address text, then to the sending socket's port.
QV_EXPORT void DatagramPortSetter(RuntimeObject* datagram, int32_t value);

// IPCSocket
QV_EXPORT void IPCSocketInitializer(RuntimeObject* object);
QV_EXPORT void IPCSocketFinalizer(RuntimeObject* object);
QV_EXPORT StringRecord* IPCSocketPathGetter(RuntimeObject* object);
// An IPC path is reduced to a loopback port with a-z folded to upper case, so "a" and "A" both
// give 1025 + 65 = 1090. Different paths can land on the same port.
QV_EXPORT void IPCSocketPathSetter(RuntimeObject* object, StringRecord* text);
QV_EXPORT void IPCSocketConnect(RuntimeObject* object);
QV_EXPORT void IPCSocketListen(RuntimeObject* object);
QV_EXPORT void IPCSocketClose(RuntimeObject* object);
QV_EXPORT void IPCSocketPoll(RuntimeObject* object);
QV_EXPORT void IPCSocketFlush(RuntimeObject* object);
QV_EXPORT bool IPCSocketEOF(RuntimeObject* object);
QV_EXPORT StringRecord* IPCSocketRead(RuntimeObject* object, int32_t count, RuntimeObject* encoding);
QV_EXPORT StringRecord* IPCSocketReadAll(RuntimeObject* object, RuntimeObject* encoding);
QV_EXPORT StringRecord* IPCSocketLookahead(RuntimeObject* object, RuntimeObject* encoding);
QV_EXPORT void IPCSocketWrite(RuntimeObject* object, StringRecord* text);
QV_EXPORT bool IPCSocketIsConnected(RuntimeObject* object);
QV_EXPORT int32_t IPCSocketGetHandle(RuntimeObject* object);
QV_EXPORT int32_t IPCSocketBytesAvailable(RuntimeObject* object);
QV_EXPORT int32_t IPCSocketBytesLeftToSend(RuntimeObject* object);
QV_EXPORT bool IPCSocketHadError(RuntimeObject* object);
QV_EXPORT int32_t IPCSocketLastErrorGetter(RuntimeObject* object);

