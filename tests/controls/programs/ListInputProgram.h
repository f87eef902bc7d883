// What the programs that drive a popup menu and a combo box with real input
// share: their window, the two lists, and the step timer that drives them
// every 250 ms from the application's Open to its Close.
#pragma once

#include "qvclasskit.h"

namespace lists {

inline RuntimeClass* gInputWindow;
inline RuntimeClass* gPopupClass;
inline RuntimeClass* gComboClass;
inline RuntimeClass* gStepTimer;
inline RuntimeObject* gWindow;
inline RuntimeObject* gPopup;
inline RuntimeObject* gCombo;
inline RuntimeObject* gTimer;

inline void Open(RuntimeObject*) {
  gWindow = qvkit::OpenWindow(gInputWindow);
  gTimer = qvkit::StartTimer(gStepTimer, TimerObject::kMultiple, 250);
}

inline void Close(RuntimeObject*) {
  RuntimeUnlockObject(gTimer);
  RuntimeUnlockObject(gPopup);
  RuntimeUnlockObject(gCombo);
  RuntimeUnlockObject(gWindow);
}

inline const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", Close)};

}  // namespace lists
