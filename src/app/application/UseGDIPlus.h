#pragma once
// The graphics layer reads the application's UseGDIPlus setting through this header.

// True while the registered application's UseGDIPlus is set; false without
// an application object.
bool ApplicationUsesGDIPlus();
