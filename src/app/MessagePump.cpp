#include "app/MessagePump.h"

#include "app/AppState.h"
#include "app/mdi/MdiFrame.h"
#include "app/shortcuts/TranslateShortcutKeys.h"

void TranslateAndDispatch(MSG* message) {
  if (TranslateShortcutKeys(message)) return;
  if (MdiActive() && TranslateMDIAccelerators(message)) return;
  TranslateMessage(message);
  DispatchMessageW(message);
}

bool PumpOneMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  TranslateAndDispatch(&message);
  return true;
}
