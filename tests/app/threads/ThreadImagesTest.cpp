/*
 * Runs built test programs as separate processes through RunImage and compares the lines each one
 * prints, and its exit code, with what is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

using Log = std::vector<std::string>;

// image is the program that RunImage starts; log holds its whole output in order, so an extra,
// missing or swapped line fails the case.
struct ImageCase {
  const char* name;
  const char* image;
  Log log;
};

class ThreadImage : public testing::TestWithParam<ImageCase> {};

// Nothing else shows: no dialog, no report, no unhandled exception.
TEST_P(ThreadImage, LogsItsStepsInOrderAndExitsWithZero) {
  const ImageCase& c = GetParam();
  ImageRun run = RunImage(c.image);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), c.log) << run.output;
}

// The last argument turns each case's name into part of the test's name, where GoogleTest accepts
// letters, digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ThreadImage,
    testing::Values(
        ImageCase{"KillingASuspendedWorker", "qvt_app_threads_1",
                  {"run", "worker state 2", "run ends", "killed, worker state 4", "Close"}},
        ImageCase{"AnExceptionTheWorkerLeavesReachesTheMainThread", "qvt_app_threads_2",
                  {"run", "run ends", "UnhandledException", "NilObjectException", "on the main thread",
                   "Close"}},
        ImageCase{"APluginDetachesAndReattachesTheWorker", "qvt_app_threads_3",
                  {"run", "the main thread runs while the worker is detached", "work 1", "run ends",
                   "Close"}},
        ImageCase{"AMutexExcludesAnotherProcess", "qvt_app_mutex",
                  {"refused while the peer holds it", "the worker waits in Lock, state 3",
                   "the worker locked once the peer unlocked", "locked once the peer unlocked",
                   "locked after the peer finalized its Mutex"}}),
    [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

}  // namespace
