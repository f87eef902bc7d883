#include "files/volumes/VirtualFileMechanism.h"

#include <algorithm>

namespace {

constexpr uint32_t kContentAt = 256;
constexpr int64_t kMaxContent = VFSCore::kMaxVolumeBytes - kContentAt;

}  // namespace

VirtualFileMechanism::~VirtualFileMechanism() { Close(); }

void VirtualFileMechanism::SetOwner(void* owner, void (*release)(void*)) {
  if (releaseOwner_) releaseOwner_(owner_);
  owner_ = owner;
  releaseOwner_ = release;
}

bool VirtualFileMechanism::SetPosition(int64_t position) {
  if (!store_ || position < 0 || position > kMaxContent) return false;
  if (!store_->Seek(handle_, kContentAt + static_cast<uint32_t>(position))) return false;
  position_ = static_cast<int32_t>(position);
  needsSeek_ = false;
  return true;
}

bool VirtualFileMechanism::SeekIfNeeded() { return !needsSeek_ || SetPosition(position_); }

bool VirtualFileMechanism::Read(void* buffer, uint32_t count, uint32_t* actual) {
  if (actual) *actual = 0;
  if (!store_) return false;
  uint32_t left = position_ < length_ ? static_cast<uint32_t>(length_ - position_) : 0;
  uint32_t wanted = std::min(count, left);
  if (!SeekIfNeeded()) return false;
  bool read = store_->Read(handle_, &wanted, buffer);
  position_ += static_cast<int32_t>(wanted);
  if (actual) *actual = wanted;
  return read;
}

bool VirtualFileMechanism::Write(const void* buffer, uint32_t count) {
  if (!store_ || count > static_cast<uint64_t>(kMaxContent - position_) || !SeekIfNeeded())
    return false;
  if (!store_->Write(handle_, buffer, count)) {
    needsSeek_ = true;  // the store's position is wherever the write stopped
    return false;
  }
  position_ += static_cast<int32_t>(count);
  length_ = std::max(length_, position_);
  return true;
}

bool VirtualFileMechanism::SetLength(int64_t length) {
  if (!store_ || length < 0 || length > kMaxContent) return false;
  if (length > length_) {
    static const uint8_t zeros[1024] = {};
    int32_t position = position_;
    if (!SetPosition(length_)) return false;
    while (position_ < length) {
      uint32_t n = static_cast<uint32_t>(std::min<int64_t>(length - position_, sizeof zeros));
      if (!Write(zeros, n)) break;
    }
    position_ = position;
    needsSeek_ = true;
    if (length_ < length) return false;
  }
  length_ = static_cast<int32_t>(length);
  return true;
}

// The record's content length follows the stream's when they differ.
bool VirtualFileMechanism::WriteLengthBack() {
  double stored = -1;
  needsSeek_ = true;
  if (!store_->Seek(handle_, 0) || !store_->ReadDouble(handle_, &stored)) return false;
  return stored == length_ || (store_->Seek(handle_, 0) && store_->WriteDouble(handle_, length_));
}

void VirtualFileMechanism::Flush() {
  if (!store_) return;
  WriteLengthBack();
  store_->SaveBlockMap();
  store_->FlushMechanism();
}

bool VirtualFileMechanism::Close() {
  if (!store_) return false;
  WriteLengthBack();
  store_->CloseFile(handle_);
  handle_ = VFSCore::kNoHandle;
  store_ = nullptr;
  SetOwner(nullptr, nullptr);
  return true;
}
