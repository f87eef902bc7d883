#pragma once
// The application layer reads the process command line through this header.
#include "strings/classic/StringRecord.h"

// The command line as the system gives it, in UTF-16.
MORVstring SystemGetCommandLine();
