// Packed programs play the sound resources of their image on the session's
// capturing device (tools/alsa/capture.conf), which writes what reaches it as
// 48 kHz stereo float samples to the file the test names. Each sound is a run
// at +0.5 then one at -0.5, 125 ms each: a capture is compared as its runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ImageRunner.h"

namespace {

constexpr size_t kFramesPerHalf = 6000;  // 125 ms at 48 kHz
constexpr size_t kShortestRun = 200;

// The capture file that the session's device writes for this process (the
// variable is set for the test's own ctest entry), as a Windows path; empty
// when the process has none.
std::wstring CaptureFile() {
  wchar_t name[1024] = {};
  if (!GetEnvironmentVariableW(L"QV_SOUND_CAPTURE", name, 1024)) return L"";
  std::wstring path = L"Z:" + std::wstring(name);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  const std::wstring pattern = L"-%r-%c-%b-%f";
  size_t at = path.find(pattern);
  if (at != std::wstring::npos) path.replace(at, pattern.size(), L"-48000-2-32-FLOAT_LE");
  return path;
}

// The device the test's own ctest entry gives this process: "none" for no
// ALSA device, "no library" for dsound disabled; empty for the session's.
std::string DeviceVariant() {
  char value[64] = {};
  GetEnvironmentVariableA("QV_TEST_SOUND_DEVICE", value, sizeof value);
  return value;
}

#define QVT_NEEDS_CAPTURE()                                                       \
  if (CaptureFile().empty()) GTEST_SKIP() << "runs in its ctest entry MediaSoundCapture"

char Level(float sample) { return sample > 0.25f ? '+' : sample < -0.25f ? '-' : '0'; }

// The capture's runs of equal levels (left then right), without silence and
// without runs too short to be a half sound.
struct Run {
  std::string levels;
  size_t frames;
};

std::vector<Run> Runs(const std::string& bytes) {
  std::vector<Run> runs;
  size_t frames = bytes.size() / 8;
  for (size_t i = 0; i < frames; ++i) {
    float pair[2];
    std::memcpy(pair, bytes.data() + i * 8, 8);
    std::string levels{Level(pair[0]), Level(pair[1])};
    if (!runs.empty() && runs.back().levels == levels)
      ++runs.back().frames;
    else
      runs.push_back({levels, 1});
  }
  // Silence inside a half, where the device went short of samples on a busy
  // machine, leaves its two parts one run.
  std::vector<Run> kept;
  for (const Run& run : runs) {
    if (run.levels == "00" || run.frames < kShortestRun) continue;
    if (!kept.empty() && kept.back().levels == run.levels)
      kept.back().frames += run.frames;
    else
      kept.push_back(run);
  }
  return kept;
}

std::vector<std::string> Levels(const std::vector<Run>& runs) {
  std::vector<std::string> levels;
  for (const Run& run : runs) levels.push_back(run.levels);
  return levels;
}

struct Played {
  ImageRun run;
  bool captured = false;
  std::vector<Run> runs;
};

std::string ReadFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  std::string bytes;
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[65536];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof block, &read, nullptr) && read > 0) bytes.append(block, read);
  CloseHandle(file);
  return bytes;
}

// What the program and its plugins printed, without the sound library's own
// notes on standard error.
std::vector<std::string> ProgramLines(const std::string& output) {
  std::vector<std::string> lines;
  for (const std::string& line : OutputLines(output))
    if (line.rfind("ALSA lib ", 0) != 0) lines.push_back(line);
  return lines;
}

Played PlayScenario(const std::string& scenario, const char* image = "qvt_media_sounds") {
  std::wstring capture = CaptureFile();
  if (!capture.empty()) DeleteFileW(capture.c_str());
  RunOptions options;
  options.environment = {{"QV_SOUND_SCENARIO", scenario}};
  Played played;
  played.run = RunImage(image, "", options);
  played.captured = !capture.empty() && GetFileAttributesW(capture.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (played.captured) played.runs = Runs(ReadFile(capture));
  return played;
}

using Lines = std::vector<std::string>;

void ExpectWholeHalves(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    EXPECT_GT(run.frames, kFramesPerHalf * 9 / 10) << run.levels;
    EXPECT_LT(run.frames, kFramesPerHalf * 11 / 10) << run.levels;
  }
}

TEST(SoundCapture, EachPlayDeliversTheSamplesOnceFromTheStart) {
  QVT_NEEDS_CAPTURE();
  Played played = PlayScenario("twice");
  EXPECT_EQ(OutputLines(played.run.output), (Lines{"playing 1", "ended 1", "playing 1", "ended 1", "quit"}));
  ASSERT_TRUE(played.captured);
  EXPECT_EQ(Levels(played.runs), (Lines{"++", "--", "++", "--"}));
  ExpectWholeHalves(played.runs);
}

struct CaptureCase {
  const char* name;
  const char* scenario;
  Lines levels;
};

class SoundCaptureTable : public testing::TestWithParam<CaptureCase> {};

TEST_P(SoundCaptureTable, ReachesTheDeviceAsSet) {
  QVT_NEEDS_CAPTURE();
  Played played = PlayScenario(GetParam().scenario);
  EXPECT_EQ(OutputLines(played.run.output), (Lines{"playing 1", "ended 1", "quit"}));
  ASSERT_TRUE(played.captured);
  EXPECT_EQ(Levels(played.runs), GetParam().levels);
  ExpectWholeHalves(played.runs);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundCaptureTable,
                         testing::Values(CaptureCase{"pan left silences the right", "left", {"+0", "-0"}},
                                         CaptureCase{"pan right silences the left", "right", {"0+", "0-"}},
                                         CaptureCase{"volume 0 silences both", "mute", {}},
                                         CaptureCase{"format after data and a padded odd chunk", "late", {"++", "--"}},
                                         CaptureCase{"SND resource as 8-bit 22050 Hz mono", "raw", {"++", "--"}}),
                         [](const testing::TestParamInfo<CaptureCase>& info) {
                           std::string name;
                           for (const char* c = info.param.scenario; *c; ++c) name += *c;
                           return name;
                         });

TEST(SoundCapture, PlayLoopingRepeatsUntilStop) {
  QVT_NEEDS_CAPTURE();
  Played played = PlayScenario("loop");
  EXPECT_EQ(OutputLines(played.run.output), (Lines{"playing 1", "stopped 1", "quit"}));
  ASSERT_TRUE(played.captured);
  Lines levels = Levels(played.runs);
  ASSERT_GE(levels.size(), 4u);
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], i % 2 ? "--" : "++") << i;
  // A half played twice would be one run twice as long.
  for (const auto& run : played.runs) EXPECT_LT(run.frames, kFramesPerHalf * 11 / 10) << run.levels;
}

TEST(SoundCapture, ADroppedSoundPlaysToItsEnd) {
  QVT_NEEDS_CAPTURE();
  Played played = PlayScenario("dropped");
  EXPECT_EQ(OutputLines(played.run.output), (Lines{"dropped", "quit"}));
  ASSERT_TRUE(played.captured);
  EXPECT_EQ(Levels(played.runs), (Lines{"++", "--"}));
}

// The whole image: a WAVE resource panned left, an MPEG resource looped
// twice, two phrases for the plugin's voice, the second cutting in.
TEST(SoundCapture, AProgramPlaysPanLoopsAFileAndSpeaks) {
  QVT_NEEDS_CAPTURE();
  Played played = PlayScenario("story", "qvt_media_story");
  EXPECT_EQ(ProgramLines(played.run.output),
            (Lines{"playing 1", "ended 1", "restarts 2", "playing 1", "stopped 1", "speak Hello from the story flags 1",
                   "speak and again flags 3", "quit"}));
  EXPECT_EQ(played.run.exitCode, 0u);
  ASSERT_TRUE(played.captured);
  ASSERT_GE(played.runs.size(), 2u);
  EXPECT_EQ(played.runs[0].levels, "+0");
  EXPECT_EQ(played.runs[1].levels, "-0");
}

TEST(SoundWithoutDevice, NothingPlaysOrReportsAndEachPlayTriesAgain) {
  if (DeviceVariant() != "none") GTEST_SKIP() << "runs in its ctest entry MediaSoundNoDevice";
  Played played = PlayScenario("twice");
  EXPECT_EQ(OutputLines(played.run.output), (Lines{"playing 0", "ended 1", "playing 0", "ended 1", "quit"}));
}

TEST(SoundWithoutDevice, WithoutTheLibraryEachPlayReportsIt) {
  if (DeviceVariant() != "no library") GTEST_SKIP() << "runs in its ctest entry MediaSoundNoLibrary";
  Played played = PlayScenario("twice");
  size_t reports = 0;
  for (size_t at = played.run.output.find("hDirectSound"); at != std::string::npos;
       at = played.run.output.find("hDirectSound", at + 1))
    ++reports;
  EXPECT_EQ(reports, 2u) << played.run.output;
  EXPECT_EQ(OutputLines(played.run.output).back(), "quit");
}

}  // namespace
