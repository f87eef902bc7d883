#pragma once
#include "pelm/io/binary/FileIOStreamPOSIXImp.h"

// A text file written through its own file stream and an encoding object,
// which it holds with a reference; WriteLine ends each line with the
// delimiter.
class TextOutputStreamImp {
 public:
  ErrorOr<bool> Create(const Text& path, RuntimeObject* encoding);
  // Opens an existing file for writing at its end.
  ErrorOr<bool> Append(const Text& path, RuntimeObject* encoding);
  ErrorOr<bool> Close() { return file_.Close(); }
  ErrorOr<bool> Flush() { return file_.Flush(); }
  ErrorOr<uint32_t> Handle(int32_t type) { return file_.Handle(type); }
  ErrorOr<bool> Write(const Text& text);
  ErrorOr<bool> WriteLine(const Text& text);

  RuntimeObject* Encoding() const { return encoding_.Get(); }
  void SetEncoding(RuntimeObject* encoding) { encoding_ = ObjectRef(encoding); }
  const Text& Delimiter() const { return delimiter_; }
  void SetDelimiter(Text delimiter) { delimiter_ = std::move(delimiter); }

 private:
  FileIOStreamPOSIXImp file_;
  ObjectRef encoding_;
  Text delimiter_ = Text::FromUtf8("\r\n");
};
