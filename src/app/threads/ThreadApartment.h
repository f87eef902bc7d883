#pragma once

// COM on a thread that the scheduler starts, in the mode start-up chose for
// such threads. (objbase.h takes "interface" as a macro, which the object
// headers use as a name; only this header's source includes it.)
void JoinThreadApartment();
void LeaveThreadApartment();
