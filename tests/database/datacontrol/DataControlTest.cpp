/*
 * Checks what a DataControl does apart from any real database engine: the values its setters keep,
 * the actions it hands out, its list of bound controls and how it is found by name in a window.
 * The first four tests use the fixture's DataControl and read two logs, one of what reached the
 * fake engine and one of what the bound controls were told. A log is cleared before a step where
 * earlier steps have written to it. Reference counts are checked as well, since an action holds
 * its DataControl and the DataControl's list holds its controls. The last test makes a window of
 * its own through a script.
 */
#include "database/datacontrol/DataControl.h"

#include "DataControlFixture.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowTestSupport.h"
#include "core/events/NotificationReceivers.h"
#include "core/exceptions/Raise.h"
#include "strings/encodings/EncodingObjects.h"

namespace {

using DataControlObject = DataControlFixture;

TEST_F(DataControlObject, WithoutAPaneSettersOnlyStore) {
  // The encoding is UTF-8 before anything is set, so the ASCII object set below is a real change.
  EXPECT_EQ(GetEncodingFromTEObject(DataControlFieldsOf(dataControl)->encoding), kEncodingUTF8);
  DataControlCaptionSetter(dataControl, 0, Str("People").Record());
  DataControlTableNameSetter(dataControl, 0, Str("t").Record());
  DataControlQuerySetter(dataControl, 0, Str("select * from t").Record());
  DataControlDBSetter(dataControl, 0, &database->header);
  DataControlFontSetter(dataControl, 0, Str("Arial").Record());
  DataControlSizeSetter(dataControl, 0, 12.75f);
  DataControlTextUnitSetter(dataControl, 0, 2);
  DataControlBoldSetter(dataControl, 0, 1);
  DataControlItalicSetter(dataControl, 0, 1);
  DataControlUnderlineSetter(dataControl, 0, 1);
  DataControlAlignSetter(dataControl, 0, 2);
  DataControlColorSetter(dataControl, 0, 0x00FF8040);
  DataControlReadOnlySetter(dataControl, 0, 1);
  DataControlCommitSetter(dataControl, 0, 1);
  RuntimeObject* ascii = GetEncodingObjectFromCode(kEncodingASCII);
  DataControlEncodingSetter(dataControl, 0, ascii);
  EXPECT_EQ(Text(DataControlCaptionGetter(dataControl)), "People");
  EXPECT_EQ(Text(DataControlTableNameGetter(dataControl)), "t");
  EXPECT_EQ(Text(DataControlSQLQueryGetter(dataControl)), "select * from t");
  // The getter hands back a reference of its own, so the unlock below returns only that one and
  // leaves the DataControl's database in place.
  RuntimeObject* db = DataControlDBGetter(dataControl);
  EXPECT_EQ(db, &database->header);
  RuntimeUnlockObject(db);
  EXPECT_EQ(Text(DataControlTextFontGetter(dataControl)), "Arial");
  EXPECT_EQ(DataControlTextSizeGetter(dataControl), 12) << "the fraction is dropped";
  EXPECT_EQ(DataControlTextUnitGetter(dataControl), 2);
  EXPECT_TRUE(DataControlBoldGetter(dataControl) && DataControlItalicGetter(dataControl) &&
              DataControlUnderlineGetter(dataControl));
  EXPECT_EQ(DataControlTextAlignGetter(dataControl), 2);
  // The colour comes back as the same number, with no bytes swapped on the way.
  EXPECT_EQ(DataControlTextColorGetter(dataControl), 0x00FF8040u);
  EXPECT_TRUE(DataControlReadOnlyGetter(dataControl) && DataControlCommitGetter(dataControl));
  RuntimeObject* encoding = DataControlEncodingGetter(dataControl);
  EXPECT_EQ(encoding, ascii);
  RuntimeUnlockObject(encoding);
  // There are two references to the same object, one from making it and one from the getter, and
  // each is given back once.
  RuntimeUnlockObject(ascii);
  // Database, table and query are all set by now, which would be enough to run a query, so an
  // empty log shows that it is the pane that is lacking.
  EXPECT_TRUE(fake.log.empty()) << "nothing ran without a pane: " << FakeLog();
  EXPECT_EQ(DataControlRowCount(dataControl), 0);
  EXPECT_EQ(DataControlRow(dataControl), 0);
  EXPECT_EQ(DataControlFieldCount(dataControl), 0);
  EXPECT_EQ(DataControlGetField(dataControl, 0), nullptr);
  EXPECT_EQ(DataControlGetCursor(dataControl), nullptr);
  EXPECT_FALSE(DataControlRecordLockedGetter(dataControl));
  // Moving and adding are silent too: they neither raise an error nor reach the engine.
  DataControlMoveNext(dataControl);
  DataControlAddNewRecord(dataControl);
  EXPECT_TRUE(fake.log.empty());
}

TEST_F(DataControlObject, BoundPartsByNameInAnyCaseGiveActionsOfTheirKind) {
  // The order matters, as the index is compared with the action's kind: add new 0, update 1,
  // delete 2, new record 3.
  const char* names[] = {"getaddnewaction", "GETUPDATEACTION", "getDeleteAction", "GetNewRecordAction"};
  for (int32_t kind = 0; kind < 4; ++kind) {
    RuntimeObject* action = DataControlGetBoundPart(dataControl, Str(names[kind]).Record());
    ASSERT_NE(action, nullptr) << names[kind];
    EXPECT_EQ(action->classPtr, classes->action);
    EXPECT_EQ(DataControlActionFieldsOf(action)->dataControl, dataControl);
    EXPECT_EQ(DataControlActionFieldsOf(action)->kind, kind);
    EXPECT_EQ(dataControl->refCount, 2) << "the action holds its DataControl";
    RuntimeUnlockObject(action);
    // Releasing the action frees it, and that gives back its hold on the DataControl. The count is
    // 1 again, so the next pass starts as this one did.
    EXPECT_EQ(dataControl->refCount, 1);
  }
  // The whole name has to match: one letter short, one too many, nothing at all and the bare word
  // each give null.
  for (const char* almost : {"getUpdateActio", "getUpdateActions", "", "update"})
    EXPECT_EQ(DataControlGetBoundPart(dataControl, Str(almost).Record()), nullptr) << almost;
  EXPECT_EQ(DataControlGetBoundPart(dataControl, nullptr), nullptr);
  EXPECT_EQ(DataControlGetBoundPart(nullptr, Str("getUpdateAction").Record()), nullptr);
}

TEST_F(DataControlObject, AnActionReachesItsDataControlThroughTheReceiverInterfaceUnlessReadOnly) {
  Open({"name"}, {{TextValue("ann")}});
  RuntimeObject* field = Bind("Name", "name", BoundKind::EditField);
  RuntimeObject* action = DataControlGetBoundPart(dataControl, Str("getNewRecordAction").Record());
  NotificationReceiverNode* receivers = nullptr;
  // The action is reached as a push button would reach it, through a list of receivers:
  // NotifyPerformAction calls the action, and the action passes its kind to the DataControl.
  NotificationReceiverListPrepend(&receivers, action);
  DataControlReadOnlySetter(dataControl, 0, 1);
  // Opening and binding have already filled the control, so the log is emptied to show this step
  // alone.
  kinds.Log().clear();
  NotifyPerformAction(&receivers);
  // The direct call is ignored as well, so ReadOnly is not a check made only for actions.
  DataControlNewRecord(dataControl);
  EXPECT_EQ(kinds.LogText(), "") << "a ReadOnly DataControl ignores its actions";
  // The record set is still open, a second sign that nothing happened. The getter's reference is
  // released at once, so it cannot keep the record set alive later.
  RuntimeObject* cursor = DataControlGetCursor(dataControl);
  ASSERT_NE(cursor, nullptr);
  RuntimeUnlockObject(cursor);
  DataControlReadOnlySetter(dataControl, 0, 0);
  kinds.Log().clear();
  NotifyPerformAction(&receivers);
  EXPECT_EQ(kinds.LogText(), "Name ShowText \nName Clear \n");
  EXPECT_EQ(DataControlGetCursor(dataControl), nullptr) << "a new record closes the record set";
  EXPECT_EQ(BoundText(field), "");
  // The list is emptied before the test gives up its own reference, so it is never left pointing
  // at a freed action.
  NotificationReceiverListClear(&receivers);
  RuntimeUnlockObject(action);
}

TEST_F(DataControlObject, NoControlPointsAtADataControlThatUnboundItOrWent) {
  RuntimeObject* a = Bind("A", "name", BoundKind::EditField);
  RuntimeObject* b = Bind("B", "flag", BoundKind::CheckBox);
  // One reference is the test's and one belongs to the DataControl's list.
  EXPECT_EQ(a->refCount, 2);
  DataControlControlBindSetter(dataControl, 0, nullptr);
  // The list runs from the newest binding to the oldest, so B, bound second, is told first.
  EXPECT_EQ(kinds.LogText(), "B Forget \nA Forget \n");
  EXPECT_EQ(BoundFieldFieldsOf(a)->dataControl, nullptr);
  EXPECT_EQ(a->refCount, 1) << "the list gave its references back";
  EXPECT_EQ(DataControlFieldsOf(dataControl)->boundControls, nullptr);
  AddDataReceiver(dataControl, a, 0);
  AddDataReceiver(dataControl, b, 4);
  // The list is now a, b, a from the head. The removal below that asks for kind 4 matches neither
  // a; the one for kind 0 takes the first, leaving b, a. The count of a goes 1, 3, 2.
  AddDataReceiver(dataControl, a, 0);
  RemoveDataReceiver(dataControl, a, 4);  // not bound as that kind: nothing
  RemoveDataReceiver(dataControl, a, 0);
  EXPECT_EQ(a->refCount, 2) << "one of its two bindings went, the one nearest the head";
  EXPECT_EQ(DataControlFieldsOf(dataControl)->boundControls->control, b);
  kinds.Log().clear();
  RuntimeUnlockObject(dataControl);
  // Dropping the last reference freed the DataControl, so the fixture's member gets a new one
  // instead of keeping a dead pointer.
  dataControl = RuntimeNewObject(classes->testDataControl);
  EXPECT_EQ(kinds.LogText(), "B Forget \nA Forget \n");
  EXPECT_EQ(a->refCount, 1);
  EXPECT_EQ(b->refCount, 1);
}

TEST_F(DataControlObject, BindingControlsFindTheirDataControlByNameAmongTheWindowsControls) {
  Watchdog watchdog;
  ResetScript();
  // The script has to be in place before the window is made, since it is what adds the controls.
  Script().createControls = [this](RuntimeObject* window) {
    RuntimeObject* canvas = NewTestControl(TheViewClasses().testCanvas, "People", 10, 10, 40, 20);
    RuntimeObject* data = NewTestControl(classes->dataControl, "people", 10, 40, 200, 24);
    WindowAddControl(window, Str("People").Record(), canvas);
    // The DataControl's own name is "people", but its key in the window is "people2". The two
    // differ so that the lookups below can tell which one is used.
    WindowAddControl(window, Str("people2").Record(), data);
    RuntimeUnlockObject(canvas);
    RuntimeUnlockObject(data);
  };
  RuntimeObject* window = NewTestWindow("Data", 100, 100, 300, 120);
  // Both controls match "PEOPLE" when case is ignored, and the canvas was added first, so it is
  // the class that decides.
  RuntimeObject* found = FindDataControlNamed(window, Str("PEOPLE"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->classPtr, classes->dataControl) << "the canvas of that name does not qualify";
  EXPECT_EQ(FindDataControlNamed(window, Str("")), nullptr);
  EXPECT_EQ(FindDataControlNamed(window, Str("people2")), nullptr) << "names, not map keys, count";
  RuntimeCloseWindow(window);
  RuntimeUnlockObject(window);
}

}  // namespace
