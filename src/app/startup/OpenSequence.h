#pragma once
#include "strings/classic/StringRecord.h"

// The arguments of the command line after the program path, in UTF-8.
MORVstring CommandLineArguments();
// Fires Open, then OpenDocument once per command-line argument, or
// NewDocument when there is none or the application has no OpenDocument
// handler.
void RunOpenSequence();
