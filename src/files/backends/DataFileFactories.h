#pragma once
#include <cstdint>

#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"

// File back-ends for the folder items, the streams and other subsystems. Each
// returns a new back-end owned by the caller, or null; the path is consumed.
// On failure *error (when given) receives the system's error code.

// Creates or truncates the file for reading and writing; others may read.
StreamMechanism* CreateDataFile(uint32_t* error, MORVstring path);
// Opens an existing file: mode bit 0 reads, bit 1 writes, bit 2 shares
// nothing (1 and 3 share reading, writing and deletion with others), bit 3
// makes the file when it is missing.
StreamMechanism* OpenDataFile(int32_t mode, MORVstring path, uint32_t* error);
// Adopts a native descriptor: a Win32 handle (kind 1), a FILE* (2) or a C
// run-time descriptor (3); null for another kind or a descriptor refused.
StreamMechanism* DataFileFromDescriptor(intptr_t descriptor, int32_t kind);
// An anonymous temporary file of the C run-time, deleted when it closes.
StreamMechanism* NewTempStdioMechanism();
// An empty "qvt" file in the system's temporary folder, deleted when it
// closes or at the latest when the application ends.
StreamMechanism* NewTemporaryDataFile();
