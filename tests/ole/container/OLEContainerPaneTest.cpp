/*
 * Follows the life of a hosted control from creation through activation and resizing to its
 * release, mainly by comparing the exact order of calls it logs. The fixture has already made one
 * control when OpenHost returns, so tests that create again first see the old one closed and its
 * site taken away. Reference counts show whether the pane has let go: a count of 1 means that no
 * reference taken for hosting is left.
 */
#include "ole/container/OLEContainerPane.h"

#include "ole/container/ContainerTestSupport.h"
#include "ole/container/OLEContainer.h"
#include "support/CaseName.h"

namespace {

// What a new control is told while it is made and shown in place, in the
// pane 80 by 40 of a user-mode container, at 96 dots an inch.
constexpr char kCreation[] =
    "SetClientSite\n"
    "ambient UserMode 0x0 -1\n"
    "ambient Font 0x0 MS Sans Serif 120000 hfont\n"
    "InitNew\n"
    "DoVerb -5 0,0,80,40\n"
    "CanWindowlessActivate 0x1\n"
    "GetWindowContext 0,0,80,40 0,0,80,40 frame top\n"
    "SetExtent 1 2118x1060\n";

using OLEContainerCreation = ContainerTest;

TEST_F(OLEContainerCreation, TheBracedClassAndTheProgramIdBothMakeTheControl) {
  OpenHost();
  ASSERT_NE(Pane(), nullptr);
  EXPECT_NE(Pane()->OleObject(), nullptr);
  EXPECT_EQ(TakeLog(), kCreation);
  EXPECT_NE(control_.window, nullptr);
  // This control runs windowed, so its window is a direct child of the pane's; that is also why
  // its rectangles start at 0,0.
  EXPECT_EQ(GetParent(control_.window), Pane()->Window());

  OLEContainerProgramIDSetter(host_, MORVstring(programId_.c_str(), kEncodingASCII).Record());
  EXPECT_TRUE(OLEContainerCreateObject(host_, true));
  // Creating again tears down the present control before the new one is sited. Apart from that
  // prefix, the ProgID leads to the same calls as the braced class.
  EXPECT_EQ(TakeLog(), "Close 1\nSetClientSite null\n" + std::string(kCreation));
  RuntimeObject* content = OLEContainerContentGetter(host_);
  EXPECT_EQ(OLEObjectDispatch(content), static_cast<IDispatch*>(&control_));
  // The content getter hands out a locked object, which the caller has to unlock.
  RuntimeUnlockObject(content);
}

struct RefusedCase {
  const char* name;
  const char* programID;
};

class OLEContainerRefusal : public ContainerTest, public testing::WithParamInterface<RefusedCase> {};

// A text that is no class, or names none, makes nothing and leaves no control.
TEST_P(OLEContainerRefusal, MakesNoControl) {
  // Starts from a working control, to show that a failed creation does not keep or restore the
  // earlier one.
  OpenHost();
  TakeLog();
  OLEContainerProgramIDSetter(host_, MORVstring(GetParam().programID, kEncodingASCII).Record());
  EXPECT_FALSE(OLEContainerCreateObject(host_, true));
  EXPECT_EQ(Pane()->OleObject(), nullptr);
  EXPECT_EQ(OLEContainerContentGetter(host_), nullptr);
  EXPECT_EQ(TakeLog(), "Close 1\nSetClientSite null\n");
  EXPECT_EQ(control_.References(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, OLEContainerRefusal,
                         testing::Values(RefusedCase{"MalformedClass", "{5F1C8A31-2D7E-4B6A"},
                                         RefusedCase{"UnknownClass", "{5F1C8A31-2D7E-4B6A-9E11-3A507C214499}"},
                                         RefusedCase{"UnknownProgramId", "QVTest.NoSuchControl"}),
                         CaseName());

// A class whose objects are no OLE objects is refused too.
TEST_F(OLEContainerCreation, AServerWithoutTheOleObjectInterfaceIsRefused) {
  OpenHost();
  TestServer server;
  TestFactory serverFactory([](void* made) -> IUnknown* {
    // The factory hands out a reference of its own, so the final count of 1 shows that the refused
    // object was released again.
    static_cast<TestServer*>(made)->AddRef();
    return static_cast<IDispatch*>(static_cast<TestServer*>(made));
  }, &server);
  // Must spell the same class as the braced text passed below, or the factory would never be
  // asked.
  const CLSID plainClass = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x22}};
  ClassRegistration registration(plainClass, &serverFactory);
  EXPECT_FALSE(Pane()->CreateActiveXControl(MORVstring("{5F1C8A31-2D7E-4B6A-9E11-3A507C214422}", kEncodingASCII), true));
  EXPECT_EQ(serverFactory.created, 1);
  EXPECT_EQ(server.References(), 1u);
}

// The control that refused its site is held until the next destroy.
TEST_F(OLEContainerCreation, ARefusedSiteFailsAndTheControlGoesAtTheNextDestroy) {
  // Set before OpenHost, since the site is offered during creation.
  control_.siteAnswer = E_FAIL;
  OpenHost();
  // Creation stops at the refusal: no InitNew, no verb and no extent follow.
  EXPECT_EQ(TakeLog(), "SetClientSite\n");
  EXPECT_NE(Pane()->OleObject(), nullptr);
  EXPECT_GT(control_.References(), 1u);
  OLEContainerDestroyObject(host_);
  EXPECT_EQ(Pane()->OleObject(), nullptr);
  EXPECT_EQ(TakeLog(), "Close 1\nSetClientSite null\n");
  EXPECT_EQ(control_.References(), 1u);
}

struct VerbCase {
  const char* name;
  DWORD status;
  HRESULT statusAnswer;
  const char* verb;
  bool acceptsFocus;
};

class OLEContainerVerb : public ContainerTest, public testing::WithParamInterface<VerbCase> {};

TEST_P(OLEContainerVerb, FollowsTheMiscStatus) {
  control_.miscStatus = GetParam().status;
  control_.miscStatusAnswer = GetParam().statusAnswer;
  OpenHost();
  // Verb -5 activates in place and -1 merely shows the object. A status query that fails is
  // handled like OLEMISC_NOUIACTIVATE: the control is shown with -1 and the pane takes no focus.
  EXPECT_NE(TakeLog().find(std::string("DoVerb ") + GetParam().verb + " 0,0,80,40"), std::string::npos);
  EXPECT_EQ(Pane()->AcceptsFocus(), GetParam().acceptsFocus);
}

INSTANTIATE_TEST_SUITE_P(Table, OLEContainerVerb,
                         testing::Values(VerbCase{"InPlace", OLEMISC_SETCLIENTSITEFIRST, S_OK, "-5", true},
                                         VerbCase{"NoUIActivate", OLEMISC_NOUIACTIVATE, S_OK, "-1", false},
                                         VerbCase{"StatusRefused", 0, E_FAIL, "-1", false}),
                         CaseName());

TEST_F(OLEContainerCreation, TheExtentAndRectanglesFollowTheBounds) {
  OpenHost();
  TakeLog();
  Pane()->SetBounds(MakeRect16(10, 10, 70, 130), false);
  // Top 10, left 10, bottom 70, right 130 make 120 by 60 pixels. SetExtent is given hundredths of
  // a millimetre, SetObjectRects pixels within the pane's window.
  EXPECT_EQ(TakeLog(), "SetExtent 1 3177x1589\nSetObjectRects 0,0,120,60 0,0,120,60\n");
  // Without a change, the control is still told.
  Pane()->SetBounds(MakeRect16(10, 10, 70, 130), false);
  EXPECT_EQ(TakeLog(), "SetExtent 1 3177x1589\nSetObjectRects 0,0,120,60 0,0,120,60\n");
}

// A move of the same size repaints the pane though the caller did not ask.
TEST_F(OLEContainerCreation, APureMoveRepaints) {
  OpenHost();
  DeliverQueued();
  // Clears what opening the window left to paint, so that any update region found afterwards comes
  // from the move.
  ValidateRect(Pane()->Window(), nullptr);
  // The size stays 80 by 40 (130 - 50 and 80 - 40); false is the caller not asking for a repaint.
  Pane()->SetBounds(MakeRect16(40, 50, 80, 130), false);
  RECT update = {};
  EXPECT_TRUE(GetUpdateRect(Pane()->Window(), &update, FALSE));
}

TEST_F(OLEContainerCreation, WithoutActivationTheControlIsOnlySited) {
  OpenHost();
  TakeLog();
  // With false the control is created and sited but gets no verb; the later OLEContainerShow then
  // activates it with -5.
  EXPECT_TRUE(Pane()->CreateActiveXControl(MORVstring(kTestControlClassText, kEncodingASCII), false));
  std::string log = TakeLog();
  EXPECT_EQ(log.find("DoVerb"), std::string::npos) << log;
  OLEContainerShow(host_);
  EXPECT_NE(TakeLog().find("DoVerb -5"), std::string::npos);
}

}  // namespace
