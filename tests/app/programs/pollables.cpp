// Two pollable objects of the application: the first removes itself in its
// third poll, the second quits in its sixth.
#include "qvclasskit.h"

namespace {

// Overlays an instance of the Ticker class: the object header, then its own data. The two int32_t
// fields take 8 bytes, the size given to MakeSubclass, and must change together with it.
struct Ticker {
  uint8_t base[sizeof(RuntimeObject)];
  int32_t number;
  int32_t polls;
};

// The first ticker should log 1 to 3 and the second 1 to 6. Counting relies on new instances
// starting zeroed, as AddTicker sets only the number.
void Poll(RuntimeObject* object) {
  auto* ticker = reinterpret_cast<Ticker*>(object);
  ++ticker->polls;
  qvkit::LogNumber(ticker->number == 1 ? "poll first" : "poll second", ticker->polls);
  if (ticker->number == 1 && ticker->polls == 3) ApplicationRemovePollableObject(qvkit::App(), object);
  if (ticker->number == 2 && ticker->polls == 6) QV_ApplicationQuit(0);
}

RuntimeClass* gTicker;

void AddTicker(RuntimeObject* app, int32_t number) {
  RuntimeObject* object = RuntimeNewObject(gTicker);
  reinterpret_cast<Ticker*>(object)->number = number;
  ApplicationAddPollableObject(app, object);
  RuntimeUnlockObject(object);
}

// Adds both tickers before any quit can be asked for.
void Open(RuntimeObject* app) {
  AppAutoCloseSetter(app, 0, 0);
  AddTicker(app, 1);
  AddTicker(app, 2);
}


const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  gTicker = qvkit::MakeSubclass({"Ticker", "Object", nullptr, 0, 8, reinterpret_cast<void*>(Poll)});
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
}
