// Plays the sound resources of its image as the variable QV_SOUND_SCENARIO
// says, logs what the Sounds report, and quits. Every wait polls IsPlaying
// (which lets the end notices in) a bounded number of times.
#include "qvclasskit.h"

extern "C" {
RuntimeObject* RuntimeGetSoundFromResourceManager(int32_t id);
void soundPlay(RuntimeObject* sound);
void soundPlayLooping(RuntimeObject* sound);
void soundStop(RuntimeObject* sound);
bool soundIsPlaying(RuntimeObject* sound);
void SoundPanSetter(RuntimeObject* sound, int32_t unread, int32_t pan);
void SoundVolumeSetter(RuntimeObject* sound, int32_t unread, int32_t volume);
RuntimeObject* StringToVariant(QVStringRecord* value);
QVStringRecord* StringFromCString(const char* text);
void RuntimeSpeak(RuntimeObject* phrase, uint8_t interrupt);
QVStringRecord* StringObjectToString(RuntimeObject* box);
void StringObjectDestructor(RuntimeObject* box);
void StringObjectFinalizer(RuntimeObject* box);
uint32_t __stdcall GetEnvironmentVariableA(const char* name, char* value, uint32_t size);
void __stdcall Sleep(uint32_t milliseconds);
uint32_t __stdcall mciSendStringA(const char* command, char* answer, uint32_t size, void* window);
}

namespace {

constexpr int32_t kWave = 128, kRaw = 129, kLateFormat = 130, kMpeg = 131;
constexpr int kPolls = 3000;

bool Same(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// Polls until the sound ends; false when it still plays after the last poll.
bool WaitForEnd(RuntimeObject* sound) {
  for (int i = 0; i < kPolls; ++i) {
    if (!soundIsPlaying(sound)) return true;
    Sleep(5);
  }
  return false;
}

void PlayToEnd(RuntimeObject* sound) {
  soundPlay(sound);
  qvkit::LogNumber("playing", soundIsPlaying(sound));
  qvkit::LogNumber("ended", WaitForEnd(sound));
}

int32_t Number(const char* text) {
  int32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
  return value;
}

// The position of MCI device 0, the first file sound the program starts.
int32_t FilePosition() {
  char answer[32] = {};
  if (mciSendStringA("status 0 position", answer, sizeof answer, nullptr) != 0) return -1;
  return Number(answer);
}

// A looping file sound starts again at each end notice: counts the restarts
// until the second, then stops it.
void LoopFileTwice(RuntimeObject* sound) {
  soundPlayLooping(sound);
  int32_t restarts = 0, last = 0;
  for (int i = 0; i < kPolls && restarts < 2 && soundIsPlaying(sound); ++i) {
    int32_t position = FilePosition();
    if (position >= 0 && position < last) ++restarts;
    if (position >= 0) last = position;
    Sleep(5);
  }
  qvkit::LogNumber("restarts", restarts);
  qvkit::LogNumber("playing", soundIsPlaying(sound));
  soundStop(sound);
  qvkit::LogNumber("stopped", !soundIsPlaying(sound));
}

void Speak(const char* text, uint8_t interrupt) {
  QVStringRecord* string = StringFromCString(text);
  RuntimeObject* phrase = StringToVariant(string);
  RuntimeUnlockString(string);
  RuntimeSpeak(phrase, interrupt);
  RuntimeUnlockObject(phrase);
}

void SpeakTwice() {
  Speak("Hello from the story", 0);
  Speak("and again", 1);
}

void RunScenario(const char* scenario) {
  if (Same(scenario, "voice")) return SpeakTwice();
  RuntimeObject* sound = RuntimeGetSoundFromResourceManager(
      Same(scenario, "raw") ? kRaw : Same(scenario, "late") ? kLateFormat : Same(scenario, "mpeg") ? kMpeg : kWave);
  if (Same(scenario, "left") || Same(scenario, "story")) SoundPanSetter(sound, 0, -100);
  if (Same(scenario, "right")) SoundPanSetter(sound, 0, 100);
  if (Same(scenario, "mute")) SoundVolumeSetter(sound, 0, 0);
  if (Same(scenario, "loop")) {
    soundPlayLooping(sound);
    for (int i = 0; i < 100; ++i) {
      soundIsPlaying(sound);
      Sleep(5);
    }
    qvkit::LogNumber("playing", soundIsPlaying(sound));
    soundStop(sound);
    qvkit::LogNumber("stopped", !soundIsPlaying(sound));
  } else if (Same(scenario, "mpeg")) {
    LoopFileTwice(sound);
  } else if (Same(scenario, "dropped")) {
    soundPlay(sound);
    RuntimeUnlockObject(sound);
    sound = nullptr;
    qvkit::Log("dropped");
  } else {
    PlayToEnd(sound);
    if (Same(scenario, "twice")) PlayToEnd(sound);
  }
  RuntimeUnlockObject(sound);
  if (Same(scenario, "story")) {
    RuntimeObject* file = RuntimeGetSoundFromResourceManager(kMpeg);
    LoopFileTwice(file);
    RuntimeUnlockObject(file);
    SpeakTwice();
  }
}

// The device plays a little behind the buffers: a moment more lets the last
// samples reach it before the process ends.
void LetTheDeviceDrain() {
  RuntimeObject* idle = RuntimeGetSoundFromResourceManager(0);
  for (int i = 0; i < 60; ++i) {
    soundIsPlaying(idle);
    Sleep(5);
  }
}

void Open(RuntimeObject* app) {
  char scenario[32] = {};
  GetEnvironmentVariableA("QV_SOUND_SCENARIO", scenario, sizeof scenario);
  RunScenario(scenario);
  LetTheDeviceDrain();
  qvkit::Log("quit");
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open)};

}  // namespace

// The class library's box of a String in a Variant, which Speak converts back.
void DeclareStringBox() {
  RuntimeClass* box = RuntimeNewClass(nullptr, 1, 0, 0, 0, 0, 0);
  box->name = "_VariantString";
  box->size = sizeof(RuntimeObject) + 8;
  box->destructor = StringObjectDestructor;
  box->finalizer = StringObjectFinalizer;
  box->methods.items[0].member.name = "Operator_Convert";
  box->methods.items[0].signature = "%s%";
  box->methods.items[0].function = reinterpret_cast<void*>(StringObjectToString);
}

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  DeclareStringBox();
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 1), qvkit::NoInitialization);
}
