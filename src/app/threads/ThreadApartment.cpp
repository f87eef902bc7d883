/*
 * Enters and leaves COM on the calling thread, so both calls belong on the same thread.
 */
#include "app/threads/ThreadApartment.h"

#include <windows.h>
#include <objbase.h>

#include "core/win32/Com.h"

void JoinThreadApartment() { CoInitializeEx(nullptr, static_cast<DWORD>(ThreadApartmentMode())); }

void LeaveThreadApartment() { CoUninitialize(); }
