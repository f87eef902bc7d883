#pragma once
#include "files/backends/StreamMechanism.h"
#include "strings/classic/StringRecord.h"

// A read-only view of a String's bytes, which it keeps alive with a counted
// reference until Close. Writes and length changes fail with error 100.
class StringMemoryMechanism : public StreamMechanism {
 public:
  explicit StringMemoryMechanism(const MORVstring& data)
      : data_(data), length_(data.ByteLength()) {}

  bool Read(void* buffer, uint32_t count, uint32_t* actual) override;
  bool Write(const void* buffer, uint32_t count) override;
  // Drops the String; the view is empty afterwards.
  bool Close() override;
  bool IsEOF() override { return position_ >= length_; }
  bool SetPosition(int64_t position) override;
  int64_t Length() override { return length_; }
  bool SetLength(int64_t length) override;
  int64_t Position() override { return position_; }

 private:
  MORVstring data_;
  uint32_t position_ = 0;
  uint32_t length_;
};
