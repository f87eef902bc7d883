#pragma once
// What both volume targets share: a back-end over bytes the target keeps and
// a walk of every folder and file of a volume.
#include <algorithm>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "files/volumes/VHFS.h"
#include "files/volumes/VirtualFileMechanism.h"

// Its checks are the target's own and teach the fuzzer nothing, so they are
// left untraced: the volume reads and writes through them all the time.
class FuzzBytesMechanism : public StreamMechanism {
 public:
  explicit FuzzBytesMechanism(std::string* bytes) : bytes_(bytes) { SetSwapBytes(); }
  FUZZ_UNTRACED bool Read(void* buffer, uint32_t count, uint32_t* actual) override {
    uint32_t n = position_ < bytes_->size() ? std::min<uint32_t>(count, bytes_->size() - position_) : 0;
    if (n) memcpy(buffer, bytes_->data() + position_, n);
    position_ += n;
    if (actual) *actual = n;
    return n == count;
  }
  FUZZ_UNTRACED bool Write(const void* buffer, uint32_t count) override {
    if (position_ + count > bytes_->size()) bytes_->resize(position_ + count);
    if (count) memcpy(&(*bytes_)[position_], buffer, count);
    position_ += count;
    return true;
  }
  bool Close() override { return true; }
  bool IsEOF() override { return position_ >= bytes_->size(); }
  FUZZ_UNTRACED bool SetPosition(int64_t position) override {
    if (position < 0 || position > static_cast<int64_t>(bytes_->size())) return false;
    position_ = static_cast<uint32_t>(position);
    return true;
  }
  int64_t Length() override { return static_cast<int64_t>(bytes_->size()); }
  FUZZ_UNTRACED bool SetLength(int64_t length) override {
    bytes_->resize(static_cast<size_t>(length));
    position_ = std::min<uint32_t>(position_, bytes_->size());
    return true;
  }
  int64_t Position() override { return position_; }

 private:
  std::string* bytes_;
  uint32_t position_ = 0;
};

// Reads every file in pieces (a recorded length is never taken as an
// allocation) and seeks where the input says.
inline void ReadFile(VHFS* volume, const VolumeItemRef& file, FuzzInput* input) {
  VirtualFileMechanism* stream = volume->OpenStream(file);
  if (!stream) return;
  uint8_t buffer[4096];
  uint32_t got = 0;
  int64_t total = 0;
  while (stream->Read(buffer, sizeof buffer, &got) && got > 0) total += got;
  FUZZ_EXPECT(total <= stream->Length());
  for (int i = 0; i < 4; ++i) {
    uint32_t position = input->Word() % (static_cast<uint32_t>(stream->Length()) + 2048);
    if (stream->SetPosition(position)) {
      stream->Read(buffer, 64, &got);
      FUZZ_EXPECT(got <= 64 && (position + got <= stream->Length() || got == 0));
    }
  }
  delete stream;
}

inline void WalkVolume(VHFS* volume, const VolumeItemRef& folder, FuzzInput* input, int depth) {
  SimpleVector<VolumeItemRef> children;
  if (depth > 32 || !volume->ListChildren(folder, &children)) return;
  for (uint32_t i = 0; i < children.Count(); ++i) {
    VolumeItemRef parent = volume->Parent(children[i]);
    FUZZ_EXPECT(parent.id == folder.id || parent.id == 0);
    if (children[i].type == VHFS::kFolderType)
      WalkVolume(volume, children[i], input, depth + 1);
    else
      ReadFile(volume, children[i], input);
  }
}
