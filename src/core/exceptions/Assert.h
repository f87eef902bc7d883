#pragma once
#include <cstdint>

// One place a failed assertion is reported to. Every report goes to two
// process-wide reporters in turn: the debugging output, then the message box;
// the debugger's connection stands in for the second while it is up.
class AssertReporter {
 public:
  virtual ~AssertReporter() = default;
  virtual bool Report(const char* context, const char* file, int32_t line, const char* condition,
                      const char* message) = 0;
};

// The second reporter's slot: the reporter in it (the message box, made when
// the slot is empty), and whoever takes the slot.
AssertReporter* MessageBoxAssertReporter();
void SetMessageBoxAssertReporter(AssertReporter* reporter);

// Reports a broken internal invariant: to the debugging output and standard
// error, then in the "Runtime Error" box (OK continues, Cancel ends the
// process). Nothing is unwound; the caller goes on after its check.
void AssertFailed(const char* file, int32_t line, const char* condition, const char* message,
                  const char* context);
void AssertFailedFormat(const char* file, int32_t line, const char* condition,
                        const char* context, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// A check whose report names a source and line of its own, not where the
// check stands in this source, so that its report reads the same wherever
// the code moves.
struct AssertionSite {
  const char* file;
  int32_t line;
};
inline void AssertFailedAt(const AssertionSite& site, const char* condition, const char* message = "") {
  AssertFailed(site.file, site.line, condition, message, "");
}

// Report unless the condition holds; evaluates to the condition so callers can
// write `if (!QV_CHECK(x)) return 0;`.
#define QV_CHECK(condition) \
  ((condition) ? true : (AssertFailed(__FILE__, __LINE__, #condition, "", ""), false))
#define QV_CHECK_MSG(condition, ...)                                          \
  ((condition) ? true                                                         \
               : (AssertFailedFormat(__FILE__, __LINE__, #condition, "", __VA_ARGS__), false))
// As QV_CHECK, for checks whose reported condition is written differently
// from the expression that tests it.
#define QV_CHECK_TEXT(condition, text) \
  ((condition) ? true : (AssertFailed(__FILE__, __LINE__, text, "", ""), false))
