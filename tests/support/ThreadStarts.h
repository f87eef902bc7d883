#pragma once
#include <windows.h>

#include <vector>

// Wine's exit of a process ends its other threads, and Wine's own process
// dies of SIGSEGV (after the tests' summary) when one of them is still
// starting. GoogleTest starts a thread the first time a thread records a
// skip, a failure or a SCOPED_TRACE, so a test process that ended a few
// milliseconds after that crashed now and then on a busy machine. A test
// process therefore ends only once each of its threads has started: every
// thread passes this executable's thread-attach callback before its own code
// runs.
constexpr DWORD kThreadStartLimitMs = 5000;

// Waits at most `limitMs` until every other thread of this process has
// started (or ended); names each that has not by then on standard error and
// returns their ids.
std::vector<DWORD> AwaitThreadStarts(DWORD limitMs);
