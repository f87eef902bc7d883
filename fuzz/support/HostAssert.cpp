// Parsers report malformed input through the assertion seam, whose real body
// shows a box. Natively a report is an expected outcome: it is only formatted
// (so the sanitizers see every argument read) and counted.
#include "core/exceptions/Assert.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "FuzzInput.h"

namespace {
int32_t reports = 0;
volatile size_t reportedBytes = 0;
}  // namespace

int32_t HostAssertReports() { return reports; }

void AssertFailed(const char* file, int32_t, const char* condition, const char* message,
                  const char* context) {
  reportedBytes = reportedBytes + strlen(file) + strlen(condition) + strlen(message) +
                  strlen(context);
  ++reports;
}

void AssertFailedFormat(const char* file, int32_t line, const char* condition,
                        const char* context, const char* format, ...) {
  char message[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  AssertFailed(file, line, condition, message, context);
}
