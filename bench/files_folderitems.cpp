#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "files/items/FolderItemImp.h"
#include "files/objects/FileFolderItemExports.h"
#include "files/objects/FolderItem.h"
#include "files/objects/FolderItemExports.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamRecords.h"
#include "files/volumes/VirtualVolume.h"
#include "files_support.h"

// FolderItem objects against the raw platform calls they stand on: a
// folder's children as an array and as an iterator's snapshot, and items
// made from paths and asked whether they exist; the items of a folder inside
// a virtual volume one by one against one listing of it (its count, and
// every item made from one listing), each reading the folder afresh; a 10 MB
// file read
// through a BinaryStream inside a volume against the same through a native one.
namespace {

constexpr int kFolderEntries = 5000;
constexpr int kPaths = 10000;
constexpr int kVolumeItems = 1000;
constexpr int32_t kStreamChunk = 64 * 1024;
constexpr int32_t kStreamBytes = 10 * 1024 * 1024;

// The classes a compiled program declares, bound once.
void BindClasses() {
  static bool bound = [] {
    for (const char* name : {"FolderItem", "pelm.File.FolderItem", "pelm.File.FolderItemIterator",
                             "VirtualVolume"}) {
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      cls->size = sizeof(RuntimeObject);
    }
    RuntimeClass* stream = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    stream->name = "BinaryStream";
    stream->size = sizeof(RuntimeObject) + sizeof(BinaryStreamFields);
    stream->initializer = BinaryStreamInitializer;
    stream->destructor = BinaryStreamDestructor;
    BindGlueDeclarations();
    return true;
  }();
  (void)bound;
}

const BenchFolder& BigFolder() {
  static BenchFolder folder(kFolderEntries);
  return folder;
}
const BenchFolder& ManyFiles() {
  static BenchFolder folder(kPaths);
  return folder;
}

// A pelm.File.FolderItem over the folder.
RuntimeObject* FolderObject(const BenchFolder& folder) {
  BindClasses();
  RuntimeObject* item = RuntimeNewObject(FindGlueDeclNamed("pelm.File.FolderItem")->mClassPtr);
  QVFileFolderItemPathCtor(item, folder.Utf8(folder.Path()).Record(), 3);
  return item;
}

void BM_FindFirstFilePassBaseline(benchmark::State& state) {
  std::wstring pattern = BigFolder().Path() + L"\\*.*";
  for (auto _ : state) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    int count = 0;
    do ++count;
    while (FindNextFileW(search, &entry));
    FindClose(search);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_FindFirstFilePassBaseline)->Unit(benchmark::kMillisecond);

void BM_QVFileFolderItemItems(benchmark::State& state) {
  RuntimeObject* folder = FolderObject(BigFolder());
  for (auto _ : state) {
    ArrayObject* items = QVFileFolderItemItems(folder, 0);
    benchmark::DoNotOptimize(items);
    RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(items));
  }
  RuntimeUnlockObject(folder);
}
BENCHMARK(BM_QVFileFolderItemItems)->Unit(benchmark::kMillisecond);

void BM_IteratorSnapshot(benchmark::State& state) {
  RuntimeObject* folder = FolderObject(BigFolder());
  for (auto _ : state) {
    RuntimeObject* iterator = QVFileFolderItemGetIterator(folder);
    benchmark::DoNotOptimize(iterator);
    RuntimeUnlockObject(iterator);
  }
  RuntimeUnlockObject(folder);
}
BENCHMARK(BM_IteratorSnapshot)->Unit(benchmark::kMillisecond);

void BM_GetFileAttributesBaseline(benchmark::State& state) {
  const std::vector<std::wstring>& names = ManyFiles().Names();
  for (auto _ : state) {
    int found = 0;
    for (const std::wstring& name : names) found += GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_GetFileAttributesBaseline)->Unit(benchmark::kMillisecond);

void BM_GetFolderItemExists(benchmark::State& state) {
  BindClasses();
  std::vector<MORVstring> paths;
  for (const std::wstring& name : ManyFiles().Names()) paths.push_back(ManyFiles().Utf8(name));
  for (auto _ : state) {
    int found = 0;
    for (const MORVstring& path : paths) {
      RuntimeObject* item = RuntimeGetFolderItem(path.Record(), 0);
      found += fileExistsGetter(item);
      RuntimeUnlockObject(item);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_GetFolderItemExists)->Unit(benchmark::kMillisecond);

// A volume file in the temporary folder whose root holds that many empty
// folders; the file goes with the object.
class VolumeOfItems {
 public:
  VolumeOfItems() {
    BindClasses();
    wchar_t temp[MAX_PATH + 1];
    path_ = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qvbench-items-" +
            std::to_wstring(GetCurrentProcessId()) + L".vol";
    MORVstring path = Utf8FromWide(path_.c_str(), int32_t(path_.size()));
    RuntimeObject* file = RuntimeGetFolderItem(path.Record(), 0);
    RuntimeObject* volume = FolderItemCreateVirtualVolume(file);
    root_ = VirtVolRootGetter(volume);
    for (int i = 0; i < kVolumeItems; ++i) {
      MORVstring name(("f" + std::to_string(i)).c_str(), kEncodingUTF8);
      RuntimeObject* child = FolderChild(root_, name.Record());
      FolderItemCreateAsFolder(child);
      RuntimeUnlockObject(child);
    }
    MORVstring first("f0", kEncodingUTF8), scratch("scratch", kEncodingUTF8);
    RuntimeObject* folder = FolderChild(root_, first.Record());
    scratch_ = FolderChild(folder, scratch.Record());
    RuntimeUnlockObject(folder);
    RuntimeUnlockObject(volume);
    RuntimeUnlockObject(file);
  }
  ~VolumeOfItems() {
    RuntimeUnlockObject(scratch_);
    RuntimeUnlockObject(root_);
    DeleteFileW(path_.c_str());
  }
  RuntimeObject* Root() const { return root_; }
  // A write elsewhere in the volume, after which the root is read again.
  void Touch() const {
    FolderItemCreateAsFolder(scratch_);
    FolderItemDelete(scratch_);
  }

 private:
  std::wstring path_;
  RuntimeObject* root_;
  RuntimeObject* scratch_;
};

void BM_VolumeListingBaseline(benchmark::State& state) {
  VolumeOfItems volume;
  for (auto _ : state) {
    state.PauseTiming();
    volume.Touch();
    state.ResumeTiming();
    benchmark::DoNotOptimize(fileCountGetter(volume.Root()));
  }
}
BENCHMARK(BM_VolumeListingBaseline)->Unit(benchmark::kMillisecond);

void BM_VolumeAllItemsBaseline(benchmark::State& state) {
  VolumeOfItems volume;
  FolderItemImp* root = FolderItemImpOf(volume.Root());
  for (auto _ : state) {
    state.PauseTiming();
    volume.Touch();
    state.ResumeTiming();
    SimpleVector<FolderItemImp*> items;
    root->AllItems(&items, 0);
    for (uint32_t i = 0; i < items.Count(); ++i) delete items[i];
    if (items.Count() != kVolumeItems) state.SkipWithError("the volume's folder is not whole");
  }
}
BENCHMARK(BM_VolumeAllItemsBaseline)->Unit(benchmark::kMillisecond);

// Each walk reads the folder afresh, as the baselines do.
void BM_VolumeFolderItemItem(benchmark::State& state) {
  VolumeOfItems volume;
  for (auto _ : state) {
    state.PauseTiming();
    volume.Touch();
    state.ResumeTiming();
    for (int32_t i = 1; i <= kVolumeItems; ++i) RuntimeUnlockObject(FolderItemItem(volume.Root(), i));
  }
}
BENCHMARK(BM_VolumeFolderItemItem)->Unit(benchmark::kMillisecond);

// A file of kStreamBytes written through a BinaryStream, at a native path and
// inside a volume; both go with the object.
class TenMegabytes {
 public:
  TenMegabytes() {
    BindClasses();
    wchar_t temp[MAX_PATH + 1];
    std::wstring base = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + L"qvbench-stream-" +
                        std::to_wstring(GetCurrentProcessId());
    native_ = base + L".bin";
    volumePath_ = base + L".vol";
    nativeItem_ = ItemAt(native_);
    RuntimeObject* file = ItemAt(volumePath_);
    volume_ = FolderItemCreateVirtualVolume(file);
    RuntimeUnlockObject(file);
    RuntimeObject* root = VirtVolRootGetter(volume_);
    MORVstring name("data.bin", kEncodingUTF8);
    volumeItem_ = FolderChild(root, name.Record());
    RuntimeUnlockObject(root);
    Fill(nativeItem_);
    Fill(volumeItem_);
  }
  ~TenMegabytes() {
    RuntimeUnlockObject(nativeItem_);
    RuntimeUnlockObject(volumeItem_);
    RuntimeUnlockObject(volume_);
    DeleteFileW(native_.c_str());
    DeleteFileW(volumePath_.c_str());
  }
  RuntimeObject* Native() const { return nativeItem_; }
  RuntimeObject* InVolume() const { return volumeItem_; }

  // Reads the whole file in chunks; the bytes read.
  static int64_t ReadAll(RuntimeObject* item) {
    RuntimeObject* stream = FolderItemOpenBinaryFile(item, 0);
    int64_t total = 0;
    while (!BinaryStreamEOF(stream)) {
      StringRecord* chunk = BinaryStreamRead(stream, kStreamChunk, nullptr);
      total += chunk ? chunk->length : 0;
      StringRelease(chunk);
      if (!chunk) break;
    }
    BinaryStreamClose(stream);
    RuntimeUnlockObject(stream);
    return total;
  }

 private:
  static RuntimeObject* ItemAt(const std::wstring& path) {
    MORVstring utf8 = Utf8FromWide(path.c_str(), int32_t(path.size()));
    return RuntimeGetFolderItem(utf8.Record(), 0);
  }
  static void Fill(RuntimeObject* item) {
    RuntimeObject* stream = FolderItemCreateBinaryFile(item, nullptr);
    MORVstring chunk = MORVstring::FromBytes(nullptr, kStreamChunk, kEncodingUndetermined);
    std::memset(const_cast<uint8_t*>(chunk.DataPtr()), 'x', kStreamChunk);
    for (int32_t written = 0; written < kStreamBytes; written += kStreamChunk)
      BinaryStreamWrite(stream, chunk.Record());
    BinaryStreamClose(stream);
    RuntimeUnlockObject(stream);
  }

  std::wstring native_;
  std::wstring volumePath_;
  RuntimeObject* nativeItem_;
  RuntimeObject* volume_;
  RuntimeObject* volumeItem_;
};

const TenMegabytes& StreamFiles() {
  static TenMegabytes files;
  return files;
}

void BM_NativeBinaryStreamRead10MBBaseline(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TenMegabytes::ReadAll(StreamFiles().Native()));
}
BENCHMARK(BM_NativeBinaryStreamRead10MBBaseline)->Unit(benchmark::kMillisecond);

void BM_VolumeBinaryStreamRead10MB(benchmark::State& state) {
  int64_t read = 0;
  for (auto _ : state) benchmark::DoNotOptimize(read = TenMegabytes::ReadAll(StreamFiles().InVolume()));
  if (read != kStreamBytes) state.SkipWithError("the volume's file is not whole");
}
BENCHMARK(BM_VolumeBinaryStreamRead10MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
