/* Imports a library that is not there. */
#include "TestPlugin.h"

__declspec(dllimport) int GoneFunction(void);

PLUGIN_MAIN { Say("%s %ld\n", "bad import ran", GoneFunction()); }
