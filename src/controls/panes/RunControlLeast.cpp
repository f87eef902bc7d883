#include "controls/panes/RunControl.h"

// Until controls bind to panes, a run control answers as one without
// handlers, locks or tab index.
int32_t RunControlTabIndex(RuntimeObject*) { return -1; }
void RunControlStoreBounds(RuntimeObject*, const Rect16&) {}
bool RunControlLocks(RuntimeObject*, ControlLocks*) { return false; }
bool RunControlHandles(RuntimeObject*, ControlMouseEvent) { return false; }
void FireRunControlMouse(RuntimeObject*, ControlMouseEvent, int32_t, int32_t) {}
bool FireRunControlWheel(RuntimeObject*, int32_t, int32_t, int32_t, int32_t) { return false; }
