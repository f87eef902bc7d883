#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/loader/ExternalFunctions.h"
#include "support/Framework.h"

namespace {

using LoadFn = void* (*)(const char*, const char*);
using AvailableFn = bool (*)(void*, StringRecord*, StringRecord*);
using IntFn = int (*)();

LoadFn Load() { return Framework::Export<LoadFn>("LoadFunctionPointerFromLibrary"); }

TEST(ExternalFunctions, BindByNameAndByOrdinalFromItsLow16Bits) {
  void* first = Load()("First", "qvt_ordinals.dll");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(reinterpret_cast<IntFn>(first)(), 1);
  EXPECT_EQ(Load()("#1", "qvt_ordinals.dll"), first);
  EXPECT_EQ(Load()("#65537", "qvt_ordinals.dll"), first);
  EXPECT_EQ(reinterpret_cast<IntFn>(Load()("#2", "qvt_ordinals.dll"))(), 2);
  EXPECT_EQ(Load()("#0", "qvt_ordinals.dll"), nullptr);
  EXPECT_EQ(Load()("Missing", "qvt_ordinals.dll"), nullptr);
}

TEST(ExternalFunctions, LibraryNamesInOtherCaseLoadTheSameModule) {
  EXPECT_EQ(Load()("Second", "QVT_ORDINALS.DLL"), Load()("Second", "qvt_ordinals.dll"));
}

TEST(ExternalFunctions, ALibraryThatFailedToLoadIsNotTriedAgain) {
  std::wstring folder = ExecutableFolder();
  std::wstring late = folder + L"\\qvt_late.dll";
  DeleteFileW(late.c_str());
  EXPECT_EQ(Load()("First", "qvt_late.dll"), nullptr);
  ASSERT_TRUE(CopyFileW((folder + L"\\qvt_ordinals.dll").c_str(), late.c_str(), FALSE));
  EXPECT_EQ(Load()("First", "qvt_late.dll"), nullptr);
  DeleteFileW(late.c_str());
}

TEST(ExternalFunctions, IsFunctionAvailableReadsTheStringsBytes) {
  auto available = Framework::Export<AvailableFn>("IsFunctionAvailable");
  MORVstring function("Second", kEncodingASCII), library("qvt_ordinals.dll", kEncodingUTF8);
  EXPECT_TRUE(available(nullptr, function.Record(), library.Record()));
  EXPECT_FALSE(available(nullptr, nullptr, nullptr));
  EXPECT_FALSE(available(nullptr, function.Record(), nullptr));
}

// Counts the system look-ups behind the caches.
class CountingBinder : public ExternalFunctionBinder {
 public:
  int loads = 0, lookups = 0;
  HMODULE LoadDeclareLibrary(MORVstring library) override {
    ++loads;
    return ExternalFunctionBinder::LoadDeclareLibrary(library);
  }
  void* GetDeclareProc(HMODULE module, MORVstring function) override {
    ++lookups;
    return ExternalFunctionBinder::GetDeclareProc(module, function);
  }
};

TEST(ExternalFunctions, EveryAnswerIsCachedMissesIncluded) {
  CountingBinder binder;
  EXPECT_EQ(binder.Bind("Missing", "qvt_ordinals.dll"), nullptr);
  EXPECT_EQ(binder.Bind("Missing", "qvt_ordinals.dll"), nullptr);
  EXPECT_NE(binder.Bind("First", "qvt_ordinals.dll"), nullptr);
  EXPECT_NE(binder.Bind("First", "qvt_ordinals.dll"), nullptr);
  EXPECT_EQ(binder.Bind("First", "nosuch.dll"), nullptr);
  EXPECT_EQ(binder.Bind("Second", "nosuch.dll"), nullptr);
  EXPECT_EQ(binder.loads, 2);
  EXPECT_EQ(binder.lookups, 2);
}

}  // namespace
