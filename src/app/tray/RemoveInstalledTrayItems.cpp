#include "app/tray/RemoveInstalledTrayItems.h"

// No tray items exist yet.
void RemoveInstalledTrayItems() {}
