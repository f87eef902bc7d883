/*
 * Gives the volume tests a back-end in memory that can fail at a chosen write, and helpers that
 * find, read and build volume items. The test owns the byte string and BytesMechanism only points
 * to it, so the string must outlive the volume, and can then be damaged, compared or opened again.
 * Bytes and Size turn a string into the pointer and length that the volume calls take.
 */
#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "files/backends/StreamMechanism.h"
#include "files/volumes/VHFS.h"
#include "files/volumes/VirtualFileMechanism.h"

// A back-end over bytes the test keeps, set big-endian as the folder items
// set volumes. After `writesLeft` writes every write fails; the one that
// fails first writes half its bytes, as a cut in the middle of it would.
class BytesMechanism : public StreamMechanism {
 public:
  // With 3, two writes succeed and the third is the cut one; with the default of -1 the count is
  // never touched and no write is cut.
  explicit BytesMechanism(std::string* bytes, int writesLeft = -1)
      : bytes_(bytes), writesLeft_(writesLeft) {
    SetSwapBytes();
  }
  bool Read(void* buffer, uint32_t count, uint32_t* actual) override {
    uint32_t n = position_ < bytes_->size() ? std::min<uint32_t>(count, bytes_->size() - position_) : 0;
    std::memcpy(buffer, bytes_->data() + position_, n);
    position_ += n;
    if (actual) *actual = n;
    // A short read reports failure but still delivers the bytes there are, with their number in
    // actual.
    return n == count;
  }
  bool Write(const void* buffer, uint32_t count) override {
    if (writesLeft_ == 0) return false;
    bool cut = writesLeft_ > 0 && --writesLeft_ == 0;
    // An odd count rounds down, so a cut write of one byte stores nothing.
    uint32_t n = cut ? count / 2 : count;
    if (position_ + n > bytes_->size()) bytes_->resize(position_ + n);
    std::memcpy(&(*bytes_)[position_], buffer, n);
    position_ += n;
    if (cut) writesLeft_ = 0;
    return !cut;
  }
  bool Close() override { return true; }
  bool IsEOF() override { return position_ >= bytes_->size(); }
  bool SetPosition(int64_t position) override {
    // The end itself is allowed, so that writes can append. Since position_ never passes the size,
    // Read and Write need no check for a gap.
    if (position < 0 || position > static_cast<int64_t>(bytes_->size())) return false;
    position_ = static_cast<uint32_t>(position);
    return true;
  }
  int64_t Length() override { return static_cast<int64_t>(bytes_->size()); }
  bool SetLength(int64_t length) override {
    // A cut disk refuses this too, but a change of length doesn't use up one of the allowed
    // writes.
    if (writesLeft_ == 0) return false;
    bytes_->resize(static_cast<size_t>(length));
    position_ = std::min<uint32_t>(position_, bytes_->size());
    return true;
  }
  int64_t Position() override { return position_; }
  bool Cut() const { return writesLeft_ == 0; }

 private:
  std::string* bytes_;
  int writesLeft_;
  uint32_t position_ = 0;
};

inline VolumeItemRef Named(VHFS* volume, const VolumeItemRef& folder, const std::string& name) {
  SimpleVector<VolumeItemRef> children;
  volume->ListChildren(folder, &children);
  for (uint32_t i = 0; i < children.Count(); ++i)
    if (std::string(reinterpret_cast<const char*>(children[i].name), children[i].nameLength) == name)
      return children[i];
  // A missing name gives an empty ref, which the tests recognise by its id of 0. Names are
  // compared byte for byte, so case matters here.
  return VolumeItemRef();
}

// The pointer lives only as long as the string: for a literal argument that is until the end of
// the calling statement.
inline const uint8_t* Bytes(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}
inline uint32_t Size(const std::string& text) { return static_cast<uint32_t>(text.size()); }

inline std::string ContentOf(VHFS* volume, const VolumeItemRef& file) {
  std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
  if (!stream) return "<no stream>";
  std::string content(static_cast<size_t>(stream->Length()), '\0');
  uint32_t got = 0;
  stream->Read(&content[0], Size(content), &got);
  // Cut to what was really read, so a short read shows as a shorter string and not as trailing
  // zeros.
  content.resize(got);
  return content;
}

inline uint32_t BigEndianWordAt(const std::string& bytes, size_t at) {
  // The step through uint8_t keeps a byte of 0x80 or more from being sign-extended over the
  // others. The bytes 00 00 04 30 give 0x430, which is 1072.
  auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Root (file 2) at 48 holding a file "f" (file 3) of two blocks, at 1072 and
// 2096; the map was stored at close.
inline std::string SampleVolume() {
  std::string bytes;
  std::unique_ptr<VHFS> volume(VHFS::Create(new BytesMechanism(&bytes)));
  VolumeItemRef file = volume->CreateItem(volume->Root(), Bytes("f"), 1, VHFS::kNewFileType);
  std::unique_ptr<VirtualFileMechanism> stream(volume->OpenStream(file));
  std::string content(1500, 'd');
  stream->Write(content.data(), Size(content));
  return bytes;
}
