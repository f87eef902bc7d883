#pragma once
// Code that runs long on the main thread keeps the windows answering through this header.

// Removes and dispatches at most one message of the thread's queue; false
// when the queue was empty.
bool PumpOneMessage();
