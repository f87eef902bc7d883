#pragma once
#include <string>

#include "pelm/PelmTestSupport.h"
#include "pelm/core/ObjectRef.h"
#include "pelm/io/folderitem/FolderItemObject.h"
#include "pelm/text/TextEncodingObject.h"
#include "support/TestFolder.h"

// A FolderItem of the layer made as compiled code makes one.
inline ObjectRef NewFolderItem(const std::string& utf8Path) {
  ObjectRef item = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.IO.FolderItem")));
  FolderItem_Constructor(item.Get(), TextOf(utf8Path.c_str()).Buffer());
  return item;
}
inline ObjectRef NewEncoding(const char* name) {
  return ObjectRef::Adopt(TextEncoding_FromIANAName(TextOf(name).Buffer()));
}

// A layer test with a folder of its own and the last raise's error number.
class IoTest : public LayerTest {
 protected:
  ObjectRef Item(const std::wstring& name) const { return NewFolderItem(folder_.Utf8(name)); }
  static int32_t RaisedNumber() {
    return Raised() ? RuntimeExceptionErrorNumberGetter(Raised()) : -1;
  }
  // ExpectRaised of an IOException with its number.
  static void ExpectIOError(const std::string& reason, int32_t number = 0) {
    EXPECT_EQ(RaisedNumber(), number) << reason;
    ExpectRaised("Pelm.IO.IOException", reason);
  }

  TestFolder folder_;
};
