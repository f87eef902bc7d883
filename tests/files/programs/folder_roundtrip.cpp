// An application that keeps a text file in a folder of its own beside a
// temporary file: it makes the folder, writes two lines, appends a third,
// reads them back through FolderItem and the text streams, logs them,
// deletes what it made, and exits with a code computed from what it read:
// 10 per line read plus the total length of the lines.
#include "qvclasskit.h"

extern "C" {
RuntimeObject* getTemporaryFolderItem();
RuntimeObject* folderParentGetter(RuntimeObject* item);
QVStringRecord* fileNameGetter(RuntimeObject* item);
RuntimeObject* FolderChild(RuntimeObject* item, QVStringRecord* name);
bool FolderItemCreateAsFolder(RuntimeObject* item);
bool fileDirectoryGetter(RuntimeObject* item);
bool fileExistsGetter(RuntimeObject* item);
bool FolderItemDelete(RuntimeObject* item);
RuntimeObject* FolderItemCreateTextFile(RuntimeObject* item);
RuntimeObject* FolderItemAppendTextFile(RuntimeObject* item);
RuntimeObject* FolderItemOpenTextFile(RuntimeObject* item);
void TextOutputStreamWriteLine(RuntimeObject* stream, QVStringRecord* text);
void TextOutputStreamClose(RuntimeObject* stream);
QVStringRecord* TextInputStreamReadLine(RuntimeObject* stream, RuntimeObject* encoding);
uint8_t TextInputStreamEOF(RuntimeObject* stream);
void TextInputStreamClose(RuntimeObject* stream);
QVStringRecord* StringFromCString(const char* text);
QVStringRecord* RuntimeAddString(QVStringRecord* a, QVStringRecord* b);
}

namespace {

int32_t gResult = -1;

// The item's child of that name, with its own reference.
RuntimeObject* ChildNamed(RuntimeObject* folder, const char* name) {
  QVStringRecord* text = StringFromCString(name);
  RuntimeObject* child = FolderChild(folder, text);
  RuntimeUnlockString(text);
  return child;
}

void WriteLines(RuntimeObject* stream, const char* first, const char* second) {
  const char* lines[] = {first, second};
  for (const char* line : lines) {
    if (!line) continue;
    QVStringRecord* text = StringFromCString(line);
    TextOutputStreamWriteLine(stream, text);
    RuntimeUnlockString(text);
  }
  TextOutputStreamClose(stream);
  RuntimeUnlockObject(stream);
}

int32_t ReadBack(RuntimeObject* file) {
  RuntimeObject* in = FolderItemOpenTextFile(file);
  if (!in) return -1;
  int32_t result = 0;
  while (!TextInputStreamEOF(in)) {
    QVStringRecord* line = TextInputStreamReadLine(in, nullptr);
    qvkit::LogString("read", line);
    result += 10 + int32_t(line ? line->length : 0);
    RuntimeUnlockString(line);
  }
  TextInputStreamClose(in);
  RuntimeUnlockObject(in);
  return result;
}

// A folder named after a fresh temporary file, so that no other run shares it.
RuntimeObject* MakeFolder() {
  RuntimeObject* temporary = getTemporaryFolderItem();
  RuntimeObject* parent = folderParentGetter(temporary);
  QVStringRecord* name = fileNameGetter(temporary);
  QVStringRecord* suffix = StringFromCString(".folder");
  QVStringRecord* folderName = RuntimeAddString(name, suffix);
  RuntimeObject* folder = FolderChild(parent, folderName);
  RuntimeUnlockString(folderName);
  RuntimeUnlockString(suffix);
  RuntimeUnlockString(name);
  RuntimeUnlockObject(parent);
  RuntimeUnlockObject(temporary);
  bool made = FolderItemCreateAsFolder(folder) && fileDirectoryGetter(folder);
  qvkit::Log(made ? "folder made" : "no folder");
  return folder;
}

void Open(RuntimeObject*) {
  RuntimeObject* folder = MakeFolder();
  RuntimeObject* file = ChildNamed(folder, "notes.txt");
  WriteLines(FolderItemCreateTextFile(file), "alpha", "beta gamma");
  WriteLines(FolderItemAppendTextFile(file), "delta", nullptr);
  gResult = ReadBack(file);
  bool removed = FolderItemDelete(file) && FolderItemDelete(folder) && !fileExistsGetter(folder);
  qvkit::Log(removed ? "removed" : "left behind");
  RuntimeUnlockObject(file);
  RuntimeUnlockObject(folder);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open), QVKIT_ON("Close", qvkit::LogClose)};

}  // namespace

QV_MAIN {
  qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 2), qvkit::NoInitialization);
  return gResult;
}
