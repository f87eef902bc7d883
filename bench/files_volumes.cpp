/*
 * Four benchmarks time 64 KiB chunk transfers on files in the temp folder. One pair runs the same
 * WriteAndRead loop over a plain data file and over a stream opened in a VHFS volume. The other
 * pair shares one large volume, which LargeVolume writes on first use, outside the timed loops.
 * The rebuilding case overwrites four bytes of that volume before each open, so it changes the
 * file that the read baseline also reads.
 */
#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "files/backends/DataFileFactories.h"
#include "files/volumes/VHFS.h"
#include "files/volumes/VirtualFileMechanism.h"

// A file inside a volume against a plain file, and opening a volume whose
// block map must be rebuilt against reading the volume file once.
namespace {

constexpr uint32_t kChunk = 64 * 1024;
constexpr uint32_t kFileBytes = 10 * 1024 * 1024;
constexpr uint32_t kVolumeBytes = 100 * 1024 * 1024;

// GetTempPathA returns the length without the terminator, which sizes the string; a failure
// returns 0 and leaves a bare file name. The process id keeps two running copies off each other's
// files.
std::string TempPath(const char* name) {
  char folder[MAX_PATH + 1];
  return std::string(folder, GetTempPathA(MAX_PATH, folder)) + name + std::to_string(GetCurrentProcessId());
}

// Paths removed when the benchmark process ends.
const std::string& Remembered(const std::string& path) {
  // Declared before the remover so that it is destroyed after it: statics go in reverse order, and
  // the destructor below still walks this vector.
  static std::vector<std::string> made;
  static struct Remover {
    ~Remover() {
      for (const std::string& p : made) DeleteFileA(p.c_str());
    }
  } remover;
  made.push_back(path);
  return made.back();
}

MORVstring Utf8(const std::string& path) { return MORVstring(path.c_str(), kEncodingUTF8); }

StreamMechanism* VolumeFile(const std::string& path, bool create) {
  StreamMechanism* file = create ? CreateDataFile(nullptr, Utf8(path)) : OpenDataFile(3, Utf8(path), nullptr);
  if (file) file->SetSwapBytes();
  return file;
}

const std::vector<char>& Chunk() {
  static std::vector<char> chunk(kChunk, 'v');
  return chunk;
}

// Writes whole chunks, so a size that is no multiple of kChunk is rounded up; 10 MiB makes 160
// writes. The read loop advances by what each Read delivered and stops on failure or on zero
// bytes, where it would otherwise spin for ever.
void WriteAndRead(StreamMechanism* stream, uint32_t bytes) {
  std::vector<char> buffer(kChunk);
  for (uint32_t done = 0; done < bytes; done += kChunk) stream->Write(Chunk().data(), kChunk);
  stream->SetPosition(0);
  uint32_t got = 0;
  for (uint32_t done = 0; done < bytes; done += got)
    if (!stream->Read(buffer.data(), kChunk, &got) || got == 0) break;
}

void BM_HandleDataFileWriteReadBaseline(benchmark::State& state) {
  static const std::string& path = Remembered(TempPath("qvbench-plain-"));
  for (auto _ : state) {
    std::unique_ptr<StreamMechanism> file(CreateDataFile(nullptr, Utf8(path)));
    WriteAndRead(file.get(), kFileBytes);
  }
}
BENCHMARK(BM_HandleDataFileWriteReadBaseline)->Unit(benchmark::kMillisecond);

void BM_VirtualFileWriteRead(benchmark::State& state) {
  static const std::string& path = Remembered(TempPath("qvbench-volume-"));
  for (auto _ : state) {
    std::unique_ptr<VHFS> volume(VHFS::Create(VolumeFile(path, true)));
    VolumeItemRef file = volume->CreateItem(volume->Root(), reinterpret_cast<const uint8_t*>("f"), 1,
                                            VHFS::kNewFileType);
    std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
    WriteAndRead(stream.get(), kFileBytes);
  }
}
BENCHMARK(BM_VirtualFileWriteRead)->Unit(benchmark::kMillisecond);

// A 100 MB volume of one file, its stored map voided.
const std::string& LargeVolume() {
  static const std::string& path = [] {
    const std::string& made = Remembered(TempPath("qvbench-large-"));
    std::unique_ptr<VHFS> volume(VHFS::Create(VolumeFile(made, true)));
    VolumeItemRef file = volume->CreateItem(volume->Root(), reinterpret_cast<const uint8_t*>("big"), 3,
                                            VHFS::kNewFileType);
    std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
    for (uint32_t done = 0; done < kVolumeBytes; done += kChunk) stream->Write(Chunk().data(), kChunk);
    return std::ref(made);
  }();
  return path;
}

void VoidStoredMap(const std::string& path) {
  // Share mode 0 makes this open fail while another handle to the file is open, so a volume opened
  // on the path has to be closed before the call.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  SetFilePointer(file, 40, nullptr, FILE_BEGIN);
  DWORD written = 0, none = 0;
  WriteFile(file, &none, 4, &written, nullptr);
  CloseHandle(file);
}

void BM_ReadVolumeOnceBaseline(benchmark::State& state) {
  const std::string& path = LargeVolume();
  std::vector<char> buffer(kChunk);
  for (auto _ : state) {
    std::unique_ptr<StreamMechanism> file(OpenDataFile(1, Utf8(path), nullptr));
    uint32_t got = 0;
    while (file->Read(buffer.data(), kChunk, &got) && got > 0) {
    }
  }
}
BENCHMARK(BM_ReadVolumeOnceBaseline)->Unit(benchmark::kMillisecond);

void BM_OpenVolumeRebuildingTheMap(benchmark::State& state) {
  const std::string& path = LargeVolume();
  for (auto _ : state) {
    // Voiding is repeated in each iteration, untimed, so that no open profits from a map an
    // earlier one may have stored. The volume is destroyed at the end of the loop body, which
    // makes its closing part of the measured time.
    state.PauseTiming();
    VoidStoredMap(path);
    state.ResumeTiming();
    std::unique_ptr<VHFS> volume(VHFS::Open(VolumeFile(path, false)));
    benchmark::DoNotOptimize(volume->IsValid());
  }
}
BENCHMARK(BM_OpenVolumeRebuildingTheMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
