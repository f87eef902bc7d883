// A volume file as a user may open it, then changed by a fixed script of
// creates, writes, deletes, moves, renames and map saves, closed, opened
// again and walked: changes to a damaged volume never leave it worse than
// the reader can bear.
#include "VolumeFuzzSupport.h"

// No input cap: capped at four kilobytes, or started from volumes cut to
// what their blocks hold, the target ran a third more inputs in the same
// time but no longer found a record name running past its field (planted
// for the check), which these seeds' kilobyte blocks reach within a minute.

namespace {

const uint8_t* Name(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

void Edit(VHFS* volume, FuzzInput* input) {
  VolumeItemRef root = volume->Root();
  SimpleVector<VolumeItemRef> children;
  volume->ListChildren(root, &children);
  VolumeItemRef existing = children.Count() ? children[input->Byte() % children.Count()] : root;
  VolumeItemRef folder = volume->CreateFolder(root, Name("made"), 4);
  VolumeItemRef file = volume->CreateItem(folder, Name("file"), 4, VHFS::kNewFileType);
  if (VirtualFileMechanism* stream = volume->OpenStream(file)) {
    uint8_t bytes[3000];
    memset(bytes, input->Byte(), sizeof bytes);
    stream->Write(bytes, 1 + input->Word() % sizeof bytes);
    stream->Flush();
    stream->SetLength(input->Word() % 5000);
    delete stream;
  }
  if (VirtualFileMechanism* stream = volume->OpenStream(existing)) {
    stream->SetPosition(input->Word() % 4096);
    stream->Write("edit", 4);
    delete stream;
  }
  volume->Rename(&existing, Name("renamed"), 7);
  volume->MoveItem(existing, folder);
  volume->MoveItem(file, root);
  volume->Store()->SaveBlockMap();
  volume->DeleteItem(existing);
  volume->DeleteItem(folder);
  volume->CreateItem(root, Name("last"), 4, VHFS::kNewFileType);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t seed = input.Word() | 1;
  uint8_t script[16];
  for (uint8_t& b : script) {  // the script's choices spread from one word
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    b = static_cast<uint8_t>(seed);
  }
  static std::string bytes;  // keeps its storage from one input to the next
  bytes.assign(reinterpret_cast<const char*>(input.Rest()), input.RestSize());
  VHFS* volume = VHFS::Open(new FuzzBytesMechanism(&bytes));
  bool opened = volume->IsValid();
  bool damaged = volume->LastError() == VFSCore::kCorruptError;
  FuzzInput choices(script, sizeof script);
  if (opened) Edit(volume, &choices);
  delete volume;
  if (!opened) return 0;

  volume = VHFS::Open(new FuzzBytesMechanism(&bytes));
  FUZZ_EXPECT(volume->IsValid() || damaged);
  FuzzInput positions(script, sizeof script);
  if (volume->IsValid()) WalkVolume(volume, volume->Root(), &positions, 0);
  delete volume;
  return 0;
}
