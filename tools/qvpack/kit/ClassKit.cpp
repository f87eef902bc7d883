#include "qvclasskit.h"

extern "C" {
int _write(int descriptor, const void* bytes, unsigned count);
void ApplicationInitializer(RuntimeObject* app);
void ApplicationFinalizer(RuntimeObject* app);
void RuntimeTimerConstructor(RuntimeObject* timer);
void RuntimeTimerDestructor(RuntimeObject* timer);
void QVKitGuard(RuntimeObject* app, void (*function)());
void RuntimeSocketConstructor(RuntimeObject* socket);
void RuntimeSocketDestructor(RuntimeObject* socket);
void ThreadInitializer(RuntimeObject* thread);
void SemaphoreInitializer(RuntimeObject* semaphore);
void SemaphoreFinalizer(RuntimeObject* semaphore);
void CriticalSectionInitializer(RuntimeObject* section);
void CriticalSectionFinalizer(RuntimeObject* section);
void MutexInitializer(RuntimeObject* mutex);
void MutexFinalizer(RuntimeObject* mutex);
}

namespace qvkit {
namespace {

struct FrameworkRow {
  const char* name;
  const char* base;
  uint32_t size;
  const char* const* events;
  uint32_t eventCount;
  ObjectHook initializer, destructor, finalizer;
  uint32_t flags;
};

const char* const kApplicationEvents[] = {
    "Open",       "Close",      "EnableMenuItems",    "NewDocument", "OpenDocument",
    "HandleAppleEvent", "Activate", "Deactivate", "UnhandledException", "CancelClose"};
const char* const kTimerEvents[] = {"Action"};
const char* const kSocketCoreEvents[] = {"DataAvailable", "Error", "SendComplete"};
// The socket classes' words: core, Port, LastErrorCode, NetworkInterface; a
// TCPSocket adds Address.
constexpr uint32_t kSocketCoreSize = sizeof(RuntimeObject) + 4 * 4;
constexpr uint32_t kTCPSocketSize = kSocketCoreSize + 4;
const char* const kTCPSocketEvents[] = {"Connected", "SendProgress"};
const char* const kThreadEvents[] = {"Run"};

const FrameworkRow kFrameworkRows[] = {
    {"Object", nullptr, sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"Application", nullptr, sizeof(ApplicationFields), kApplicationEvents, 10,
     ApplicationInitializer, nullptr, ApplicationFinalizer, 0},
    {"MDIWindow", nullptr, sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"Timer", nullptr, sizeof(TimerObject), kTimerEvents, 1, RuntimeTimerConstructor,
     RuntimeTimerDestructor, nullptr, 0},
    {"FolderItem", nullptr, sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"SocketCore", nullptr, kSocketCoreSize, kSocketCoreEvents, 3, nullptr, nullptr, nullptr, 0},
    {"TCPSocket", "SocketCore", kTCPSocketSize, kTCPSocketEvents, 2, RuntimeSocketConstructor,
     RuntimeSocketDestructor, nullptr, 0},
    {"_Pollable", nullptr, sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr,
     RuntimeClass::kInterfaceFlag},
    {"RuntimeException", nullptr, sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"EndException", "RuntimeException", sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr, nullptr, 0},
    {"ThreadEndException", "RuntimeException", sizeof(RuntimeObject), nullptr, 0, nullptr, nullptr,
     nullptr, 0},
    {"IllegalLockingException", "RuntimeException", sizeof(RuntimeObject), nullptr, 0, nullptr,
     nullptr, nullptr, 0},
    {"Thread", nullptr, sizeof(RuntimeObject), kThreadEvents, 1, ThreadInitializer, nullptr, nullptr, 0},
    {"Semaphore", nullptr, sizeof(RuntimeObject), nullptr, 0, SemaphoreInitializer, nullptr,
     SemaphoreFinalizer, 0},
    {"CriticalSection", nullptr, sizeof(RuntimeObject), nullptr, 0, CriticalSectionInitializer,
     nullptr, CriticalSectionFinalizer, 0},
    {"Mutex", nullptr, sizeof(RuntimeObject), nullptr, 0, MutexInitializer, nullptr, MutexFinalizer, 0},
};
constexpr uint32_t kFrameworkCount = sizeof kFrameworkRows / sizeof kFrameworkRows[0];

RuntimeClass* gFramework[kFrameworkCount];
RuntimeObject* gApp;

bool SameName(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

uint32_t Length(const char* text) {
  uint32_t n = 0;
  while (text[n]) ++n;
  return n;
}

}  // namespace

RuntimeClass* KitClass(const char* name);

namespace {

RuntimeClass* MakeFramework(const FrameworkRow& row) {
  RuntimeClass* base = row.base ? KitClass(row.base) : nullptr;
  RuntimeClass* cls = RuntimeNewClass(base, base ? base->methods.count : 0, 0,
                                      row.eventCount + (base ? base->events.count : 0), 0, 0, 0);
  cls->name = row.name;
  cls->size = row.size;
  cls->flags = row.flags;
  cls->initializer = row.initializer;
  cls->destructor = row.destructor;
  cls->finalizer = row.finalizer;
  uint32_t inherited = base ? base->events.count : 0;
  for (uint32_t i = 0; i < row.eventCount; ++i) cls->events.items[inherited + i].member.name = row.events[i];
  return cls;
}

void SetHandlers(RuntimeClass* cls, const Handler* handlers, uint32_t count) {
  for (uint32_t h = 0; h < count; ++h)
    for (uint32_t e = 0; e < cls->events.count; ++e)
      if (SameName(cls->events.items[e].member.name, handlers[h].event))
        cls->events.items[e].handler = handlers[h].function;
}

}  // namespace

void MakeFrameworkClasses() {
  if (gFramework[0]) return;
  for (uint32_t i = 0; i < kFrameworkCount; ++i) gFramework[i] = MakeFramework(kFrameworkRows[i]);
}

RuntimeClass* KitClass(const char* name) {
  for (uint32_t i = 0; i < kFrameworkCount; ++i)
    if (SameName(kFrameworkRows[i].name, name)) return gFramework[i];
  return nullptr;
}

RuntimeClass* MakeSubclass(const Subclass& row) {
  RuntimeClass* base = KitClass(row.base);
  uint32_t interfaces = base->interfaceCount + (row.pollMethod ? 1 : 0);
  RuntimeClass* cls =
      RuntimeNewClass(base, base->methods.count, interfaces, base->events.count, 0, 0, 0);
  cls->name = row.name;
  cls->size = base->size + row.ownFieldBytes;
  SetHandlers(cls, row.handlers, row.handlerCount);
  if (row.pollMethod) {
    RuntimeInterfaceEntry& entry = cls->Interfaces()[interfaces - 1];
    entry.interface = KitClass("_Pollable");
    entry.methods.count = 1;
    entry.methods.table = RuntimeNewVtable(1);
    entry.methods.table[0] = row.pollMethod;
  }
  return cls;
}

RuntimeClass* MakeAppClass(const Handler* handlers, uint32_t count) {
  MakeFrameworkClasses();
  RuntimeClass* base = KitClass("Application");
  RuntimeClass* cls = RuntimeNewClass(base, base->methods.count + 1, 0, base->events.count, 0, 0, 0);
  cls->name = "App";
  cls->size = base->size;
  SetHandlers(cls, handlers, count);
  RuntimeMethodEntry& guard = cls->methods.items[cls->methods.count - 1];
  guard.member.name = "_CallFunctionWithExceptionHandling";
  guard.signature = "%%p";
  guard.function = reinterpret_cast<void*>(QVKitGuard);
  return cls;
}

int32_t RunApplication(RuntimeClass* appClass, int32_t (*initialized)()) {
  RuntimeInit();
  RuntimeInitExternalClasses();
  gApp = RuntimeNewObject(appClass);
  RuntimeRegisterAppObject(gApp);
  RuntimeUnlockObject(gApp);
  RunFrameworkInitialization(initialized);
  RuntimeRun();
  return RuntimeExit();
}

RuntimeObject* App() { return gApp; }

RuntimeObject* StartTimer(RuntimeClass* timerClass, int32_t mode, int32_t period) {
  RuntimeObject* timer = RuntimeNewObject(timerClass);
  timerPeriodSetter(timer, 0, period);
  timerModeSetter(timer, 0, mode);
  return timer;
}

void LogClose(RuntimeObject*) { Log("Close"); }
int32_t NoInitialization() { return 0; }

void Log(const char* text) {
  _write(1, text, Length(text));
  _write(1, "\n", 1);
}

void LogNumber(const char* text, int32_t number) {
  char digits[16];
  uint32_t at = sizeof digits;
  uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
  do {
    digits[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (number < 0) digits[--at] = '-';
  _write(1, text, Length(text));
  _write(1, " ", 1);
  _write(1, digits + at, sizeof digits - at);
  _write(1, "\n", 1);
}

void LogString(const char* text, const QVStringRecord* string) {
  _write(1, text, Length(text));
  if (!string || !string->length) return (void)_write(1, "\n", 1);
  _write(1, " ", 1);
  _write(1, string->buffer + 1, string->length);
  _write(1, "\n", 1);
}

}  // namespace qvkit
