#pragma once
// Start-up registers the library's window classes through this header.

void RegisterWindowClasses();
