/*
 * Passes text and its encoding on to the file stream; Create and Append close the earlier file
 * before they set up the next.
 */
#include "pelm/io/text/TextOutputStreamImp.h"

#include "pelm/text/TextEncodingObject.h"

ErrorOr<bool> TextOutputStreamImp::Create(const Text& path, RuntimeObject* encoding) {
  file_.Close();
  SetEncoding(encoding);
  return file_.Create(path);
}

ErrorOr<bool> TextOutputStreamImp::Append(const Text& path, RuntimeObject* encoding) {
  file_.Close();
  SetEncoding(encoding);
  ErrorOr<bool> opened = file_.Open(path, 2);
  if (!opened.Valid()) return opened;
  // The position after opening is not relied on: the length gives the end, and writing goes on
  // from there.
  ErrorOr<int64_t> length = file_.Length();
  if (!length.Valid()) return ErrorOrPassError<bool>(length);
  return file_.SetPosition(length.ValueRef());
}

ErrorOr<bool> TextOutputStreamImp::Write(const Text& text) {
  TextEncodingImp* encoding = encoding_ ? TextEncodingImpOf(encoding_.Get()) : nullptr;
  if (!encoding) return NilObjectResult();
  return file_.WriteText(text, *encoding);
}

ErrorOr<bool> TextOutputStreamImp::WriteLine(const Text& text) {
  ErrorOr<bool> written = Write(text);
  // With an empty delimiter WriteLine does the same as Write.
  if (!written.Valid() || delimiter_.IsEmpty()) return written;
  return Write(delimiter_);
}
