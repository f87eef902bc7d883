#include "core/exceptions/Assert.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kParentSteps[] = "..\\..\\..\\..\\";
constexpr size_t kParentStepsLength = sizeof(kParentSteps) - 1;
constexpr size_t kReportSize = 1024;
// Cancel ends the process at once after a broken invariant; a non-zero code
// tells whoever started it that the run did not end normally.
constexpr UINT kCancelledExitCode = 3;

const char* ShownPath(const char* file) {
  if (std::strlen(file) > kParentStepsLength &&
      std::strncmp(file, kParentSteps, kParentStepsLength) == 0)
    return file + kParentStepsLength;
  return file;
}

// Both reports end with the same lines: where the check failed, what it was,
// and the message; only the heading differs.
void FormatReport(char (&text)[kReportSize], const char* heading, const char* file, int32_t line,
                  const char* condition, const char* message) {
  std::snprintf(text, kReportSize, "%s%s: %d\nFailure Condition: %s\n%s", heading, file,
                static_cast<int>(line), condition, message);
}

class DebugOutputReporter : public AssertReporter {
 public:
  bool Report(const char*, const char* file, int32_t line, const char* condition,
              const char* message) override {
    char text[kReportSize] = {};
    FormatReport(text,
                 "Runtime Error\nPlease report what caused this error along with the "
                 "information below.\n",
                 file, line, condition, message);
    OutputDebugStringA(text);
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    return true;
  }
};

class MessageBoxReporter : public AssertReporter {
 public:
  bool Report(const char*, const char* file, int32_t line, const char* condition,
              const char* message) override {
    char text[kReportSize] = {};
    FormatReport(text,
                 "Runtime Error\nPress OK to Continue\nPress Cancel to Quit.\n\nPlease report "
                 "what caused this error\nalong with the information below.\n\n",
                 file, line, condition, message);
    int answer = MessageBoxA(nullptr, text, "Runtime Error",
                             MB_OKCANCEL | MB_ICONHAND | MB_DEFBUTTON2);
    if (answer == IDCANCEL) ExitProcess(kCancelledExitCode);
    return true;
  }
};

// Made on first use and kept for the life of the process.
AssertReporter* gDebugOutputReporter = nullptr;
AssertReporter* gMessageBoxReporter = nullptr;

}  // namespace

AssertReporter* MessageBoxAssertReporter() {
  if (!gMessageBoxReporter) gMessageBoxReporter = new MessageBoxReporter;
  return gMessageBoxReporter;
}

void SetMessageBoxAssertReporter(AssertReporter* reporter) { gMessageBoxReporter = reporter; }

void AssertFailed(const char* file, int32_t line, const char* condition, const char* message,
                  const char* context) {
  const char* path = ShownPath(file ? file : "");
  if (!gDebugOutputReporter) gDebugOutputReporter = new DebugOutputReporter;
  gDebugOutputReporter->Report(context, path, line, condition, message);
  MessageBoxAssertReporter()->Report(context, path, line, condition, message);
}

void AssertFailedFormat(const char* file, int32_t line, const char* condition,
                        const char* context, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  char empty[1] = {0};
  char* message = nullptr;
  if (length >= 0) {
    message = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (message && std::vsnprintf(message, static_cast<size_t>(length) + 1, format, args) < 0)
      message[0] = 0;
  }
  va_end(args);
  AssertFailed(file, line, condition, message ? message : empty, context);
  std::free(message);
}
