#pragma once
#include "core/objects/RuntimeObject.h"

// The program's classes "Sound" and "NotePlayer" (a Control) with the
// library's constructors and destructors, as compiled code makes them; made
// once.
void InstallMediaClasses();
RuntimeObject* NewTestSound();
RuntimeObject* NewTestNotePlayer();
