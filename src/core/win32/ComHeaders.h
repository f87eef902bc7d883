#pragma once
// Every COM source of the library includes the system's COM headers through this header.
// objbase.h defines "interface" as a macro, which the object headers use as a
// field name; all COM headers are read here first, so the macro can go.
#include <windows.h>
#include <ole2.h>
#include <oaidl.h>
#include <ocidl.h>
#include <olectl.h>
#include <docobj.h>
#undef interface
