#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/mdi/MdiWindowObject.h"
#include "app/screens/Screens.h"
#include "app/menus/MenuItemClass.h"
#include "app/standard/StandardMenuItems.h"
#include "core/objects/FrameworkClasses.h"
#include "app/timers/TimerObject.h"
#include "app/tray/TrayItem.h"
#include "app/views/WindowFields.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/ControlFields.h"
#include "controls/checkbox/CheckBoxListener.h"
#include "controls/pushbutton/PushButtonListener.h"
#include "controls/radiobutton/RadioButtonListener.h"
#include "controls/labels/LabelPane.h"
#include "controls/lists/PopupComboPane.h"
#include "controls/panels/GroupBox.h"
#include "controls/panels/PagePanel.h"
#include "controls/panels/TabPanel.h"
#include "controls/shapes/ShapePane.h"
#include "controls/toolbars/Toolbar.h"
#include "controls/values/ProgressBarPane.h"
#include "controls/values/ScrollerClasses.h"
#include "core/events/ObjectCursor.h"
#include "listbox/object/ListboxClass.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/query/DatabaseQuery.h"
#include "graphics/printing/PrinterRecords.h"
#include "graphics/vector/Shapes.h"
#include "net/NetClassRefs.h"
#include "ole/OLEClassRefs.h"
#include "support/AssertionWatcher.h"
#include "textedit/editcontrols/EditFieldListener.h"

QV_EXPORT void ApplicationInitializer(RuntimeObject* object);
QV_EXPORT void ApplicationFinalizer(RuntimeObject* object);

namespace {

struct BoundRow {
  const char* name;
  ClassRef* (*getter)();  // nil: the reference is not compared with a getter
};

// Every class that start-up binds by name, with the reference each name gives.
const BoundRow kBoundRows[] = {
    {"Application", ApplicationClassRef},
    {"DatabaseQuery", DatabaseQueryClassRef},
    {"IPCSocket", IPCSocketClassRef},
    {"ObjectCursor", ObjectCursorClassRef},
    {"OLEObject", OLEObjectClassRef},
    {"Serial", SerialClassRef},
    {"ServerSocket", ServerSocketClassRef},
    {"SocketCore", SocketCoreClassRef},
    {"TCPSocket", TCPSocketClassRef},
    {"Timer", TimerClassRef},
    {"UDPSocket", UDPSocketClassRef},
    {"Canvas", CanvasClassRef},
    {"CheckBox", CheckBoxClassRef},
    {"ComboBox", ComboBoxClassRef},
    {"ContainerControl", ContainerControlClassRef},
    {"Control", ControlClassRef},
    {"DataControl", DataControlClassRef},
    {"EditField", EditFieldClassRef},
    {"EmbeddedWindowControl", EmbeddedWindowControlClassRef},
    {"GroupBox", GroupBoxClassRef},
    {"Line", LineClassRef},
    {"Listbox", ListboxClassRef},
    {"MenuItem", MenuItemClassRef},
    {"MoviePlayer", nullptr},
    {"OLEContainer", nullptr},
    {"Oval", OvalClassRef},
    {"PagePanel", PagePanelClassRef},
    {"PopupMenu", PopupMenuClassRef},
    {"PrefsMenuItem", PrefsMenuItemClassRef},
    {"PrinterSetup", PrinterSetupClassRef},
    {"ProgressBar", ProgressBarClassRef},
    {"PushButton", PushButtonClassRef},
    {"QuitMenuItem", QuitMenuItemClassRef},
    {"RadioButton", RadioButtonClassRef},
    {"Rectangle", RectangleClassRef},
    {"RectControl", RectControlClassRef},
    {"RoundRectangle", RoundRectangleClassRef},
    {"ScrollBar", ScrollBarClassRef},
    {"Slider", SliderClassRef},
    {"Label", LabelClassRef},
    {"TabPanel", TabPanelClassRef},
    {"Toolbar", ToolbarClassRef},
    {"ToolButton", ToolButtonClassRef},
    {"_ToolControl", ToolControlClassRef},
    {"TrayItem", TrayItemClassRef},
    {"Window", WindowClassRef},
    {"MDIWindow", MDIWindowClassRef},
    {"Object2D", Object2DClassRef},
    {"RectShape", RectShapeClassRef},
    {"RoundRectShape", RoundRectShapeClassRef},
    {"OvalShape", OvalShapeClassRef},
    {"ArcShape", ArcShapeClassRef},
    {"PixmapShape", PixmapShapeClassRef},
    {"StringShape", StringShapeClassRef},
    {"CurveShape", CurveShapeClassRef},
    {"Group2D", Group2DClassRef},
    {"FigureShape", FigureShapeClassRef},
};

void Collect(const char* name, void* names) { static_cast<std::vector<std::string>*>(names)->push_back(name); }

TEST(FrameworkClasses, EveryBoundNameGivesItsOwnReference) {
  std::vector<std::string> listed;
  ForEachFrameworkClassName(Collect, &listed);
  std::vector<std::string> expected;
  for (const BoundRow& row : kBoundRows) expected.push_back(row.name);
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  for (const BoundRow& row : kBoundRows) {
    SCOPED_TRACE(row.name);
    ClassRef* ref = FrameworkClassRefNamed(row.name);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(ref->name.EqualsCStringNoCase(row.name));
    if (row.getter) EXPECT_EQ(ref, row.getter());
  }
}

TEST(FrameworkClasses, NamesMatchWithoutCaseAndAnUnknownOneGivesNil) {
  EXPECT_EQ(FrameworkClassRefNamed("mdiwindow"), MDIWindowClassRef());
  EXPECT_EQ(FrameworkClassRefNamed("CHECKBOX"), FrameworkClassRefNamed("CheckBox"));
  EXPECT_EQ(FrameworkClassRefNamed("NoSuchFrameworkClass"), nullptr);
  EXPECT_EQ(FrameworkClassRefNamed(nullptr), nullptr);
}

// A reference pointed at a name no class of the program has, for one test.
class MissingClass {
 public:
  explicit MissingClass(ClassRef* ref) : ref_(ref), name_(ref->name), cls_(ref->cls) {
    ref->name = MORVstring("NoSuchClassInThisProgram", kEncodingASCII);
    ref->cls = nullptr;
  }
  ~MissingClass() {
    ref_->name = name_;
    ref_->cls = cls_;
  }

 private:
  ClassRef* ref_;
  MORVstring name_;
  RuntimeClass* cls_;
};

size_t CountReportsNaming(const AssertionWatcher& watcher, const std::string& text) {
  size_t count = 0;
  for (const std::string& report : watcher.Reports()) count += report.find(text) != std::string::npos;
  return count;
}

TEST(FrameworkClasses, WithoutAScreenClassScreensAreNilAndTheirMeasuresStay) {
  RemoveCachedScreenInfo();
  AssertionWatcher watcher;
  {
    MissingClass missing(ScreenClassRef());
    EXPECT_EQ(getScreen(0), nullptr);
    EXPECT_EQ(getScreen(0), nullptr);
    ScreenFields screen = {};
    ASSERT_TRUE(ScreenGeometry(0, &screen));
    EXPECT_EQ(screen.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen.height, GetSystemMetrics(SM_CYSCREEN));
  }
  EXPECT_EQ(CountReportsNaming(watcher, "The program defines no class NoSuchClassInThisProgram"), 1u);
  RemoveCachedScreenInfo();
}

TEST(FrameworkClasses, WithoutAnMdiWindowClassTheApplicationHasNone) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "FrameworkClassesTestApplication";
  cls->size = sizeof(ApplicationFields);
  RuntimeObject* app = RuntimeNewObject(cls);
  AssertionWatcher watcher;
  {
    MissingClass missing(FrameworkClassRefNamed("MDIWindow"));
    ApplicationInitializer(app);
    EXPECT_EQ(AsApplication(app)->mdiWindow, nullptr);
    ApplicationInitializer(app);
  }
  EXPECT_EQ(CountReportsNaming(watcher, "The program defines no class NoSuchClassInThisProgram"), 1u);
  ApplicationFinalizer(app);
  RuntimeUnlockObject(app);
}

}  // namespace
