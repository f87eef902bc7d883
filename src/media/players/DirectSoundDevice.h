#pragma once
// Memory sounds reach the process's one DirectSound object through this header.
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>
// DirectSound's headers define "interface" again.
#undef interface

// The DirectSound object of the default device with its hidden "QVSoundWnd"
// window, made on first success; null while none can be made. A missing
// dsound library or DirectSoundCreate is reported as an assertion at each
// call; a failed creation is tried again by the next call.
IDirectSound* GetDirectSound();
