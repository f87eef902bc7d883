#pragma once

// Exported functions are undecorated cdecl names; the export lists in
// src/<subsystem>/exports.def choose which of them the DLL exposes.
#define QV_EXPORT extern "C"
