#pragma once
#include <cstdint>

#include "core/containers/GrowableBytes.h"
#include "pelm/io/binary/FileIOStreamPOSIXImp.h"
#include "pelm/io/text/TextLines.h"

// A text file read through its own file stream and an encoding object,
// which it holds with a reference. Lines are found in bytes read ahead;
// every other operation first puts the file back at the logical position.
class TextInputStreamImp {
 public:
  ErrorOr<bool> Open(const Text& path, RuntimeObject* encoding);
  ErrorOr<bool> FromHandle(uint32_t handle, int32_t type, RuntimeObject* encoding);
  ErrorOr<bool> Close();
  bool IsAtEnd();
  ErrorOr<int64_t> Position();
  ErrorOr<bool> SetPosition(int64_t position);
  ErrorOr<uint32_t> Handle(int32_t type);
  // count bytes, decoded with invalid ones replaced.
  ErrorOr<Text> Read(int64_t count);
  ErrorOr<Text> ReadAll();
  // The next line without its terminator (CR LF, CR or LF as whole code
  // units of the encoding); the empty text at the end. A line longer than
  // memory holds fails with OutOfMemoryException, the stream left at its
  // start.
  ErrorOr<Text> ReadLine();

  RuntimeObject* Encoding() const { return encoding_.Get(); }
  void SetEncoding(RuntimeObject* encoding);

 private:
  // Drops the bytes read ahead, putting the file back where reading stopped.
  void Rewind();
  bool Buffered() const { return ahead_.Length() != 0; }
  enum class More { kRead, kAtEnd, kOutOfMemory };
  // Reads more bytes ahead; a line longer than memory holds stops it.
  More ReadMore();
  // Drops the bytes read ahead and their memory after a line too long to hold.
  ErrorOr<Text> LineTooLong();

  FileIOStreamPOSIXImp file_;
  ObjectRef encoding_;
  LineUnits units_;
  GrowableBytes ahead_;  // bytes from aheadStart_ on
  int64_t aheadStart_ = 0;
  size_t consumed_ = 0;  // of ahead_, already given out
  bool aheadAtEnd_ = false;
};

// How CR and LF look in the encoding: single bytes unless its smallest
// character takes two or four.
LineUnits LineUnitsOf(TextEncodingImp* encoding);
