#include "app/startup/OpenSequence.h"

#include <windows.h>

#include <cwchar>

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/mdi/MdiFrame.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ExceptionGuard.h"
#include "files/objects/FolderItem.h"
#include "files/system/SystemExports.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

using OpenDocumentHandler = void (*)(RuntimeObject* app, RuntimeObject* item);

void FireOpen() { FireAppEvent(ApplicationObject(), AppEvent::Open); }

// Document names on the command line are taken from the current folder.
MORVstring AbsolutePath(const MORVstring& path) {
  MORVstring wide = StringToUtf16(path);
  const wchar_t* units = wide.IsEmpty() ? L"" : reinterpret_cast<const wchar_t*>(wide.Utf16Ptr());
  wchar_t full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(units, MAX_PATH * 4, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) return path;
  MORVstring absolute;
  absolute.AssignUtf16(reinterpret_cast<const uint16_t*>(full), length);
  return absolute;
}

// A FolderItem over the Win32 path.
RuntimeObject* DocumentItem(const MORVstring& path) {
  return NewFolderItemForPath(AbsolutePath(path), 0, 0);
}

struct DocumentFiring {
  const MORVstring* text;
  OpenDocumentHandler handler;
};

void FireOpenDocument(ByteSpan argument, void* user) {
  auto* firing = static_cast<DocumentFiring*>(user);
  MORVstring path = MORVstring::FromBytes(firing->text->DataPtr() + argument.offset, argument.length,
                                          firing->text->Encoding());
  RuntimeObject* app = ApplicationObject();
  RuntimeObject* item = DocumentItem(path);
  firing->handler(app, item);
  RuntimeUnlockObject(item);
}

// True when the arguments went to OpenDocument.
bool OpenDocuments(RuntimeObject* app) {
  auto handler = reinterpret_cast<OpenDocumentHandler>(AppEventHandler(app, AppEvent::OpenDocument));
  if (!handler) return false;
  MORVstring text = CommandLineArguments();
  if (text.IsEmpty()) return false;
  DocumentFiring firing{&text, handler};
  SplitArguments(text.DataPtr(), text.ByteLength(), FireOpenDocument, &firing);
  return true;
}

}  // namespace

MORVstring CommandLineArguments() {
  MORVstring line = ConvertStringEncoding(kEncodingUTF8, MORVstring::Adopt(SystemGetCommandLine(nullptr)));
  uint32_t offset = ArgumentTextOffset(line.DataPtr(), line.ByteLength());
  return MORVstring::FromBytes(line.DataPtr() + offset, line.ByteLength() - offset, kEncodingUTF8);
}

void RunOpenSequence() {
  CallWithExceptionHandling(FireOpen);
  RuntimeObject* app = ApplicationObject();
  if (app && MdiActive()) ShowMDIFrameIfWanted(AsApplication(app)->mdiWindow);
  if (OpenDocuments(app)) return;
  if (app) FireAppEvent(app, AppEvent::NewDocument);
}
