#pragma once
// The quit sequence takes the tray icons away through this header.

// Removes every installed tray item from the notification area, last to first.
void RemoveInstalledTrayItems();
