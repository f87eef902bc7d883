#pragma once
// Rich text panes find the RichEdit window class and its version through this header.
#include <cstdint>

// The window class of rich panes, chosen on the first call: "RICHEDIT50W"
// when "msftedit" loads, else "RichEdit20W" when "RICHED20.DLL" does, else
// "RichEdit". The libraries stay loaded for the life of the process.
const char* RichEditClassName();
// The major version of the RichEdit library in use: 3 when none of the two
// newer ones loaded or it says nothing, 0 when asking fails.
int32_t RichEditVersion();
