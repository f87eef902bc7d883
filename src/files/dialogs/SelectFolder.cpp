#include "files/dialogs/SelectFolder.h"

#include "files/dialogs/FolderBrowser.h"

#include "app/windows/WindowList.h"
#include "core/Export.h"
#include "graphics/ActivePort.h"

QV_EXPORT RuntimeObject* RuntimeSelectFolder() {
  // Whatever was drawing stops before the dialog's own drawing starts.
  EndCurrentGraphicsPort();
  FolderBrowserOptions options;
  options.owner = DialogOwnerWindow();
  return SelectFolderItem(options);
}
