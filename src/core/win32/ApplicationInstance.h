#pragma once
// Every layer that loads a resource of the executable or names it to Windows reads its instance through this header.
#include <windows.h>

// The executable that holds the program image (MainExport's first argument).
HINSTANCE ApplicationInstance();
void SetApplicationInstance(HINSTANCE instance);
