#include <gtest/gtest.h>

#include "app/mdi/MdiWindowFields.h"
#include "app/mdi/MdiWindowObject.h"
#include "support/ViewClasses.h"

namespace {

// Outside MDI mode the object has no frame: it stores and reads its values.
TEST(MdiWindowWithoutAFrame, StoresItsBoundsLimitsAndVisibilityButNoTitle) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "MDIWindow";
  cls->size = sizeof(RuntimeObject) + sizeof(MdiWindowFields);
  cls->initializer = MDIWindowConstructor;
  RuntimeObject* mdi = RuntimeNewObject(cls);
  MdiWindowFields* fields = MdiWindowFieldsOf(mdi);
  EXPECT_EQ(fields->frame, nullptr);
  EXPECT_EQ(MDIWindowMinWidthGetter(mdi), 64);
  EXPECT_EQ(fields->maxHeight, 32000);
  EXPECT_TRUE(MDIWindowVisibleGetter(mdi));

  MDIWindowPosSetter(mdi, 2, 300);  // Width keeps Left
  MDIWindowPosSetter(mdi, 3, 200);
  MDIWindowPosSetter(mdi, 0, 100);  // Left keeps the width
  MDIWindowPosSetter(mdi, 1, 50);
  MDIWindowPosSetter(mdi, 7, 999);  // no such edge
  const int32_t expected[] = {100, 50, 300, 200};
  for (int32_t which = 0; which < 4; ++which) EXPECT_EQ(MDIWindowPosGetter(mdi, which), expected[which]) << which;
  EXPECT_EQ(MDIWindowPosGetter(mdi, 4), 0);

  MDIWindowMinWidthSetter(mdi, 0);  // accepted as given
  EXPECT_EQ(MDIWindowMinWidthGetter(mdi), 0);
  MDIWindowVisibleSetter(mdi, 0, 0);
  EXPECT_FALSE(MDIWindowVisibleGetter(mdi));
  MDIWindowTitleSetter(mdi, 0, Text("Frame").Record());
  EXPECT_EQ(MORVstring::Adopt(MDIWindowTitleGetter(mdi)).ByteLength(), 0u);
  RuntimeUnlockObject(mdi);
}

}  // namespace
