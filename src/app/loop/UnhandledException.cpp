#include "app/loop/UnhandledException.h"

#include <cstdio>
#include <string>

#include "app/AppState.h"
#include "app/application/ApplicationUnhandled.h"
#include "app/dialogs/MessageDialog.h"
#include "app/threads/Scheduler.h"
#include "app/windows/ViewPanes.h"
#include "core/containers/SimpleVector.h"
#include "core/exceptions/RuntimeException.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

constexpr char kFatalMessage[] =
    "An exception of class %1 was not handled.  The application must shut down.";

// Objects posted by this process's threads and not yet received. A thread
// message can come from any process: only these are taken as exceptions.
SimpleVector<RuntimeObject*> gPosted;

bool TakePosted(RuntimeObject* exception) {
  for (uint32_t i = gPosted.Count(); i-- > 0;)
    if (gPosted[i] == exception) {
      gPosted.RemoveAt(i);
      return true;
    }
  return false;
}

void PostToMainThread(RuntimeObject* exception) {
  RuntimeLockObject(exception);
  gPosted.Append(exception);
  if (PostThreadMessageA(MainThreadRecord()->mThreadID, kThreadExceptionMessage,
                         reinterpret_cast<WPARAM>(exception), kThreadExceptionMessage))
    return;
  TakePosted(exception);
  RuntimeUnlockObject(exception);
}

std::string ReplaceAll(std::string text, const char* what, const std::string& with) {
  size_t length = std::char_traits<char>::length(what);
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, length, with);
  return text;
}

std::string Utf8Bytes(const MORVstring& text) {
  MORVstring utf8 = ConvertStringEncoding(kEncodingUTF8, text);
  return std::string(reinterpret_cast<const char*>(utf8.DataPtr()), utf8.ByteLength());
}

std::string FatalExplanation(RuntimeObject* exception) {
  std::string explanation;
  std::string message = Utf8Bytes(MORVstring::Adopt(RuntimeExceptionMessageGetter(exception)));
  if (!message.empty()) explanation = "Exception Message: " + message + "\r";
  if (int32_t number = RuntimeExceptionErrorNumberGetter(exception)) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(number));
    explanation += std::string("Exception Error Number: ") + digits;
  }
  return explanation;
}

// Set while the fatal dialog is up: an exception that showing it raises (a
// program without the Screen class, say) must not show another, and another,
// until the stack runs out.
bool gShowingFatalMessage = false;

void ShowFatalMessage(RuntimeObject* exception) {
  if (gShowingFatalMessage) return;
  gShowingFatalMessage = true;
  const char* className = exception->classPtr && exception->classPtr->name ? exception->classPtr->name : "";
  std::string message = ReplaceAll(kFatalMessage, "%1", className);
  std::string explanation = FatalExplanation(exception);
  MessageDialog dialog = {};
  MessageDialogInit(&dialog);
  dialog.icon = 2;
  dialog.message = MORVstring(message.c_str(), kEncodingUTF8);
  dialog.explanation = MORVstring(explanation.c_str(), kEncodingUTF8);
  RunMessageDialog(&dialog, nullptr);
  MessageDialogReleaseFields(&dialog);
  gShowingFatalMessage = false;
}

}  // namespace

void PostOrHandleUnhandledException(RuntimeObject* exception) {
  if (!exception) return;
  if (!OnMainThread() && !IsThreadEndException(exception)) {
    PostToMainThread(exception);
    return;
  }
  if (!TryApplicationUnhandledException(exception) && !QuitRequested()) UnhandledException(exception);
}

void UnhandledException(RuntimeObject* exception) {
  if (IsEndException(exception))
    CloseAllViewWindows();
  else
    ShowFatalMessage(exception);
  SetQuitRequested(true);
}

bool TakeThreadExceptionMessage(const MSG& message) {
  if (message.message != kThreadExceptionMessage || message.lParam != kThreadExceptionMessage)
    return false;
  auto* exception = reinterpret_cast<RuntimeObject*>(message.wParam);
  if (!TakePosted(exception)) return false;
  PostOrHandleUnhandledException(exception);
  RuntimeUnlockObject(exception);
  return true;
}
