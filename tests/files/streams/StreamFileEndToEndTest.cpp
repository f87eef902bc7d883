/*
 * Finds the runtime and stream functions by export name, sets up the classes by hand and sends a
 * few lines through a real file and back. The order of steps matters: the writer is released,
 * which closes its file, before the contents are checked and the reader's handle is opened.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "files/streams/StreamRecords.h"
#include "support/Framework.h"
#include "support/TestFolder.h"

// Compiled code's view: the stream classes made through the DLL's exports, a
// file written through a TextOutputStream over a CreateFileW handle, then
// read back line by line through a TextInputStream over another handle.
namespace {

// The compiler can't check Fn against the export. Taking the type with decltype keeps it in step
// with the declaration; types spelled out by hand have to be matched by the caller.
template <typename Fn>
Fn Dll(const char* name) {
  return Framework::Export<Fn>(name);
}

RuntimeClass* MakeClass(const char* name, uint32_t fields, const char* initializer,
                        const char* destructor) {
  RuntimeClass* cls =
      Dll<decltype(&RuntimeNewClass)>("RuntimeNewClass")(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fields;
  // A null name leaves the hook unset, as for TextEncoding, which is registered with neither hook.
  cls->initializer = initializer ? Dll<ObjectHook>(initializer) : nullptr;
  cls->destructor = destructor ? Dll<ObjectHook>(destructor) : nullptr;
  return cls;
}

using Ctor = void (*)(RuntimeObject*, intptr_t, int32_t);
using LineWriter = void (*)(RuntimeObject*, StringRecord*);
using LineReader = StringRecord* (*)(RuntimeObject*, RuntimeObject*);
using Probe = uint8_t (*)(RuntimeObject*);

std::string TakeBytes(StringRecord* s) {
  // The bytes are copied before the unlock, which gives up this reference to the record and may
  // free it.
  std::string bytes(reinterpret_cast<const char*>(RecordText(s)), RecordLength(s));
  Dll<void (*)(StringRecord*)>("RuntimeUnlockString")(s);
  return bytes;
}

TEST(StreamFileEndToEnd, LinesWrittenAndReadBackOverWin32Handles) {
  TestFolder folder;
  const std::wstring path = folder.Path(L"lines.txt");
  RuntimeClass* output = MakeClass("TextOutputStream", sizeof(TextOutputStreamFields),
                                   "TextOutputStreamInitializer", "TextOutputStreamDestructor");
  RuntimeClass* input = MakeClass("TextInputStream", sizeof(TextInputStreamFields),
                                  "TextInputStreamInitializer", "TextInputStreamDestructor");
  MakeClass("TextEncoding", 24, nullptr, nullptr);
  auto newObject = Dll<decltype(&RuntimeNewObject)>("RuntimeNewObject");
  auto unlock = Dll<decltype(&RuntimeUnlockObject)>("RuntimeUnlockObject");

  // Share mode 0 makes other attempts to open the file fail until this handle is closed, so
  // everything after the writing depends on the writer being released.
  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(out, INVALID_HANDLE_VALUE);
  RuntimeObject* writer = newObject(output);
  Dll<Ctor>("TextOutputStreamHandleCtor")(writer, reinterpret_cast<intptr_t>(out), 1);
  EXPECT_EQ(Dll<int32_t (*)(RuntimeObject*, int32_t)>("TextOutputStreamHandleGetter")(writer, 1),
            int32_t(reinterpret_cast<intptr_t>(out)));
  auto writeLine = Dll<LineWriter>("TextOutputStreamWriteLine");
  // The empty line must come back as a line of its own, and the accented letter as its two UTF-8
  // bytes.
  const std::vector<std::string> lines = {"first", "", "caf\xC3\xA9", std::string(2000, 'z')};
  for (const std::string& line : lines) {
    MORVstring text = MORVstring::FromBytes(line.data(), uint32_t(line.size()), kEncodingUTF8);
    writeLine(writer, text.Record());
  }
  unlock(writer);  // the destructor closes the file

  std::string expected;
  // The last line gets its CR LF too, so the file ends in a line break.
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(folder.Read(L"lines.txt"), expected);

  HANDLE in = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                          nullptr);
  RuntimeObject* reader = newObject(input);
  Dll<Ctor>("TextInputStreamHandleCtor")(reader, reinterpret_cast<intptr_t>(in), 1);
  auto readLine = Dll<LineReader>("TextInputStreamReadLine");
  auto atEnd = Dll<Probe>("TextInputStreamEOF");
  std::vector<std::string> back;
  while (!atEnd(reader)) back.push_back(TakeBytes(readLine(reader, nullptr)));
  // Four lines in, four lines out: the break after the last line must not add an empty fifth.
  EXPECT_EQ(back, lines);
  unlock(reader);
}

}  // namespace
