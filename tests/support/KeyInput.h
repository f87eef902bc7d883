#pragma once
#include <windows.h>

#include <initializer_list>
#include <thread>
#include <vector>

// Presses the keys in order and releases them in reverse, as real input to
// whichever window is in front.
void SendKeyChord(std::initializer_list<WORD> keys);

// Types each key, as a chord of its own, into this process's pop-up menu once
// it shows. The menu runs its own loop on the caller's thread, so this types
// from a thread of its own, which the caller joins after the menu returned.
std::thread TypeIntoPopUpMenu(std::vector<WORD> keys);
