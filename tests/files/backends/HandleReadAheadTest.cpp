/*
 * Runs the same scripted steps on two sides, a read-ahead back-end and the plain reference, and
 * compares them after each step. A Sequence lists Steps; Answer carries out one Step on a Side and
 * turns the outcome into text, so one string comparison covers success, counts and bytes. Each
 * side has its own file with equal starting contents and two back-ends open on it, so the sides
 * can't disturb each other. When the steps are done, both files are closed and their bytes
 * compared.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "files/backends/DataFileFactories.h"
#include "files/backends/HandleDataFile.h"
#include "support/TestFolder.h"

// Sequences of reads, writes, seeks and length changes give the same answers
// and leave the same bytes through the file back-end that reads ahead as
// through a plain one that makes one system call per operation, also when a
// second back-end of the process or an outside writer changes the file and
// when the native handle is read directly.
namespace {

using Mechanism = std::unique_ptr<StreamMechanism>;

// Every operation straight on the handle, as the back-end answers them
// without reading ahead.
class PlainFile : public StreamMechanism {
 public:
  // Shares reading, writing and deletion, so that the side's second back-end and the outside
  // writer can open the same file.
  explicit PlainFile(const std::wstring& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~PlainFile() override { Close(); }
  // The count is cleared first, so a failed read reports 0 bytes. At the end of the file ReadFile
  // succeeds with 0 bytes, so this returns true there.
  bool Read(void* buffer, uint32_t count, uint32_t* actual) override {
    DWORD got = 0;
    if (actual) *actual = 0;
    if (count == 0) return true;
    if (!ReadFile(handle_, buffer, count, &got, nullptr)) return Failed();
    if (actual) *actual = got;
    return true;
  }
  bool Write(const void* buffer, uint32_t count) override {
    DWORD written = 0;
    return WriteFile(handle_, buffer, count, &written, nullptr) || Failed();
  }
  bool Close() override {
    // Once a run-time descriptor exists it owns the handle, and _close closes both. Calling
    // CloseHandle as well would close the handle twice. Resetting both fields makes a second Close
    // do nothing.
    if (descriptor_ != -1)
      _close(descriptor_);
    else if (handle_ != INVALID_HANDLE_VALUE)
      CloseHandle(handle_);
    descriptor_ = -1;
    handle_ = INVALID_HANDLE_VALUE;
    return true;
  }
  // Asks the system for both values at each call, so growth by another writer shows at once. A
  // position past the end also counts as the end.
  bool IsEOF() override { return Position() >= Length(); }
  bool SetPosition(int64_t position) override {
    LARGE_INTEGER target;
    target.QuadPart = position;
    // Windows takes a target past the end but refuses a negative one and leaves the position where
    // it was.
    return SetFilePointerEx(handle_, target, nullptr, FILE_BEGIN) || Failed();
  }
  int64_t Length() override {
    LARGE_INTEGER size = {};
    return GetFileSizeEx(handle_, &size) ? size.QuadPart : (Failed(), 0);
  }
  bool SetLength(int64_t length) override {
    // SetEndOfFile cuts or extends at the current position, so the position is moved there and put
    // back. It may then lie past the new end: after reading 50 bytes and setting the length to 20
    // it is still 50.
    int64_t remembered = Position();
    SetPosition(length);
    bool ok = SetEndOfFile(handle_) || Failed();
    SetPosition(remembered);
    return ok;
  }
  int64_t Position() override {
    LARGE_INTEGER zero = {}, position = {};
    // A move by zero bytes changes nothing and yields the current offset; -1 stands for failure.
    return SetFilePointerEx(handle_, zero, &position, FILE_CURRENT) ? position.QuadPart : (Failed(), -1);
  }
  int32_t NativeDescriptor(int32_t kind) override {
    if (kind == kWin32Handle) return int32_t(reinterpret_cast<intptr_t>(handle_));
    if (kind != kRuntimeDescriptor) return -1;
    // Made on first request and kept, because _open_osfhandle passes ownership of the handle to
    // the descriptor. A second one would have the same handle closed twice.
    if (descriptor_ == -1) descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_BINARY | _O_RDWR);
    return descriptor_;
  }

 private:
  // Returns false so that callers can write "call || Failed()" and both keep the error code and
  // report failure. Success does not clear lastError, so an old code stays.
  bool Failed() {
    lastError = GetLastError();
    return false;
  }
  HANDLE handle_;
  int descriptor_ = -1;
};

enum class Op {
  Read,         // a bytes
  ReadLongs,    // a reads of 4 bytes, summed
  Write,        // a bytes
  Seek,         // to a
  Position,
  Length,
  AtEnd,
  SetLength,    // a
  OtherRead,    // the second back-end reads b bytes at a
  OtherWrite,   // the second back-end writes b bytes at a
  OtherLength,  // the second back-end sets the length a
  Grow,         // an outside handle appends a bytes
  HandleRead,   // a bytes through the handle the back-end hands out
  RuntimeRead,  // a bytes through the C run-time descriptor it hands out
};

// What a and b mean depends on the op, as listed above; those left out are 0. For example
// {OtherWrite, 8, 10} writes 10 bytes at offset 8.
struct Step {
  Op op;
  int64_t a = 0;
  int64_t b = 0;
};

constexpr int64_t K = kReadAheadBytes;
// Two whole read-ahead blocks and a part of 100 bytes, so that sequences can cross block borders
// and also meet an end inside a block.
constexpr int64_t kSize = 2 * K + 100;

// The bytes repeat after 23, so data from a wrong offset differs unless the offset is out by a
// multiple of 23. Starting at 'A' it runs to 'W', which sets the original contents apart from the
// lower-case start of written data.
std::string Pattern(int64_t size, char first) {
  std::string bytes(size_t(size), '\0');
  for (int64_t i = 0; i < size; ++i) bytes[size_t(i)] = char(first + i % 23);
  return bytes;
}

// One side: a file of the first bytes, the back-end under test, a second one
// of the same kind on the same file.
struct Side {
  std::wstring path;
  Mechanism first, second;
};

// Only the bytes reported as read go into the text, so what lies in the rest of the buffer does
// not matter.
std::string ReadAnswer(StreamMechanism* m, int64_t count) {
  std::string bytes(size_t(count), '\0');
  uint32_t got = 0;
  bool ok = m->Read(bytes.data(), uint32_t(count), &got);
  return "ok " + std::to_string(ok) + " got " + std::to_string(got) + " " + bytes.substr(0, got);
}

std::string WriteAnswer(StreamMechanism* m, int64_t count, char first) {
  return "ok " + std::to_string(m->Write(Pattern(count, first).data(), uint32_t(count)));
}

std::string ThroughOutside(const std::wstring& path, int64_t count) {
  // Append access without general write access makes Windows put the data at the end of the file.
  // Both share flags are needed because the side's back-ends have the file open for reading and
  // writing.
  HANDLE outside = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  DWORD written = 0;
  bool ok = WriteFile(outside, Pattern(count, 'a').data(), DWORD(count), &written, nullptr);
  CloseHandle(outside);
  return "ok " + std::to_string(ok);
}

std::string ThroughHandle(StreamMechanism* m, int64_t count) {
  // The handle is requested anew for each step, since the back-end must have it standing at its
  // own position when it hands it out. The read then moves the file pointer behind the back-end's
  // back, which later steps have to notice.
  HANDLE handle = reinterpret_cast<HANDLE>(intptr_t(m->NativeDescriptor(kWin32Handle)));
  std::string bytes(size_t(count), '\0');
  DWORD got = 0;
  ReadFile(handle, bytes.data(), DWORD(count), &got, nullptr);
  return bytes.substr(0, got);
}

std::string ThroughRuntime(StreamMechanism* m, int64_t count) {
  std::string bytes(size_t(count), '\0');
  int got = _read(m->NativeDescriptor(kRuntimeDescriptor), bytes.data(), unsigned(count));
  // _read returns -1 on failure, which becomes an empty text here.
  return bytes.substr(0, got > 0 ? size_t(got) : 0);
}

// The seed is the first character of written data and differs from step to step, so a mismatch in
// the bytes points to the write that caused it.
std::string Answer(Side& side, const Step& step, char seed) {
  StreamMechanism* m = side.first.get();
  switch (step.op) {
    case Op::Read:
      return ReadAnswer(m, step.a);
    case Op::ReadLongs: {
      // A read of fewer than 4 bytes adds nothing to the sum and counts as failed, though it still
      // moves the position. The sum may wrap, which does no harm as both sides wrap alike.
      uint32_t sum = 0, value = 0, got = 0, failed = 0;
      for (int64_t i = 0; i < step.a; ++i) {
        if (m->Read(&value, 4, &got) && got == 4)
          sum += value;
        else
          ++failed;
      }
      return std::to_string(sum) + " short " + std::to_string(failed);
    }
    case Op::Write:
      return WriteAnswer(m, step.a, seed);
    case Op::Seek:
      return "ok " + std::to_string(m->SetPosition(step.a));
    case Op::Position:
      return std::to_string(m->Position());
    case Op::Length:
      return std::to_string(m->Length());
    case Op::AtEnd:
      return std::to_string(m->IsEOF());
    case Op::SetLength:
      return "ok " + std::to_string(m->SetLength(step.a));
    case Op::OtherRead:
      // The second back-end has a position of its own, so this seek leaves that of the first
      // alone.
      side.second->SetPosition(step.a);
      return ReadAnswer(side.second.get(), step.b);
    case Op::OtherWrite:
      side.second->SetPosition(step.a);
      return WriteAnswer(side.second.get(), step.b, seed);
    case Op::OtherLength:
      return "ok " + std::to_string(side.second->SetLength(step.a));
    case Op::Grow:
      return ThroughOutside(side.path, step.a);
    case Op::HandleRead:
      return ThroughHandle(m, step.a);
    case Op::RuntimeRead:
      return ThroughRuntime(m, step.a);
  }
  return "";
}

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};
// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

// Offsets are built from K so that they keep meeting the block borders if its size changes. In the
// first sequence, with an even K, the long reads cover 2K + 96 of 2K + 100 bytes; the position is
// not yet at the end, and one more long reaches it. In the second, 1 and K - 2 bytes lead to K -
// 1, the next 3 cross the border to K + 2, K more lead to 2K + 2, and the read of 2K finds just
// 98.
const Sequence kSequences[] = {
    {"SmallReadsAcrossBlocksToTheEnd",
     {{Op::ReadLongs, (kSize - 2) / 4}, {Op::Position}, {Op::AtEnd}, {Op::ReadLongs, 1}, {Op::AtEnd},
      {Op::Read, 4}, {Op::Read, 0}, {Op::Position}}},
    {"ReadsOfEverySizeAgainstTheBlock",
     {{Op::Read, 1}, {Op::Read, K - 2}, {Op::Read, 3}, {Op::Read, K}, {Op::Read, 2 * K}, {Op::AtEnd},
      {Op::Seek, 5}, {Op::Read, K + 7}, {Op::Position}}},
    {"WriteAfterReadsLandsAtThePosition",
     {{Op::Read, 10}, {Op::Write, 5}, {Op::Position}, {Op::Read, 10}, {Op::Seek, 0}, {Op::Read, 20},
      {Op::Seek, K - 2}, {Op::Read, 1}, {Op::Write, 4}, {Op::Read, 3}, {Op::Length}}},
    {"WritePastTheEndAfterReads",
     {{Op::Seek, kSize - 3}, {Op::Read, 2}, {Op::Write, 10}, {Op::Length}, {Op::AtEnd}, {Op::Seek, kSize - 5},
      {Op::Read, 20}, {Op::AtEnd}}},
    {"SeeksInsideAndOutsideTheBlock",
     {{Op::Read, 1}, {Op::Seek, 100}, {Op::Read, 3}, {Op::Seek, K + 5}, {Op::Read, 3}, {Op::Seek, 2},
      {Op::Read, 2}, {Op::Seek, -1}, {Op::Position}, {Op::Read, 2}, {Op::Seek, 10 * K}, {Op::AtEnd},
      {Op::Position}, {Op::Read, 4}, {Op::Seek, 2 * K}, {Op::Read, 5}}},
    {"LengthBelowAndAboveThePosition",
     {{Op::Read, 50}, {Op::SetLength, 20}, {Op::Position}, {Op::AtEnd}, {Op::Read, 4}, {Op::Seek, 0},
      {Op::Read, 30}, {Op::SetLength, 3 * K}, {Op::Length}, {Op::Read, 8}, {Op::Seek, 3 * K - 2},
      {Op::Read, 8}, {Op::AtEnd}}},
    {"SecondBackEndWritesWhatTheFirstReadAhead",
     {{Op::Read, 4}, {Op::OtherWrite, 8, 10}, {Op::Read, 20}, {Op::Position}, {Op::OtherWrite, 40, 3},
      {Op::Seek, 36}, {Op::Read, 10}, {Op::OtherLength, 30}, {Op::AtEnd}, {Op::Read, 100}, {Op::Position}}},
    {"SecondBackEndReadsWhatTheFirstWrote",
     {{Op::OtherRead, 0, 10}, {Op::Seek, 5}, {Op::Write, 3}, {Op::OtherRead, 0, 10}, {Op::OtherRead, K, 4},
      {Op::Seek, K + 1}, {Op::Write, 2}, {Op::OtherRead, K, 4}, {Op::SetLength, K + 2},
      {Op::OtherRead, K, 4}}},
    {"SecondBackEndAppendsAfterTheEnd",
     {{Op::Seek, kSize - 4}, {Op::Read, 8}, {Op::AtEnd}, {Op::OtherWrite, kSize, 10}, {Op::AtEnd}, {Op::Length},
      {Op::Read, 10}, {Op::AtEnd}}},
    {"FileGrowsWhileOpen",
     {{Op::Seek, kSize - 100}, {Op::Read, 2}, {Op::Grow, 10}, {Op::Read, 200}, {Op::AtEnd}, {Op::Read, 4},
      {Op::Grow, 6}, {Op::AtEnd}, {Op::Length}, {Op::Read, 6}, {Op::AtEnd}}},
    {"NativeDescriptorsStandAtThePosition",
     {{Op::Read, 6}, {Op::HandleRead, 4}, {Op::Position}, {Op::Read, 4}, {Op::RuntimeRead, 3}, {Op::Read, 2},
      {Op::Seek, K + 1}, {Op::Read, 1}, {Op::HandleRead, 2}, {Op::AtEnd}, {Op::Position}}},
};

// GoogleTest builds a new fixture for each sequence, so each one starts with fresh files.
class HandleReadAhead : public testing::TestWithParam<Sequence> {
 protected:
  Side BufferedSide() {
    folder_.Write(L"ahead.bin", Pattern(kSize, 'A'));
    Side side{folder_.Path(L"ahead.bin")};
    MORVstring path(folder_.Utf8(L"ahead.bin").c_str(), kEncodingUTF8);
    // Mode 3 shares reading and writing; without that the second open and the outside append would
    // be refused.
    side.first.reset(OpenDataFile(3, path, nullptr));
    side.second.reset(OpenDataFile(3, path, nullptr));
    return side;
  }
  Side PlainSide() {
    folder_.Write(L"plain.bin", Pattern(kSize, 'A'));
    Side side{folder_.Path(L"plain.bin")};
    side.first = std::make_unique<PlainFile>(side.path);
    side.second = std::make_unique<PlainFile>(side.path);
    return side;
  }
  TestFolder folder_;
};

TEST_P(HandleReadAhead, AnswersAndBytesAreThoseOfThePlainFile) {
  Side ahead = BufferedSide(), plain = PlainSide();
  ASSERT_TRUE(ahead.first && ahead.second);
  const std::vector<Step>& steps = GetParam().steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    char seed = char('a' + i);
    std::string expected = Answer(plain, steps[i], seed);
    EXPECT_EQ(Answer(ahead, steps[i], seed), expected) << "step " << i;
    // PlainFile keeps an error after later successes, so this also checks that the code of a
    // refused seek still stands in the steps that follow.
    EXPECT_EQ(ahead.first->lastError, plain.first->lastError) << "step " << i;
  }
  // Closes the four back-ends before the files are read back.
  ahead.first.reset();
  ahead.second.reset();
  plain.first.reset();
  plain.second.reset();
  EXPECT_EQ(folder_.Read(L"ahead.bin"), folder_.Read(L"plain.bin"));
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, HandleReadAhead, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
