#pragma once
#include <windows.h>

#include <initializer_list>

// Presses the keys in order and releases them in reverse, as real input to
// whichever window is in front.
void SendKeyChord(std::initializer_list<WORD> keys);
