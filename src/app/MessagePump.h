#pragma once
// Code that runs long on the main thread keeps the windows answering through this header.
#include <windows.h>

// Offers the message to the keyboard shortcuts and, in MDI mode, to the MDI
// accelerators; otherwise translates and dispatches it.
void TranslateAndDispatch(MSG* message);
// Removes and handles at most one message of the thread's queue; false when
// the queue was empty.
bool PumpOneMessage();
