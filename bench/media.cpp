// Sounds and notes against the platform calls they make: the first Play of a
// memory sound walks its chunks and copies the samples into a new DirectSound
// buffer once; a note goes to the MIDI port with one message.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "controls/control/ControlFields.h"
#include "media/notes/MidiPort.h"
#include "media/notes/NotePlayer.h"
#include "media/players/DirectSoundDevice.h"
#include "media/sound/SoundObject.h"
#include "media/sound/SoundPlayers.h"
#include "values_support.h"

extern "C" {
// Declared by hand with C linkage, where the linker does not compare parameter types, so these
// signatures have to be kept in step with the definitions.
void RuntimeSoundConstructor(RuntimeObject*);
void RuntimeSoundDestructor(RuntimeObject*);
void soundPlay(RuntimeObject*);
void soundStop(RuntimeObject*);
void RuntimeNotePlayerConstructor(RuntimeObject*);
void RuntimeNotePlayerDestructor(RuntimeObject*);
void notePlayerPlayNote(RuntimeObject*, int32_t, int32_t);
}

namespace {

constexpr uint32_t kSampleBytes = 10 * 1024 * 1024;
constexpr int kNotes = 10000;

// The four bytes of v, lowest first, as RIFF sizes and fields are stored: 44100 is 0xAC44 and
// gives 44 AC 00 00.
std::string U32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// 10 MiB of 16-bit stereo samples at 44,100 Hz behind a LIST chunk.
const std::string& BigWave() {
  static const std::string wave = [] {
    // The explicit lengths are needed because the literals contain zero bytes, at which a plain
    // conversion to a string would stop. The fields are PCM, 2 channels, 44,100 frames a second,
    // 176,400 bytes a second, 4 bytes a frame and 16 bits a sample, 16 bytes in all as the chunk
    // size says.
    std::string format = std::string("\x01\x00\x02\x00", 4) + U32(44100) + U32(176400) + std::string("\x04\x00\x10\x00", 4);
    std::string chunks = "LIST" + U32(4) + "INFO" + "fmt " + U32(16) + format + "data" + U32(kSampleBytes) +
                         std::string(kSampleBytes, '\x11');
    // The RIFF size leaves out its own 8-byte header but counts the "WAVE" tag, hence the 4 added.
    return "RIFF" + U32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks;
  }();
  return wave;
}

RuntimeClass* SoundClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = BenchClassNamed("Sound", sizeof(RuntimeObject) + sizeof(SoundFields), RuntimeSoundConstructor,
                                         nullptr);
    made->destructor = RuntimeSoundDestructor;
    return made;
  }();
  return cls;
}

void BM_LockedBufferCopyBaseline(benchmark::State& state) {
  IDirectSound* sound = GetDirectSound();
  if (!sound) return state.SkipWithError("no DirectSound device");
  // Has to describe the same format as BigWave, so that both benchmarks fill equal buffers.
  WAVEFORMATEX format = {WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
  DSBUFFERDESC description = {sizeof description, DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS,
                              kSampleBytes, 0, &format};
  // The samples are the tail of the wave, so counting back from its end skips the 56 bytes of
  // headers without parsing them.
  const char* samples = BigWave().data() + BigWave().size() - kSampleBytes;
  for (auto _ : state) {
    IDirectSoundBuffer* buffer = nullptr;
    sound->CreateSoundBuffer(&description, &buffer, nullptr);
    void* part = nullptr;
    DWORD size = 0;
    buffer->Lock(0, kSampleBytes, &part, &size, nullptr, nullptr, 0);
    std::memcpy(part, samples, size);
    buffer->Unlock(part, size, nullptr, 0);
    benchmark::DoNotOptimize(part);
    buffer->Release();
  }
}
BENCHMARK(BM_LockedBufferCopyBaseline)->Unit(benchmark::kMillisecond);

// A new object in each iteration makes every Play a first one; replaying a single object would not
// repeat the set-up. Creating, stopping and releasing it are timed as well.
void BM_FirstPlayOf10MBWave(benchmark::State& state) {
  if (!GetDirectSound()) return state.SkipWithError("no DirectSound device");
  const std::string& wave = BigWave();
  for (auto _ : state) {
    RuntimeObject* object = RuntimeNewObject(SoundClass());
    GiveMemorySoundPlayer(object, reinterpret_cast<const uint8_t*>(wave.data()), uint32_t(wave.size()), true, false);
    soundPlay(object);
    soundStop(object);
    RuntimeUnlockObject(object);
  }
}
BENCHMARK(BM_FirstPlayOf10MBWave)->Unit(benchmark::kMillisecond);

// Counts what it is sent, as a capturing port in tests would.
struct CountingPort : MidiPort {
  uint32_t Open(HMIDIOUT* handle, uint32_t) override {
    *handle = reinterpret_cast<HMIDIOUT>(1);
    return MMSYSERR_NOERROR;
  }
  uint32_t ShortMessage(HMIDIOUT, uint32_t message) override {
    sum += message;
    return MMSYSERR_NOERROR;
  }
  uint32_t Close(HMIDIOUT) override { return MMSYSERR_NOERROR; }
  uint32_t sum = 0;
};

CountingPort gPort;

void BM_PortShortMessageBaseline(benchmark::State& state) {
  MidiPort* port = &gPort;
  // Hides which object the pointer refers to, so the compiler has to keep the virtual call in the
  // loop. Only the second byte of the message varies there, from 0x3C to 0xBB, without carrying
  // into the third.
  benchmark::DoNotOptimize(port);
  for (auto _ : state)
    for (int i = 0; i < kNotes; ++i) port->ShortMessage(reinterpret_cast<HMIDIOUT>(1), 0x643C90 + (i & 0x7F) * 0x100);
  benchmark::DoNotOptimize(gPort.sum);
}
BENCHMARK(BM_PortShortMessageBaseline);

void BM_NotePlayerPlayNote(benchmark::State& state) {
  // Set before the player exists and reset only after it is released, so whatever the player sends
  // over its whole life goes to gPort.
  SetMidiPort(&gPort);
  static RuntimeClass* cls = [] {
    RuntimeClass* made =
        BenchClassNamed("NotePlayer", sizeof(RuntimeObject) + sizeof(ControlFields) + sizeof(NotePlayerFields),
                        RuntimeNotePlayerConstructor, nullptr);
    made->destructor = RuntimeNotePlayerDestructor;
    return made;
  }();
  RuntimeObject* player = RuntimeNewObject(cls);
  for (auto _ : state)
    for (int i = 0; i < kNotes; ++i) notePlayerPlayNote(player, i & 0x7F, 100);
  benchmark::DoNotOptimize(gPort.sum);
  RuntimeUnlockObject(player);
  SetMidiPort(nullptr);
}
BENCHMARK(BM_NotePlayerPlayNote);

}  // namespace

BENCHMARK_MAIN();
