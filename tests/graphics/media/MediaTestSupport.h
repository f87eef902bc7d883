#pragma once
// Picture, icon and metafile files opened and saved through the FolderItem
// exports, as compiled code does, in a folder of the test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/exceptions/Raise.h"
#include "files/objects/FolderItemExports.h"
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/GraphicsTestClasses.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/media/FolderItemPictures.h"
#include "support/ReferenceImage.h"
#include "values/arrays/ArrayDirectAccess.h"

// The colours of the quadrants fixture (16 x 16: red, green over blue, white).
constexpr uint32_t kQuadrantRed = 0xFF0000, kQuadrantGreen = 0x00FF00, kQuadrantBlue = 0x0000FF,
                   kQuadrantWhite = 0xFFFFFF;

inline uint32_t QuadrantColor(int32_t x, int32_t y, int32_t size = 16) {
  bool top = y < size / 2, left = x < size / 2;
  return top ? (left ? kQuadrantRed : kQuadrantGreen) : (left ? kQuadrantBlue : kQuadrantWhite);
}

// A pixel of a picture's surface as 0x00RRGGBB, at any depth.
inline uint32_t PicturePixel(RuntimeObject* picture, int32_t x, int32_t y) {
  ObjectRef graphics(pictureGraphicsGetter(picture));
  return graphicsPixelGetter(graphics.get(), x, y) & 0xFFFFFF;
}

// The largest difference of a channel between two colours.
inline int32_t ChannelGap(uint32_t a, uint32_t b) {
  int32_t gap = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int32_t d = int32_t(a >> shift & 0xFF) - int32_t(b >> shift & 0xFF);
    gap = std::max(gap, d < 0 ? -d : d);
  }
  return gap;
}

class MediaFileTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureGraphicsClasses();
    TestFolderItemClasses();
    ClearLastRaisedException();
  }
  static std::string Raised() { return LastRaisedException().count ? LastRaisedException().className : ""; }
  static std::string RaisedMessage() { return LastRaisedException().message; }

  // A FolderItem of the name in the test's folder, existing or not.
  ObjectRef Item(const std::wstring& name) const {
    return ObjectRef(NewFolderItemForPath(Utf8Text(folder_.Utf8(name)), 0, false));
  }
  // A FolderItem of a copy of the fixture, under its own name or another.
  ObjectRef Fixture(const std::string& fixture, const std::wstring& as = L"") const {
    std::wstring name = as.empty() ? WideOf(fixture) : as;
    std::wstring source = HostPath(std::string(QV_TEST_DATA) + "/graphics/data/" + fixture);
    EXPECT_TRUE(CopyFileW(source.c_str(), folder_.Path(name).c_str(), FALSE)) << fixture;
    return Item(name);
  }
  // The bytes of the fixture.
  static std::string FixtureBytes(const char* name) {
    std::ifstream file(Utf8Of(HostPath(std::string(QV_TEST_DATA) + "/graphics/data/" + name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // The pictures FolderItemOpenAsIcons gives for the item, each with a reference.
  static std::vector<ObjectRef> IconPictures(const ObjectRef& item) {
    ObjectRef array(reinterpret_cast<RuntimeObject*>(FolderItemOpenAsIcons(item.get())));
    EXPECT_TRUE(array);
    auto* icons = reinterpret_cast<ArrayObject*>(array.get());
    std::vector<ObjectRef> pictures;
    for (int32_t i = 0; icons && i <= RuntimeUBound(icons); ++i) {
      auto* picture = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(icons, i));
      RuntimeLockObject(picture);
      pictures.emplace_back(picture);
    }
    return pictures;
  }
  static std::string PathOf(RuntimeObject* item) {
    FolderItemImp* imp = FolderItemImpOf(item);
    return imp ? BytesOf(imp->AbsolutePath()) : "";
  }

  TestFolder folder_;
};
