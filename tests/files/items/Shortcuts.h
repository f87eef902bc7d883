/*
 * Creates shortcut files for tests through COM: the shell link object takes the target, and its
 * IPersistFile interface writes the file.
 */
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

// A shell shortcut file at link that points at target.
inline void MakeShortcut(const std::wstring& link, const std::wstring& target) {
  CoInitialize(nullptr);
  IShellLinkW* shell = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&shell))));
  shell->SetPath(target.c_str());
  IPersistFile* file = nullptr;
  shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  EXPECT_TRUE(SUCCEEDED(file->Save(link.c_str(), TRUE)));
  // Both interfaces are released before CoUninitialize, since COM objects must not be used after
  // it.
  file->Release();
  shell->Release();
  CoUninitialize();
}
