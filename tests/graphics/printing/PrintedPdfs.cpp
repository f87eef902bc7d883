#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "graphics/printing/PrintingTestSupport.h"

namespace {

// The job's PDFs in the folder, by the time they were completed.
std::vector<std::string> PdfsOf(const std::string& jobName) {
  std::vector<std::pair<FILETIME, std::string>> found;
  std::string folder = PrintedFolder();
  for (const std::string& pattern : {jobName + ".pdf", jobName + "-*.pdf"}) {
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(HostPath(folder + "/" + pattern).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      std::wstring wide = data.cFileName;
      found.push_back({data.ftLastWriteTime, folder + "/" + std::string(wide.begin(), wide.end())});
    } while (FindNextFileW(search, &data));
    FindClose(search);
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return CompareFileTime(&a.first, &b.first) < 0; });
  std::vector<std::string> paths;
  for (const auto& entry : found) paths.push_back(entry.second);
  return paths;
}

// Runs a shell script of the machine (not of the prefix). Wine does not wait
// for a Unix process, so the script leaves `done` behind when it has ended,
// and this waits for that mark.
bool RunHostScript(const std::string& script, const std::string& done) {
  std::string path = done + ".sh";
  {
    std::ofstream file(HostPath(path).c_str(), std::ios::binary);
    file << script << "\n: > \"" << done << "\"\n";
  }
  DeleteFileW(HostPath(done).c_str());
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string line = "/bin/sh \"" + path + "\"";
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  bool ended = false;
  for (DWORD start = GetTickCount(); !ended && GetTickCount() - start < 120000; Sleep(100))
    ended = GetFileAttributesW(HostPath(done).c_str()) != INVALID_FILE_ATTRIBUTES;
  DeleteFileW(HostPath(done).c_str());
  DeleteFileW(HostPath(path).c_str());
  return ended;
}

}  // namespace

std::string PrintedFolder() {
  const char* folder = std::getenv("QV_PRINTED_FOLDER");
  return folder ? folder : "";
}

void RemovePrintedPdfs(const std::string& jobName) {
  for (const std::string& pdf : PdfsOf(jobName)) DeleteFileW(HostPath(pdf).c_str());
}

// The queue's backend turns each job into a PDF outside Wine, which takes
// long on a busy machine; nothing tells when it is done but the file.
std::vector<std::string> WaitForPrintedPdfs(const std::string& jobName, size_t count) {
  constexpr DWORD kPatience = 120000;
  for (DWORD start = GetTickCount(); GetTickCount() - start < kPatience; Sleep(100)) {
    std::vector<std::string> pdfs = PdfsOf(jobName);
    if (pdfs.size() >= count) return pdfs;
  }
  return {};
}

std::vector<PixelImage> PdfPages(const std::string& pdf, int32_t dpi) {
  std::string stem = std::string(QV_TEST_OUTPUT) + "/printed-pages/" + std::to_string(GetCurrentProcessId());
  CreateDirectoryW(HostPath(std::string(QV_TEST_OUTPUT) + "/printed-pages").c_str(), nullptr);
  std::vector<PixelImage> pages;
  if (!RunHostScript("/usr/bin/pdftoppm -r " + std::to_string(dpi) + " -png \"" + pdf + "\" \"" + stem + "\"", stem + ".done")) return pages;
  for (int page = 1;; ++page) {
    std::wstring png = HostPath(stem + "-" + std::to_string(page) + ".png");
    PixelImage image = ReadPng(png);
    if (!image.width) break;
    pages.push_back(image);
    DeleteFileW(png.c_str());
  }
  return pages;
}
