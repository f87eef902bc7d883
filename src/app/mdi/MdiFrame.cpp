#include "app/mdi/MdiFrame.h"

// The MDI frame is not built yet: MDI mode never becomes active.
void CreateMDIFrameWindow(int32_t, int32_t, const MORVstring&) {}
bool TranslateMDIAccelerators(MSG*) { return false; }
void ShowMDIFrameIfWanted(RuntimeObject*) {}
void InstallMDIMenuBar(RuntimeObject*) {}
