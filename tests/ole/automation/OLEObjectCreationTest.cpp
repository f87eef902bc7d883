/*
 * Builds OLEObjects from a ProgID or a braced class id and checks which server each one ends up
 * with. The fixture registers a class factory with COM and writes a ProgID key naming the same
 * class, so both spellings lead to one Factory, which hands out the fixture's single TestServer
 * and counts the requests. Pointer comparison and that count together tell a new instance from a
 * running object. TearDown withdraws both registrations.
 */
#include "ole/automation/OLEObject.h"

#include "ole/OleTestSupport.h"
#include "ole/server/TestServer.h"

namespace {

const CLSID kTestClass = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x10}};
constexpr char kTestClassText[] = "{5F1C8A31-2D7E-4B6A-9E11-3A507C214410}";

// Hands out the test's server for every new instance, counting them.
class Factory final : public IClassFactory {
 public:
  explicit Factory(TestServer* made) : made_(made) {}
  int created = 0;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    return S_OK;
  }
  // The counts are constants because the factory is a member of the fixture: Release must not
  // delete it, and its lifetime ends with the test.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** object) override {
    ++created;
    return made_->QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  TestServer* made_;
};

// The test's class registered in-process for the test; its ProgID lives
// under a key of the test's own in HKEY_CLASSES_ROOT, deleted afterwards.
class OLEObjectCreation : public OleTest {
 protected:
  void SetUp() override {
    OleTest::SetUp();
    ASSERT_EQ(CoRegisterClassObject(kTestClass, &factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
    progId_ = "QVTest.Automation." + std::to_string(GetCurrentProcessId());
    std::wstring key(progId_.begin(), progId_.end());
    key += L"\\CLSID";
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr),
              ERROR_SUCCESS);
    // sizeof counts the terminating zero, so the - 1 leaves the 38 characters of the id. A REG_SZ
    // value is stored with its terminator, hence the + 1 below: 39 characters, 78 bytes.
    std::wstring text(kTestClassText, kTestClassText + sizeof kTestClassText - 1);
    RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   DWORD((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(created);
  }
  void TearDown() override {
    CoRevokeClassObject(cookie_);
    std::wstring key(progId_.begin(), progId_.end());
    // RegDeleteKeyW refuses a key that still has subkeys, so the CLSID subkey has to go first.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
  }
  // newInstance has three states: the default -1 takes the constructor without that argument, 0
  // and 1 pass false and true. The caller owns the object and unlocks it.
  RuntimeObject* Construct(const char* id, int newInstance = -1) {
    RuntimeObject* object = NewOLEObject();
    if (newInstance < 0)
      OLEObjectProgramIDConstructor(object, Name(id).Record());
    else
      OLEObjectNewInstanceConstructor(object, Name(id).Record(), newInstance != 0);
    return object;
  }

  TestServer made_;
  Factory factory_{&made_};
  DWORD cookie_ = 0;
  std::string progId_;
};

TEST_F(OLEObjectCreation, ByProgramIdAndByBracedClassId) {
  for (const std::string& id : {progId_, std::string(kTestClassText)}) {
    SCOPED_TRACE(id);
    RuntimeObject* object = Construct(id.c_str());
    EXPECT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
    EXPECT_EQ(OLEObjectGetHandle(object), &made_);
    RuntimeUnlockObject(object);
  }
  EXPECT_EQ(factory_.created, 2);
  EXPECT_EQ(made_.References(), 1u);
}

TEST_F(OLEObjectCreation, RunningObjectsAreFoundUnlessANewInstanceIsAsked) {
  // With false and nothing running, the constructor must not fall back to the factory: it raises
  // the lookup's HRESULT and created stays 0.
  RuntimeObject* none = Construct(kTestClassText, 0);
  EXPECT_EQ(OLEObjectGetHandle(none), nullptr);
  EXPECT_EQ(RaisedNumber(), static_cast<int32_t>(MK_E_UNAVAILABLE));
  RuntimeUnlockObject(none);
  EXPECT_EQ(factory_.created, 0);

  TestServer running;
  DWORD registration = 0;
  ASSERT_EQ(RegisterActiveObject(static_cast<IDispatch*>(&running), kTestClass, ACTIVEOBJECT_STRONG, &registration),
            S_OK);
  ClearLastRaisedException();
  RuntimeObject* found = Construct(progId_.c_str(), 0);
  RuntimeObject* fresh = Construct(progId_.c_str(), 1);
  EXPECT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
  EXPECT_EQ(OLEObjectGetHandle(found), &running);
  EXPECT_EQ(OLEObjectGetHandle(fresh), &made_);
  EXPECT_EQ(factory_.created, 1);

  // A running object that lost its server is replaced by a new instance.
  running.stale = true;
  RuntimeObject* replaced = Construct(progId_.c_str());
  EXPECT_EQ(LastRaisedException().count, 0u) << RaisedMessage();
  EXPECT_EQ(OLEObjectGetHandle(replaced), &made_);
  EXPECT_EQ(factory_.created, 2);
  for (RuntimeObject* object : {found, fresh, replaced}) RuntimeUnlockObject(object);
  // A strong registration holds a reference to running, which lives on the stack, so it is revoked
  // before the test returns.
  RevokeActiveObject(registration, nullptr);
}

}  // namespace
