#pragma once
// The runtime hands every exception that no handler caught to this header's hook.
#include <windows.h>

#include "core/objects/RuntimeObject.h"

// On another thread, posts the exception to the main thread; on the main
// thread, offers it to the application, and when that declines, shows the
// fatal message and quits.
void PostOrHandleUnhandledException(RuntimeObject* exception);
// The fatal path: an EndException closes the windows silently; any other
// shows "An exception of class ... was not handled." Both set the quit flag.
void UnhandledException(RuntimeObject* exception);

// The thread message that carries an exception to the main thread, with the
// object in wParam and the message number again in lParam.
constexpr UINT kThreadExceptionMessage = 0x0BD0;
// Handles such a message when this process posted its object (dropping the
// poster's reference) and answers true; anything else is a plain message.
bool TakeThreadExceptionMessage(const MSG& message);
