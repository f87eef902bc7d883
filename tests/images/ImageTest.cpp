#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include "ImageRunner.h"
#include "support/Framework.h"
#include "support/KeyInput.h"
#include "support/Delivery.h"
#include "support/ReferenceImage.h"

namespace {

// The head of the assertion report that each expected text follows.
std::string Report(const char* source, int line, const char* condition, const char* message) {
  return std::string(source) + ": " + std::to_string(line) + "\nFailure Condition: " + condition +
         "\n" + message;
}

struct ImageCase {
  const char* image;
  uint32_t exitCode;
  std::vector<std::string> reports;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.image; }

const char kLoader[] = "Common\\Loaders\\Loader";
const char kLoaderWindows[] = "Common\\Loaders\\LoaderWindows";
// MainExport's result when the image could not be read.
constexpr uint32_t kNotLoaded = 2;

class PackedImage : public testing::TestWithParam<ImageCase> {};

TEST_P(PackedImage, ExitsWithItsResultAndReports) {
  ImageRun run = RunImage(GetParam().image);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
  for (const std::string& report : GetParam().reports)
    EXPECT_NE(run.output.find(report), std::string::npos) << "missing: " << report << "\n" << run.output;
  if (GetParam().reports.empty()) EXPECT_EQ(run.output.find("Runtime Error"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Images, PackedImage,
    testing::Values(
        ImageCase{"qvt_exit_code", 42, {}},
        // Every fixup kind, checked by the program itself (0: all held).
        ImageCase{"qvt_relocations", 0, {}},
        // Text resources by id and by name, checked by the program (0: all found as packed).
        ImageCase{"qvt_resources", 0, {}},
        // C++ objects that share inline functions and templates.
        ImageCase{"qvt_comdat", 21, {}},
        ImageCase{"qvt_fault_placeholder", kNotLoaded,
                  {Report(kLoaderWindows, 83, "0", ""),
                   Report(kLoaderWindows, 95, "offset != 0", "")}},
        ImageCase{"qvt_fault_unknown_kind", 42,
                  {Report(kLoader, 263, "false", "Unknown relocation id: 9")}},
        ImageCase{"qvt_fault_missing_export", 42,
                  {Report(kLoader, 121, "funcAddress", "Function 'NoSuchExport' was not exported")}},
        ImageCase{"qvt_fault_missing_library", 42,
                  {Report(kLoader, 173, "0", "Failed to load library nosuch.dll\n")}},
        ImageCase{"qvt_fault_missing_function", 42,
                  {Report(kLoader, 188, "functionEntry",
                          "Could not resolve function 'NoSuchFunction' in kernel32.dll")}},
        ImageCase{"qvt_fault_unknown_option", 42, {Report(kLoaderWindows, 203, "0", "")}},
        ImageCase{"qvt_fault_chain_loop", 42, {"Failure Condition: chain stays in the code"}},
        ImageCase{"qvt_truncate_1", kNotLoaded,
                  {Report(kLoaderWindows, 119, "bytesRead == mCodeSection.DataLength", "")}},
        ImageCase{"qvt_truncate_2", kNotLoaded,
                  {Report(kLoaderWindows, 127, "bytesRead == mDataSection.DataLength", "")}},
        ImageCase{"qvt_truncate_3", kNotLoaded,
                  {Report(kLoaderWindows, 135, "bytesRead == mImportSection.DataLength", "")}},
        ImageCase{"qvt_truncate_4", kNotLoaded,
                  {Report(kLoaderWindows, 142, "bytesRead == mSymbolTableSection.DataLength", "")}}),
    [](const testing::TestParamInfo<ImageCase>& info) {
      return std::string(info.param.image).substr(sizeof "qvt_" - 1);
    });

// Libraries of the image are searched for beside the framework library: here
// the executable lies in a folder of its own and only the framework's folder
// holds the library.
TEST(LibraryFolder, IsSearchedForTheImagesLibraries) {
  std::wstring bin = ExecutableFolder(), elsewhere = bin + L"\\qvt_elsewhere";
  CreateDirectoryW(elsewhere.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW((bin + L"\\qvt_library_folder.exe").c_str(),
                        (elsewhere + L"\\qvt_library_folder.exe").c_str(), FALSE));
  SetEnvironmentVariableW(L"QVHOST_LIBRARY", (bin + L"\\QVGUIFrameworkWin32.dll").c_str());
  ImageRun run = RunImage("qvt_elsewhere\\qvt_library_folder");
  SetEnvironmentVariableW(L"QVHOST_LIBRARY", nullptr);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  DeleteFileW((elsewhere + L"\\qvt_library_folder.exe").c_str());
  RemoveDirectoryW(elsewhere.c_str());
}

// Wine loads its display driver at a process's first window call holding
// its window lock, and waits there for the loader lock. Were that call the
// dialog watcher's while the main thread loads the library, the two would
// deadlock, so the host makes it on the main thread before the library
// loads.
TEST(Host, MakesTheFirstWindowCallBeforeTheLibraryLoads) {
  std::wstring probe = ExecutableFolder() + L"\\qvt_driver_probe.dll";
  RunOptions options;
  options.environment = {{"QVHOST_LIBRARY", std::string(probe.begin(), probe.end())}};
  ImageRun run = RunImage("qvt_exit_code", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(OutputLines(run.output), std::vector<std::string>{"driver loaded first"}) << run.output;
}

// What a watcher saw of the sample's window "Hello" while the program ran.
// Other tests run the sample beside this one, so only windows of its own
// process count.
struct SeenWindow {
  uint32_t processId = 0;
  std::atomic<bool> stop{false};
  bool found = false;
  std::wstring button;  // the caption of the window's native button
};

BOOL CALLBACK FindButton(HWND child, LPARAM data) {
  wchar_t type[16] = L"", caption[32] = L"";
  GetClassNameW(child, type, 16);
  if (_wcsicmp(type, L"Button") != 0) return TRUE;
  GetWindowTextW(child, caption, 32);
  reinterpret_cast<SeenWindow*>(data)->button = caption;
  return FALSE;
}

// The visible "Hello" window of the process, or null.
HWND HelloWindowOf(uint32_t processId) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"QVWindow", L"Hello"));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

void WatchForHello(SeenWindow* seen) {
  while (!seen->stop && !seen->found) {
    if (HWND window = HelloWindowOf(seen->processId)) {
      seen->found = true;
      EnumChildWindows(window, FindButton, reinterpret_cast<LPARAM>(seen));
    }
    Sleep(20);
  }
}

RunOptions SampleOptions(const char* quitMilliseconds) {
  RunOptions options;
  options.environment = {{"QVSAMPLE_QUIT_MS", quitMilliseconds}};
  return options;
}

ImageRun RunSample(const char* quitMilliseconds) {
  return RunImage("sample_hello", "", SampleOptions(quitMilliseconds));
}

// The README's sample: an application that opens its window, quits from a
// timer and says goodbye; the window is gone when it ends.
TEST(Sample, ShowsItsWindowQuitsFromTheTimerAndExitsWithZero) {
  if (std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "runs with the other entry";
  StartedImage sample("sample_hello", "", SampleOptions("1500"));
  SeenWindow seen;
  seen.processId = sample.ProcessId();
  ASSERT_NE(seen.processId, 0u);
  std::thread watcher(WatchForHello, &seen);
  ImageRun run = sample.Finish();
  seen.stop = true;
  watcher.join();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(run.output,
            "Open: Helloworld\nWindow: open\nTimer: quitting\nWindow: closed\nClose\nGoodbye\n");
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(seen.button, L"Quit");
  EXPECT_EQ(HelloWindowOf(seen.processId), nullptr);
}

// The system may refuse the first window of a process while the desktop is
// still starting: the hidden timer window is made again when the timer is.
TEST(Sample, QuitsFromTheTimerAlsoWhenItsTimerWindowWasRefusedAtStart) {
  RunOptions options;
  options.watchdogMilliseconds = 20000;
  options.environment = {{"QVSAMPLE_QUIT_MS", "300"}, {"QVTEST_REFUSE_WINDOW", "WinTimerClass"}};
  ImageRun run = RunImage("sample_hello", "", options);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(run.output,
            "Open: Helloworld\nWindow: open\nTimer: quitting\nWindow: closed\nClose\nGoodbye\n");
}

// Ctrl+Q, the shortcut of the File menu's Quit item, typed into the window,
// again while the program handled the keys and still runs.
void TypeCtrlQ(std::atomic<bool>* stop) {
  HWND window = nullptr;
  while (!*stop && !(window = FindWindowW(L"QVWindow", L"Hello"))) Sleep(20);
  AwaitPainted(window);
  for (int tries = 0; !*stop && tries < 100 && AwaitHandled(window); ++tries) {
    SetForegroundWindow(window);
    SendKeyChord({VK_CONTROL, 'Q'});
  }
}

// Real keys reach the front window, so this runs alone (its discovered copy skips).
TEST(SampleDesktop, QuitsFromItsFileMenusShortcut) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "runs alone, as its own test entry";
  std::atomic<bool> stop{false};
  std::thread typist(TypeCtrlQ, &stop);
  ImageRun run = RunSample("60000");
  stop = true;
  typist.join();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(run.output,
            "Open: Helloworld\nWindow: open\nMenu: quitting\nWindow: closed\nClose\nGoodbye\n");
}

// Runs the sample and compares the first child window of the given class in
// its window with a reference image. It reads the screen, so the tests that
// use it run alone as their own test entry (their discovered copies skip).
void ExpectSampleChildMatches(const wchar_t* childClass, const char* reference, ImageTolerance tolerance) {
  StartedImage sample("sample_hello", "", SampleOptions("3000"));
  HWND window = sample.AwaitWindow(L"Hello", L"QVWindow");
  ASSERT_NE(window, nullptr) << sample.Finish().output;
  SetForegroundWindow(window);
  HWND child = nullptr;
  DeliverUntil([&] { return (child = FindWindowExW(window, nullptr, childClass, nullptr)) != nullptr; });
  ASSERT_NE(child, nullptr) << sample.Finish().output;
  ASSERT_TRUE(AwaitPainted(window));
  RECT area;
  GetWindowRect(child, &area);
  ScreenRead screen = AwaitScreenLike("images", reference, area, tolerance);
  ImageRun run = sample.Finish();
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_TRUE(MatchesReferenceImage("images", reference, screen.image, tolerance)) << screen;
}

TEST(SampleDesktop, ItsCanvasShowsThePictureItDrew) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  ExpectSampleChildMatches(L"QV_CanvasPane", "hello_canvas", {0, 0});
}

// The list box is the sample's only plain pane window.
TEST(SampleDesktop, ItsListShowsItsThreeRows) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "reads the screen, so runs alone as its own test entry";
  ExpectSampleChildMatches(L"QV_Pane", "hello_list", {8, 8});
}

// The loader's reports also reach the debugging output, which is the only
// channel some plugin-loader failures use.
TEST(DebugCapture, SeesTheLoaderReportOnTheDebuggingOutput) {
  ImageRun run = RunImage("dbgcap", "qvt_fault_missing_export.exe");
  EXPECT_EQ(run.exitCode, 42u);
  EXPECT_NE(run.output.find("ODS: Runtime Error\nPlease report"), std::string::npos) << run.output;
}

}  // namespace
