/*
 * Tests the COM objects a container gives to the control it hosts. OpenHost puts the test control
 * into a host, which leaves the client site in control_.site; the tests query that site for the
 * in-place, control, document and ambient objects and call them as a control would. Results are
 * checked through return values, out parameters and the shared log. Script settings that act
 * during opening must be made before OpenHost, and log entries from opening are dropped before a
 * test compares the whole log.
 */
#include "ole/sites/OLEClientSite.h"

#include "graphics/text/FontCache.h"

#include "ole/container/ContainerTestSupport.h"
#include "ole/container/OLEContainer.h"
#include "support/CaseName.h"

namespace {

class SiteObjects : public ContainerTest {
 protected:
  // Returns the pointer for comparison only, since its reference is already released. The answer
  // starts as a non-null marker, so a null result proves that QueryInterface cleared it on
  // refusal.
  IUnknown* Ask(IUnknown* object, REFIID iid, HRESULT* result) {
    IUnknown* answer = reinterpret_cast<IUnknown*>(0x1);
    *result = object->QueryInterface(iid, reinterpret_cast<void**>(&answer));
    if (answer) answer->Release();
    return answer;
  }
  // Returns a borrowed pointer, valid only while the site lives, and callers must not release it.
  // T has to be the interface that iid names, because the cast is unchecked; a refused interface
  // gives null.
  template <typename T>
  T* Get(IUnknown* object, REFIID iid) {
    T* answer = nullptr;
    object->QueryInterface(iid, reinterpret_cast<void**>(&answer));
    if (answer) answer->Release();  // the site keeps its own
    return answer;
  }
  // A property get of the ambient dispatch; the result starts as VT_I4 77.
  HRESULT Ambient(DISPID id, VARIANT* result, WORD flags = DISPATCH_PROPERTYGET) {
    IDispatch* ambient = Get<IDispatch>(control_.site, IID_IDispatch);
    VariantInit(result);
    // The seed shows whether Invoke wrote to the result: a description of "3 77" (VT_I4 is 3)
    // means it was left alone.
    result->vt = VT_I4;
    result->lVal = 77;
    DISPPARAMS none = {};
    return ambient->Invoke(id, IID_NULL, 0, flags, &none, result, nullptr, nullptr);
  }
};

struct InterfaceCase {
  const char* name;
  const IID* iid;
  const char* answer;  // "site", "inplace", "control", "document", "ambient" or "none"
};

class ClientSiteInterfaces : public SiteObjects, public testing::WithParamInterface<InterfaceCase> {};

// Collects one pointer for each site object and expects the asked interface to give exactly that
// pointer, so it checks which object answers and not merely that one does. A case marked "none"
// maps to null and must fail with E_NOINTERFACE.
TEST_P(ClientSiteInterfaces, AnswerWithTheirSiteObject) {
  OpenHost();
  IOleClientSite* site = control_.site;
  ASSERT_NE(site, nullptr);
  std::map<std::string, IUnknown*> objects = {
      {"site", site},
      {"inplace", Get<IUnknown>(site, IID_IOleInPlaceSite)},
      {"control", Get<IUnknown>(site, IID_IOleControlSite)},
      {"document", Get<IUnknown>(site, IID_IOleDocumentSite)},
      {"ambient", Get<IUnknown>(site, IID_IDispatch)},
      {"none", nullptr}};
  HRESULT result;
  EXPECT_EQ(Ask(site, *GetParam().iid, &result), objects[GetParam().answer]);
  EXPECT_EQ(result, objects[GetParam().answer] ? S_OK : E_NOINTERFACE);
}

// The three in-place interfaces derive from one another and share a pointer. IOleWindow is their
// base, yet asking for it by itself is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ClientSiteInterfaces,
    testing::Values(InterfaceCase{"Unknown", &IID_IUnknown, "site"},
                    InterfaceCase{"ClientSite", &IID_IOleClientSite, "site"},
                    InterfaceCase{"Windowless", &IID_IOleInPlaceSiteWindowless, "inplace"},
                    InterfaceCase{"InPlaceEx", &IID_IOleInPlaceSiteEx, "inplace"},
                    InterfaceCase{"InPlace", &IID_IOleInPlaceSite, "inplace"},
                    InterfaceCase{"ControlSite", &IID_IOleControlSite, "control"},
                    InterfaceCase{"DocumentSite", &IID_IOleDocumentSite, "document"},
                    InterfaceCase{"Ambients", &IID_IDispatch, "ambient"},
                    InterfaceCase{"WindowAlone", &IID_IOleWindow, "none"},
                    InterfaceCase{"Container", &IID_IOleContainer, "none"}),
    CaseName());

// Each site object names only its own interfaces; the document site hands
// out the in-place site.
TEST_F(SiteObjects, EachSiteAnswersItsOwnTable) {
  OpenHost();
  IOleClientSite* site = control_.site;
  auto* inPlace = Get<IOleInPlaceSiteWindowless>(site, IID_IOleInPlaceSiteWindowless);
  auto* document = Get<IOleDocumentSite>(site, IID_IOleDocumentSite);
  auto* controlSite = Get<IOleControlSite>(site, IID_IOleControlSite);
  HRESULT result;
  EXPECT_EQ(Ask(inPlace, IID_IOleWindow, &result), nullptr);
  EXPECT_EQ(result, E_NOINTERFACE);
  EXPECT_EQ(Ask(inPlace, IID_IOleClientSite, &result), nullptr);
  // The document site leads to the very in-place site the client site gives, not to a second one.
  // The control site, asked the same below, refuses.
  EXPECT_EQ(Ask(document, IID_IOleInPlaceSite, &result), static_cast<IUnknown*>(inPlace));
  EXPECT_EQ(Ask(controlSite, IID_IOleInPlaceSite, &result), nullptr);
  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* ui = nullptr;
  RECT position, clip;
  // The structure's size member must be filled in before the call, as its first field tells the
  // callee which layout it gets.
  OLEINPLACEFRAMEINFO info = {sizeof info};
  inPlace->GetWindowContext(&frame, &ui, &position, &clip, &info);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Ask(frame, IID_IOleInPlaceFrame, &result), static_cast<IUnknown*>(frame));
  EXPECT_EQ(Ask(frame, IID_IOleInPlaceUIWindow, &result), nullptr);
  // GetWindowContext returned a counted reference, unlike the borrowed pointers from Get, so this
  // one must be released.
  frame->Release();
}

// The answers that are fixed, whatever the container.
TEST_F(SiteObjects, FixedAnswers) {
  OpenHost();
  IOleClientSite* site = control_.site;
  auto* inPlace = Get<IOleInPlaceSiteWindowless>(site, IID_IOleInPlaceSiteWindowless);
  auto* controlSite = Get<IOleControlSite>(site, IID_IOleControlSite);
  auto* document = Get<IOleDocumentSite>(site, IID_IOleDocumentSite);
  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* ui = nullptr;
  RECT position, clip;
  OLEINPLACEFRAMEINFO info = {sizeof info};
  ASSERT_EQ(inPlace->GetWindowContext(&frame, &ui, &position, &clip, &info), S_OK);
  EXPECT_EQ(ui, nullptr);
  EXPECT_FALSE(info.fMDIApp);
  EXPECT_EQ(info.haccel, nullptr);
  // These pointers start non-null so that the null checks after the calls prove the failing
  // methods cleared them.
  IMoniker* moniker = reinterpret_cast<IMoniker*>(0x1);
  IOleContainer* container = reinterpret_cast<IOleContainer*>(0x1);
  IDispatch* extended = reinterpret_cast<IDispatch*>(0x1);
  RECT border;
  BORDERWIDTHS widths = {};
  HWND top = nullptr, own = nullptr;
  // Entries in a braced list are evaluated from first to last, so the calls run in the order
  // written. The names serve only to label a failure.
  const std::vector<std::pair<const char*, HRESULT>> answers = {
      {"SaveObject", site->SaveObject()},
      {"GetMoniker", site->GetMoniker(OLEGETMONIKER_ONLYIFTHERE, OLEWHICHMK_CONTAINER, &moniker)},
      {"GetContainer", site->GetContainer(&container)},
      {"OnShowWindow", site->OnShowWindow(TRUE)},
      {"RequestNewObjectLayout", site->RequestNewObjectLayout()},
      {"GetBorder", frame->GetBorder(&border)},
      {"RequestBorderSpace", frame->RequestBorderSpace(&widths)},
      {"SetBorderSpace", frame->SetBorderSpace(&widths)},
      {"FrameTranslateAccelerator", frame->TranslateAccelerator(nullptr, 0)},
      {"FrameGetWindow", frame->GetWindow(&top)},
      {"GetExtendedControl", controlSite->GetExtendedControl(&extended)},
      {"TransformCoords", controlSite->TransformCoords(nullptr, nullptr, 0)},
      {"SiteTranslateAccelerator", controlSite->TranslateAccelerator(nullptr, 0)},
      {"ShowPropertyFrame", controlSite->ShowPropertyFrame()},
      {"OnControlInfoChanged", controlSite->OnControlInfoChanged()},
      {"CanInPlaceActivate", inPlace->CanInPlaceActivate()},
      {"GetWindow", inPlace->GetWindow(&own)},
      {"ActivateMeWithoutView", document->ActivateMe(nullptr)},
  };
  // Matched to the answers by position, 18 in each list: the sixth, INPLACE_E_NOTOOLSPACE, belongs
  // to GetBorder. The loop runs to the length of answers, so a call added there needs its result
  // at the same place here.
  const std::vector<HRESULT> expected = {S_OK, E_NOTIMPL, E_NOINTERFACE, S_OK, E_NOTIMPL,
                                         INPLACE_E_NOTOOLSPACE, INPLACE_E_NOTOOLSPACE, S_OK, S_OK, S_OK,
                                         E_NOTIMPL, E_NOTIMPL, E_NOTIMPL, E_NOTIMPL, S_OK, S_OK, S_OK, E_FAIL};
  for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].second, expected[i]) << answers[i].first;
  EXPECT_EQ(moniker, nullptr);
  EXPECT_EQ(container, nullptr);
  EXPECT_EQ(extended, nullptr);
  // The frame reports the top-level window above the pane, while the in-place site reports the
  // pane's own window.
  EXPECT_EQ(top, GetAncestor(Pane()->Window(), GA_ROOT));
  EXPECT_EQ(info.hwndFrame, top);
  EXPECT_EQ(own, Pane()->Window());
  frame->Release();
}

TEST_F(SiteObjects, ShowObjectReachesTheContainersEvent) {
  OpenHost();
  // Opening the host writes to the log as well; without clearing it, the exact comparison below
  // would see those entries too.
  ClearLog();
  EXPECT_EQ(control_.site->ShowObject(), S_OK);
  EXPECT_EQ(LogText(), "Host ShowObject\n");
}

// The control asks for 5,6,300,200, but the request only makes the container send its own
// rectangles again: both are the whole 80 by 40 pane, and the call still succeeds.
TEST_F(SiteObjects, APositionRequestPutsTheControlBackToThePane) {
  OpenHost();
  TakeLog();
  auto* inPlace = Get<IOleInPlaceSite>(control_.site, IID_IOleInPlaceSite);
  RECT asked = {5, 6, 300, 200};
  EXPECT_EQ(inPlace->OnPosRectChange(&asked), S_OK);
  EXPECT_EQ(TakeLog(), "SetObjectRects 0,0,80,40 0,0,80,40\n");
}

// Once the control is gone the library holds no site object: the control's
// extra reference is the last one.
TEST_F(SiteObjects, NothingIsHeldAfterADestroy) {
  // Must be set before OpenHost, since the control takes its extra reference when it is given the
  // site.
  control_.keepsExtraSiteReference = true;
  OpenHost();
  ASSERT_NE(control_.extraSite, nullptr);
  OLEContainerDestroyObject(host_);
  EXPECT_EQ(control_.site, nullptr);
  // One reference is left, the one the control was made with, so the container has let go of
  // everything it held on the control.
  EXPECT_EQ(control_.References(), 1u);
  IOleClientSite* site = control_.extraSite;
  control_.extraSite = nullptr;
  // Release returns the remaining count, so 0 shows that neither the container nor another site
  // object still held the client site.
  EXPECT_EQ(site->Release(), 0u);
}

struct AmbientCase {
  const char* name;
  DISPID id;
  WORD flags;
  HRESULT result;
  const char* value;  // the result's "vt value", as Describe gives it
};

class AmbientProperties : public SiteObjects, public testing::WithParamInterface<AmbientCase> {};

// The description is compared before VariantClear, which would reset the type and value.
TEST_P(AmbientProperties, AnswerAsTheTableSays) {
  OpenHost();
  VARIANT value;
  EXPECT_EQ(Ambient(GetParam().id, &value, GetParam().flags), GetParam().result);
  EXPECT_EQ(Describe(value), GetParam().value);
  VariantClear(&value);
}

// In the values, 11 is VT_BOOL, with -1 for true and 0 for false, and 8 is VT_BSTR. A property get
// combined with a method call is answered, but a put or a plain method call gets S_FALSE and
// leaves the seed "3 77". DisplayName also returns S_FALSE, yet it does change the result, to a
// null string.
INSTANTIATE_TEST_SUITE_P(
    Table, AmbientProperties,
    testing::Values(AmbientCase{"ShowHatching", DISPID_AMBIENT_SHOWHATCHING, DISPATCH_PROPERTYGET, S_OK, "11 0"},
                    AmbientCase{"ShowGrabHandles", DISPID_AMBIENT_SHOWGRABHANDLES, DISPATCH_PROPERTYGET, S_OK, "11 0"},
                    AmbientCase{"UserMode", DISPID_AMBIENT_USERMODE, DISPATCH_PROPERTYGET, S_OK, "11 -1"},
                    AmbientCase{"MessageReflect", DISPID_AMBIENT_MESSAGEREFLECT, DISPATCH_PROPERTYGET, S_OK, "11 0"},
                    AmbientCase{"UserModeAsMethod", DISPID_AMBIENT_USERMODE, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                S_OK, "11 -1"},
                    AmbientCase{"DisplayName", DISPID_AMBIENT_DISPLAYNAME, DISPATCH_PROPERTYGET, S_FALSE, "8 (null)"},
                    AmbientCase{"BackColor", DISPID_AMBIENT_BACKCOLOR, DISPATCH_PROPERTYGET, S_FALSE, "3 77"},
                    AmbientCase{"UserModePut", DISPID_AMBIENT_USERMODE, DISPATCH_PROPERTYPUT, S_FALSE, "3 77"},
                    AmbientCase{"UserModeCalled", DISPID_AMBIENT_USERMODE, DISPATCH_METHOD, S_FALSE, "3 77"}),
    CaseName());

// The font travels as a dispatch object that is also the font.
TEST_F(SiteObjects, TheAmbientFontIsATwelvePointFontNamedMsSansSerif) {
  OpenHost();
  VARIANT value;
  ASSERT_EQ(Ambient(DISPID_AMBIENT_FONT, &value), S_OK);
  ASSERT_EQ(value.vt, VT_DISPATCH);
  IFont* font = nullptr;
  ASSERT_EQ(value.pdispVal->QueryInterface(IID_IFont, reinterpret_cast<void**>(&font)), S_OK);
  BSTR name = nullptr;
  CY size = {};
  HFONT handle = nullptr;
  SHORT charset = 0;
  // Starts as TRUE so that the FALSE expected below must have been written by get_Bold.
  BOOL bold = TRUE;
  EXPECT_EQ(font->get_Name(&name), S_OK);
  EXPECT_STREQ(name, L"MS Sans Serif");
  EXPECT_EQ(font->get_Size(&size), S_OK);
  // CY is a fixed-point number scaled by 10000, so 12 points are 12 * 10000 = 120000.
  EXPECT_EQ(size.int64, 120000);
  EXPECT_EQ(font->get_Bold(&bold), S_OK);
  EXPECT_FALSE(bold);
  EXPECT_EQ(font->get_Charset(&charset), S_OK);
  EXPECT_EQ(charset, DEFAULT_CHARSET);
  ASSERT_EQ(font->get_hFont(&handle), S_OK);
  LOGFONTW face = {};
  ASSERT_NE(GetObjectW(handle, sizeof face, &face), 0);
  // The name the font reports and the face it draws with differ: get_Name says MS Sans Serif,
  // while the HFONT has the face that MapFontName gives for "System". The expected face is
  // computed because it depends on that mapping.
  MORVstring mapped = MapFontName(MORVstring("System", kEncodingASCII));
  std::string faceName;
  for (const wchar_t* c = face.lfFaceName; *c; ++c) faceName += static_cast<char>(*c);
  EXPECT_EQ(faceName, std::string(reinterpret_cast<const char*>(mapped.DataPtr()), mapped.ByteLength()));
  // The font doesn't count as equal even to itself, so a control can't use IsEqual to detect an
  // unchanged font.
  EXPECT_EQ(font->IsEqual(font), S_FALSE);
  EXPECT_EQ(font->Clone(nullptr), E_NOTIMPL);
  DISPPARAMS none = {};
  VARIANT got;
  VariantInit(&got);
  // Reads the name again through IDispatch, to show that both interfaces of the object agree.
  EXPECT_EQ(value.pdispVal->Invoke(DISPID_FONT_NAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &got, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(Describe(got), "8 MS Sans Serif");
  VariantClear(&got);
  SysFreeString(name);
  font->Release();
  // Releases the reference that came with the VARIANT; the one from QueryInterface was released
  // separately just before.
  VariantClear(&value);
}

// The host opens in design mode and the control is told UserMode 0. Switching design mode off
// afterwards changes the container's property, but the ambient still answers "11 0", where a host
// opened without design mode answers "11 -1".
TEST_F(SiteObjects, UserModeIsFixedWhenThePaneIsMade) {
  OpenHost(kTestControlClassText, true);
  EXPECT_NE(TakeLog().find("ambient UserMode 0x0 0\n"), std::string::npos);
  OLEContainerDesignModeSetter(host_, false);
  EXPECT_FALSE(OLEContainerDesignModeGetter(host_));
  VARIANT value;
  Ambient(DISPID_AMBIENT_USERMODE, &value);
  EXPECT_EQ(Describe(value), "11 0");
}

// One way of answering a control that asks to run without a window: handles says whether the
// host's class has a handler, answer is what that handler returns, and can is the HRESULT expected
// in the log.
struct WindowlessCase {
  const char* name;
  bool handles;
  bool answer;
  const char* can;
};

class WindowlessPermission : public SiteObjects, public testing::WithParamInterface<WindowlessCase> {};

TEST_P(WindowlessPermission, FollowsTheContainersHandler) {
  // Set before OpenHost because the control asks during opening; a later change would not reach
  // the logged answer.
  TheContainerScript().windowless = GetParam().answer;
  OpenHost(kTestControlClassText, false, GetParam().handles ? nullptr : OLEContainerPlainTestClass());
  EXPECT_NE(TakeLog().find(std::string("CanWindowlessActivate ") + GetParam().can), std::string::npos);
}

// 0x1 is S_FALSE and 0x0 is S_OK. Permission needs a handler that agrees: having no handler counts
// as a refusal.
INSTANTIATE_TEST_SUITE_P(Table, WindowlessPermission,
                         testing::Values(WindowlessCase{"NoHandler", false, false, "0x1"},
                                         WindowlessCase{"Refusing", true, false, "0x1"},
                                         WindowlessCase{"Allowing", true, true, "0x0"}),
                         CaseName());

}  // namespace
