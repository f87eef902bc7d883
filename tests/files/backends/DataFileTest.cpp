/*
 * Checks the file back-ends and the factories that make them against real files in the fixture's
 * temporary folder. The factories return raw pointers that the tests take over in a unique_ptr.
 * Letting one go releases its file, so the order of resets decides whether a later open can
 * succeed. The temporary-file tests also read the list of shutdown hooks, which lives outside the
 * fixture. Two helpers put questions about a native handle to Windows itself, so a result does not
 * rest on the back-end's own word.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/loader/ShutdownHook.h"
#include "files/backends/DataFileFactories.h"
#include "files/backends/StdioDataFile.h"
#include "support/TestFolder.h"

namespace {

using Mechanism = std::unique_ptr<StreamMechanism>;

MORVstring PathString(const std::string& utf8) { return MORVstring(utf8.c_str(), kEncodingUTF8); }

std::wstring PathOfHandle(StreamMechanism* m) {
  HANDLE handle = reinterpret_cast<HANDLE>(intptr_t(m->NativeDescriptor(1)));
  wchar_t path[MAX_PATH * 2] = {};
  DWORD n = GetFinalPathNameByHandleW(handle, path, MAX_PATH * 2, 0);
  std::wstring full(path, n);
  return full.rfind(L"\\\\?\\", 0) == 0 ? full.substr(4) : full;
}

// GetHandleInformation fails for a closed handle. Windows may give the same value to the next
// handle opened, so ask right after the close.
bool HandleIsOpen(intptr_t handle) {
  DWORD flags = 0;
  return GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags);
}

class DataFiles : public testing::Test {
 protected:
  TestFolder folder_;
};

TEST_F(DataFiles, OpenModesShareAsAsked) {
  folder_.Write(L"shared.bin", "data");
  const std::string path = folder_.Utf8(L"shared.bin");
  // Both stay open together, so that the open in mode 5 below meets a file in use and fails with
  // sharing violation 32.
  Mechanism reader(OpenDataFile(1, PathString(path), nullptr));
  Mechanism writer(OpenDataFile(3, PathString(path), nullptr));
  ASSERT_TRUE(reader && writer) << "modes 1 and 3 share reading and writing";
  uint32_t error = 0;
  EXPECT_EQ(OpenDataFile(5, PathString(path), &error), nullptr) << "no sharing while others hold it";
  EXPECT_EQ(error, 32u);
  // Modes 5 and 7 need the file to themselves; with either holder left, the first open in the loop
  // would fail.
  reader.reset();
  writer.reset();

  for (int exclusive : {5, 7}) {
    Mechanism only(OpenDataFile(exclusive, PathString(path), nullptr));
    ASSERT_TRUE(only) << exclusive;
    error = 0;
    EXPECT_EQ(OpenDataFile(1, PathString(path), &error), nullptr) << exclusive;
    EXPECT_EQ(error, 32u);
    // Expects false for mode 5 and true for mode 7, the exclusive mode that may write. The
    // back-end goes at the end of the pass, which frees the file for the next mode.
    EXPECT_EQ(only->Write("x", 1), exclusive == 7) << "mode 5 reads only";
  }
}

TEST_F(DataFiles, FailingFactoryReportsTheSystemError) {
  // The folder itself does not exist, so the error is path not found and not file not found.
  MORVstring path = PathString(folder_.Utf8(L"missing\\file.bin"));
  uint32_t error = 0;
  EXPECT_EQ(OpenDataFile(1, path, &error), nullptr);
  EXPECT_EQ(error, uint32_t(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(CreateDataFile(&error, path), nullptr);
  EXPECT_EQ(error, uint32_t(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(OpenDataFile(1, path, nullptr), nullptr) << "no error out-argument is fine";
}

TEST_F(DataFiles, CreateTruncatesAndLongPathsWork) {
  folder_.Write(L"old.bin", "old contents");
  Mechanism file(CreateDataFile(nullptr, PathString(folder_.Utf8(L"old.bin"))));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Length(), 0);
  file.reset();

  // The folder name has 121 characters and the file name 204, each short enough for one path
  // component. Joined they make 326 with the backslash, past the 260 of MAX_PATH even before the
  // temporary folder is added.
  std::wstring deep = L"d" + std::wstring(120, 'x');
  folder_.MakeFolder(deep);
  std::wstring name = deep + L"\\" + std::wstring(200, 'y') + L".bin";
  ASSERT_GE(folder_.Utf8(name).size(), 260u);
  file.reset(CreateDataFile(nullptr, PathString(folder_.Utf8(name))));
  ASSERT_TRUE(file) << "a 300-byte path gets the long form";
  EXPECT_TRUE(file->Write("z", 1));
}

TEST_F(DataFiles, TemporaryFileClosedByItsOwnerIsGoneAtOnce) {
  // Noted before the file exists: creating it must change the head, and closing it must bring back
  // exactly this one.
  ShutdownHook* head = ShutdownListHead();
  Mechanism file(NewTemporaryDataFile());
  ASSERT_TRUE(file);
  EXPECT_NE(ShutdownListHead(), head) << "its cleaner is registered";
  // The path has to be taken while the handle is open; after Close there is nothing left to ask.
  std::wstring path = PathOfHandle(file.get());
  EXPECT_NE(path.find(L"qvt"), std::wstring::npos) << Utf8Of(path);
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(file->Write("abc", 3));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ShutdownListHead(), head) << "the cleaner left the list";
}

TEST_F(DataFiles, TemporaryFileNeverClosedIsGoneAtExit) {
  Mechanism file(NewTemporaryDataFile());
  ASSERT_TRUE(file);
  std::wstring path = PathOfHandle(file.get());
  // Plays the part of process exit while the back-end is still alive. The hook must delete the
  // file, leave the list empty and leave the back-end in a state where Close still answers true.
  RunShutdownHooks();
  EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ShutdownListHead(), nullptr);
  EXPECT_TRUE(file->Close()) << "closing again does nothing";
}

TEST_F(DataFiles, DescriptorKindsAttachAndAnswer) {
  const std::wstring path = folder_.Path(L"descriptors.bin");
  folder_.Write(L"descriptors.bin", "12345");

  // Other readers are let in but no writers, so the read-write _wopen further down depends on this
  // handle being closed by then.
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  Mechanism byHandle(DataFileFromDescriptor(reinterpret_cast<intptr_t>(handle), 1));
  ASSERT_TRUE(byHandle);
  EXPECT_EQ(byHandle->NativeDescriptor(1), int32_t(reinterpret_cast<intptr_t>(handle)));
  int fd = byHandle->NativeDescriptor(3);
  EXPECT_NE(fd, -1);
  EXPECT_EQ(byHandle->NativeDescriptor(3), fd) << "made once";
  int32_t view = byHandle->NativeDescriptor(2);
  EXPECT_NE(view, -1);
  EXPECT_EQ(byHandle->NativeDescriptor(2), view) << "made once";
  EXPECT_EQ(byHandle->NativeDescriptor(4), -1);
  EXPECT_EQ(byHandle->Length(), 5);
  byHandle->Close();
  // Checked before _wfopen opens the file again, since that could reuse the handle value and make
  // it look open.
  EXPECT_FALSE(HandleIsOpen(reinterpret_cast<intptr_t>(handle))) << "closed through its view";
  EXPECT_EQ(byHandle->NativeDescriptor(1), -1);

  FILE* stdioFile = _wfopen(path.c_str(), L"rb");
  Mechanism byFile(DataFileFromDescriptor(reinterpret_cast<intptr_t>(stdioFile), 2));
  ASSERT_TRUE(byFile);
  EXPECT_EQ(byFile->NativeDescriptor(2), int32_t(reinterpret_cast<intptr_t>(stdioFile)));
  EXPECT_EQ(byFile->NativeDescriptor(3), _fileno(stdioFile));
  EXPECT_EQ(byFile->Length(), 5);
  byFile.reset();

  int runtime = _wopen(path.c_str(), _O_RDWR | _O_BINARY);
  Mechanism byDescriptor(DataFileFromDescriptor(runtime, 3));
  ASSERT_TRUE(byDescriptor);
  EXPECT_EQ(byDescriptor->NativeDescriptor(3), runtime);
  EXPECT_EQ(byDescriptor->Length(), 5);
}

TEST_F(DataFiles, RefusedDescriptorsGiveNoBackEnd) {
  // Refused are the invalid and the null handle, descriptor -1, a null FILE and the unknown kind
  // 4. Descriptor 0 of kind 3 is not in the list, as it is a valid number in the C run-time.
  EXPECT_EQ(DataFileFromDescriptor(reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE), 1), nullptr);
  EXPECT_EQ(DataFileFromDescriptor(0, 1), nullptr);
  EXPECT_EQ(DataFileFromDescriptor(-1, 3), nullptr);
  EXPECT_EQ(DataFileFromDescriptor(0, 2), nullptr);
  EXPECT_EQ(DataFileFromDescriptor(1, 4), nullptr);
}

TEST_F(DataFiles, StdioFilesAreBinaryAndTakeUnicodePaths) {
  const std::wstring name = L"caf\u00e9.bin";
  StdioDataFile file;
  ASSERT_TRUE(file.Create(PathString(folder_.Utf8(name))));
  EXPECT_EQ(file.lastError, 0u);
  // Five bytes that text mode would change: \n would be written as \r\n, and 0x1A would end a
  // later read. The literal is split because \x1ac would be read as one hex escape.
  EXPECT_TRUE(file.Write("a\nb\x1a" "c", 5));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(folder_.Read(name), std::string("a\nb\x1a" "c")) << "no line-end translation";
  EXPECT_FALSE(file.Close()) << "no FILE left";
  EXPECT_FALSE(file.Open(PathString(folder_.Utf8(name)), 7)) << "modes 1 and 3 only";
  ASSERT_TRUE(file.Open(PathString(folder_.Utf8(name)), 1));
  char bytes[8];
  uint32_t got = 0;
  // Asking for 8 bytes and getting 5 still counts as success; the caller learns of the short read
  // from the count.
  EXPECT_TRUE(file.Read(bytes, 8, &got));
  EXPECT_EQ(got, 5u);
}

TEST_F(DataFiles, StdioTemporaryFiles) {
  std::unique_ptr<StreamMechanism> anonymous(NewTempStdioMechanism());
  ASSERT_TRUE(anonymous);
  EXPECT_TRUE(anonymous->Write("abc", 3));
  // Goes back to the first byte, and C streams also need a reposition between writing and reading.
  EXPECT_TRUE(anonymous->SetPosition(0));
  char bytes[4] = {};
  uint32_t got = 0;
  EXPECT_TRUE(anonymous->Read(bytes, 4, &got));
  EXPECT_EQ(got, 3u);

  StdioDataFile named;
  // Each of these could lead out of the temporary folder: by a parent step, a subfolder or a drive
  // prefix.
  for (const char* path : {"..\\escape.txt", "sub/escape.txt", "C:escape.txt", ".."})
    EXPECT_FALSE(named.CreateTemporary(MORVstring(path, kEncodingUTF8))) << path;
  wchar_t temp[MAX_PATH + 1];
  // The process id keeps test runs at the same time from using one file.
  std::wstring name = L"qvtest-named-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  // GetTempPathW returns the length without the terminator, and its path ends in a backslash, so
  // the name can follow directly.
  std::wstring inTemp = std::wstring(temp, GetTempPathW(MAX_PATH, temp)) + name;
  ASSERT_TRUE(named.CreateTemporary(MORVstring(Utf8Of(name).c_str(), kEncodingUTF8)));
  EXPECT_NE(GetFileAttributesW(inTemp.c_str()), INVALID_FILE_ATTRIBUTES)
      << "the name lies in the temporary folder";
  named.Close();
  DeleteFileW(inTemp.c_str());
}

}  // namespace
