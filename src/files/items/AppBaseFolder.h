#pragma once
#include "strings/classic/StringRecord.h"

// The folder against which relative native paths are made absolute: the
// path RuntimeSetApplicationPath stored (in force for every later relative
// path), else the folder of the application's executable.
MORVstring AppBaseFolder();
