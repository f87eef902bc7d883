#pragma once
// The rest of the library reads the running application's process-wide state through this header.
#include <windows.h>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The registered application object, or nil; no reference is added.
RuntimeObject* ApplicationObject();
void SetApplicationObject(RuntimeObject* app);

// Ends the main loop once set.
bool QuitRequested();
void SetQuitRequested(bool quit);
bool InsideRuntimeRun();
void SetInsideRuntimeRun(bool inside);

// MDI as the program image's options ask for it; active once the frame exists.
bool MdiRequested();
MORVstring MdiCaption();
bool MdiActive();
void SetMdiActive(bool active);

// The path that RuntimeSetApplicationPath stored, handed over once.
MORVstring TakeApplicationPathOverride();
void SetApplicationPathOverride(const MORVstring& path);
