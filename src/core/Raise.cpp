/*
 * Keeps one process-wide record of the latest raise; the named helpers all go through
 * RaiseExceptionNamed, which overwrites the texts and number and adds to the count.
 */
#include "core/Raise.h"

#include <cstdio>

namespace {

RaisedException gLastRaised;

}  // namespace

void RaiseExceptionNamed(const char* className, int32_t errorNumber, const char* message) {
  ++gLastRaised.count;
  // Longer names are cut to 63 characters and stay zero-terminated; null becomes an empty text.
  std::snprintf(gLastRaised.className, sizeof gLastRaised.className, "%s",
                className ? className : "");
  gLastRaised.errorNumber = errorNumber;
  std::snprintf(gLastRaised.message, sizeof gLastRaised.message, "%s", message ? message : "");
}

void RaiseNilObjectException() { RaiseExceptionNamed("NilObjectException", 0, nullptr); }

void RaiseIllegalCastException() { RaiseExceptionNamed("IllegalCastException", 0, nullptr); }

void RaiseOutOfBoundsException() { RaiseExceptionNamed("OutOfBoundsException", 0, nullptr); }

const RaisedException& LastRaisedException() { return gLastRaised; }

void ClearLastRaisedException() { gLastRaised = RaisedException{}; }
