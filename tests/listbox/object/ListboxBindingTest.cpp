/*
 * Checks how the text of a list's DataSource ties it to a DataControl in the same window, and how
 * that tie is undone from either side. The fixture opens the list's window first and adds the
 * DataControl afterwards, so nothing is bound until a test sets DataSource again. The tests then
 * read the entries the DataControl holds for the list, and in one case the DataControl the pane
 * remembers.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "database/datacontrol/DataControl.h"
#include "database/datacontrol/DataControlFields.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/BindingClasses.h"
#include "support/ViewClasses.h"

namespace {

// A list whose DataSource names, in another case, the DataControl "Data"
// that joins its window after the list's pane was made.
struct ListboxBinding : testing::Test {
  ListboxBinding()
      : list(200, 120, [](RuntimeObject* made) {
          ListboxDataFieldSetter(made, 0, Utf8("name").Record());
          ListboxDataSourceSetter(made, 0, Utf8("DATA").Record());
        }) {
    data = NewTestControl(TheDataControlClasses(TheViewClasses().rectControl).dataControl, "Data", 10, 150, 200, 20);
    WindowAddControl(list.Window(), ControlFieldsOf(data)->name, data);
  }
  // A destructor's body runs before the members are destroyed, so data is unlocked while the
  // list's window still exists.
  ~ListboxBinding() override { RuntimeUnlockObject(data); }
  // The kinds the DataControl lists for the list, newest first.
  std::string Listed() const {
    std::string kinds;
    // Entries for other controls are skipped. Each kind is followed by a space, so a single entry
    // of kind 2 reads "2 " and no entry reads as "".
    for (DataControlBinding* node = DataControlFieldsOf(data)->boundControls; node; node = node->next)
      if (node->control == list.List()) kinds += std::to_string(node->kind) + " ";
    return kinds;
  }

  ListWindow list;
  RuntimeObject* data = nullptr;
};

TEST_F(ListboxBinding, BindsOnceWhateverIsSetAgainAndUnbindsForAnEmptyOrUnknownName) {
  EXPECT_EQ(Listed(), "") << "no DataControl of that name when the pane was made";
  ListboxDataSourceSetter(list.List(), 0, Utf8("DATA").Record());
  EXPECT_EQ(Listed(), "2 ");
  ListboxDataFieldSetter(list.List(), 0, Utf8("title").Record());
  ListboxDataSourceSetter(list.List(), 0, Utf8("data").Record());
  EXPECT_EQ(Listed(), "2 ") << "binding again leaves one entry";
  ListboxDataSourceSetter(list.List(), 0, Utf8("").Record());
  EXPECT_EQ(Listed(), "");
  ListboxDataSourceSetter(list.List(), 0, Utf8("Data").Record());
  EXPECT_EQ(Listed(), "2 ");
  ListboxDataSourceSetter(list.List(), 0, Utf8("Elsewhere").Record());
  EXPECT_EQ(Listed(), "");
}

TEST_F(ListboxBinding, ADataControlThatLetsItsControlsGoIsForgotten) {
  ListboxDataSourceSetter(list.List(), 0, Utf8("Data").Record());
  ASSERT_EQ(list.Pane()->Binding().BoundDataControl(), data);
  // A null control lets go from the DataControl's side, so both ends must change: its entries and
  // the pane's pointer.
  DataControlControlBindSetter(data, 0, nullptr);
  EXPECT_EQ(Listed(), "");
  EXPECT_EQ(list.Pane()->Binding().BoundDataControl(), nullptr);
}

}  // namespace
