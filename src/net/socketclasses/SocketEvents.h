#pragma once
#include <cstdint>

#include "core/objects/RuntimeObject.h"

// The socket classes' events, fired on the object with its handler's
// arguments; an event without a handler does nothing.
bool OwnerIsTCPSocket(RuntimeObject* object);
bool OwnerIsServerSocket(RuntimeObject* object);
bool OwnerIsUDPSocket(RuntimeObject* object);

void FireConnected(RuntimeObject* socket);
void FireDataAvailable(RuntimeObject* socket);
void FireSendComplete(RuntimeObject* socket, bool userAborted);
// The handler's answer: true asks to drop the rest of the send.
bool FireSendProgress(RuntimeObject* socket, int32_t bytesSent, int32_t bytesLeft);
// LastErrorCode is set by the caller.
void FireSocketError(RuntimeObject* socket);
// A TCPSocket for the pool with the handler's reference; NilObjectException
// and nil without one.
RuntimeObject* FireAddSocket(RuntimeObject* server);
void FireServerError(RuntimeObject* server, int32_t code);
void FireIPCConnected(RuntimeObject* socket);
void FireIPCDataAvailable(RuntimeObject* socket);
void FireIPCError(RuntimeObject* socket);
