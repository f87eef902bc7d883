/*
 * Runs small test programs as separate processes and compares what they print, line by line, with
 * the events expected from start to exit. Each ImageCase supplies a program, its command line, the
 * expected log and any environment variables, and the single parameterised test passes them to
 * RunImage. The logs are compared whole and in order, so a missing, additional or swapped line
 * fails the case, as does an exit code other than 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"
#include "support/Framework.h"

namespace {

using Log = std::vector<std::string>;

// Documents named on the command line are expected as full paths in the executable's folder. The
// folder is narrowed one character at a time, which keeps plain ASCII paths intact.
std::string InBin(const std::string& name) {
  std::wstring folder = ExecutableFolder();
  return std::string(folder.begin(), folder.end()) + "\\" + name;
}

struct ImageCase {
  const char* name;
  const char* image;
  std::string arguments;
  Log log;
  std::vector<std::pair<std::string, std::string>> environment = {};
};

class ApplicationImage : public testing::TestWithParam<ImageCase> {};

TEST_P(ApplicationImage, LogsItsEventsInOrderAndExitsWithZero) {
  const ImageCase& c = GetParam();
  RunOptions options;
  options.environment = c.environment;
  ImageRun run = RunImage(c.image, c.arguments, options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), c.log) << run.output;
}

// The common ending of the cases whose program quits normally after its Action line.
const Log kQuitEnd = {"CancelClose", "Close", "exit 1", "exit 2", "after a second run"};

// Takes head by value, so the appending works on a copy and the shared tail stays as it is.
Log Joined(Log head, const Log& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Compared as one output line, including the two spaces after the full stop.
const char kFatal[] =
    "[dialog] : An exception of class NilObjectException was not handled.  The application must "
    "shut down.";

// Neighbouring cases differ in one point. An empty command line brings NewDocument, but three
// spaces bring neither NewDocument nor OpenDocument. A program without an OpenDocument handler
// gets NewDocument even with the arguments "a b". In the pollables case "second" is polled ahead
// of "first" in each round, and "first" drops out after round three. The lambda at the end turns
// each case's name into the test's name, so names must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ApplicationImage,
    testing::Values(
        ImageCase{"NoArguments", "qvt_app_open", "",
                  Joined({"Open", "NewDocument", "initialized", "initialization 77", "Action"}, kQuitEnd)},
        ImageCase{"ThreeDocuments", "qvt_app_open", "a \"b c\" d",
                  Joined({"Open", "OpenDocument " + InBin("a"), "OpenDocument " + InBin("b c"),
                          "OpenDocument " + InBin("d"), "initialized", "initialization 77", "Action"},
                         kQuitEnd)},
        ImageCase{"OnlySpaces", "qvt_app_open", "   ",
                  Joined({"Open", "initialized", "initialization 77", "Action"}, kQuitEnd)},
        ImageCase{"NoOpenDocumentHandler", "qvt_app_open_plain", "a b",
                  Joined({"Open", "NewDocument", "initialized", "initialization 77", "Action"}, kQuitEnd)},
        ImageCase{"UnhandledExceptionHandled", "qvt_app_unhandled_1", "",
                  {"Action 1", "the raising handler goes on", "UnhandledException", "NilObjectException",
                   "Action 2", "CancelClose", "Close", "exit"}},
        ImageCase{"UnhandledExceptionDeclined", "qvt_app_unhandled_2", "",
                  {"Action 1", "the raising handler goes on", "UnhandledException", "NilObjectException",
                   kFatal, "Close", "exit"}},
        ImageCase{"EndExceptionQuitsSilently", "qvt_app_unhandled_3", "", {"Action 1", "Close", "exit"}},
        ImageCase{"QuitInsideUnhandledException", "qvt_app_unhandled_4", "",
                  {"Action 1", "the raising handler goes on", "UnhandledException", "NilObjectException",
                   "CancelClose", "Close", "exit"}},
        ImageCase{"RefusedQuitKeepsTimersGoing", "qvt_app_unhandled_5", "",
                  {"Action 1", "CancelClose refuses", "Action 2", "CancelClose", "Close", "exit"}},
        ImageCase{"PollablesUntilRemoved", "qvt_app_pollables", "",
                  {"poll second 1", "poll first 1", "poll second 2", "poll first 2", "poll second 3",
                   "poll first 3", "poll second 4", "poll second 5", "poll second 6", "Close"}},
        ImageCase{"MdiFrameHoldsTheDocuments", "qvt_app_mdi", "", {"Frame Frame", "Close"}},
        ImageCase{"VersionFromTheHostsBlock", "qvt_app_version", "",
                  {"integer 1", "integer 2", "integer 3", "integer 2", "integer 45", "integer -1",
                   "string 1.2.3", "string Test host 1.2.3 (45)", "string QVTH", "string", "Close",
                   "[com] single-threaded"},
                  {{"QVHOST_COM", "report"}}},
        ImageCase{"MultithreadedComIsLeftAlone", "qvt_app_version", "",
                  {"integer 1", "integer 2", "integer 3", "integer 2", "integer 45", "integer -1",
                   "string 1.2.3", "string Test host 1.2.3 (45)", "string QVTH", "string", "Close",
                   "[com] multithreaded"},
                  {{"QVHOST_COM", "mta"}}},
        ImageCase{"PluginsLoadAfterBinding", "qvt_app_plugin_order", "",
                  {"plugin: folder item", "NewDocument", "classes bound"}}),
    [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

}  // namespace
