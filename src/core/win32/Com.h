#pragma once
// Drag and drop, the clipboard, OLE and the shell dialogs initialise COM through this header.
#include <cstdint>

// Once per process, whichever comes first: COM in the single-threaded
// apartment and OLE; when the thread already runs COM in another mode,
// neither, and threads started later join the multithreaded apartment.
void InitializeCom();
void EnsureOleInitialized();
// The mode that threads started by the scheduler pass to CoInitializeEx.
int32_t ThreadApartmentMode();
// Called once at exit: CoUninitialize when the initialisation called OleInitialize.
void UninitializeComAtExit();
