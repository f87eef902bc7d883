#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/objects/RuntimeClass.h"
#include "files/items/FolderItemImp.h"
#include "files/objects/FolderItem.h"
#include "files/streams/StreamTestSupport.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"
#include "support/PelmClasses.h"
#include "support/TestFolder.h"
#include "support/VariantTestSupport.h"

// The program's classes that folder items make and take, as compiled code
// declares them: FolderItem (with compiled fields before its native data)
// and a subclass, Permissions, SpecialFolder, VirtualVolume, the streams,
// Date, and the
// newer layer's classes with pelm.File.FolderItem; made once, then bound.
struct FolderItemClasses {
  RuntimeClass* item;
  RuntimeClass* subclass;
  RuntimeClass* permissions;
};

inline const FolderItemClasses& TestFolderItemClasses() {
  static FolderItemClasses classes = [] {
    auto make = [](const char* name, RuntimeClass* base, uint32_t fields) {
      RuntimeClass* cls = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      cls->size = (base ? base->size : sizeof(RuntimeObject)) + fields;
      return cls;
    };
    InstallVariantClasses();
    MakeStreamClasses();
    RuntimeClass* item = make("FolderItem", nullptr, 8);
    FolderItemClasses made{item, make("MyFolderItem", item, 4), make("Permissions", nullptr, 4)};
    make("SpecialFolder", nullptr, 0);
    make("VirtualVolume", nullptr, 4);
    BindLayerClasses();
    return made;
  }();
  return classes;
}

inline MORVstring Utf8Text(const std::string& text) {
  return MORVstring::FromBytes(text.data(), uint32_t(text.size()), kEncodingUTF8);
}
inline std::string BytesOf(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

// Tests of FolderItem objects in a folder of their own; the last raise
// starts cleared.
class FolderItemTest : public testing::Test {
 protected:
  void SetUp() override {
    TestFolderItemClasses();
    ClearLastRaisedException();
  }
  static std::string Raised() {
    return LastRaisedException().count ? LastRaisedException().className : "";
  }
  static std::string RaisedMessage() { return LastRaisedException().message; }
  // A FolderItem over the path as GetFolderItem makes it.
  static ObjectRef ItemAt(const std::string& path, int32_t mode = 0) {
    return ObjectRef(NewFolderItemForPath(Utf8Text(path), mode, true));
  }
  static ObjectRef Holding(FolderItemImp* imp, RuntimeClass* cls = nullptr) {
    return ObjectRef(NewFolderItemHolding(imp, cls));
  }
  static std::string PathOf(RuntimeObject* item) {
    FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
    return imp ? BytesOf(imp->AbsolutePath()) : "";
  }

  TestFolder folder_;
};
