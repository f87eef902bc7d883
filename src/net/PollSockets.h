#pragma once
// The main loop and the poll timer serve sockets through this header.

// Polls every live socket and fires its due events; with more than 24
// sockets it hands one message to the windows per 13 sockets polled.
void PollSockets();
// Some socket had data to send or to read after the last poll: the main loop
// then does not wait for messages.
bool SocketsBusy();
