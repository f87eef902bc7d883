#pragma once
#include "ole/OleTestSupport.h"
#include "ole/server/TestServer.h"

// An OLEObject attached to a test server of the test's own.
class AutomationTest : public OleTest {
 protected:
  void SetUp() override {
    OleTest::SetUp();
    object_ = NewOLEObject();
    OLEObjectIDispatchConstructor(object_, &server_);
  }
  void TearDown() override { RuntimeUnlockObject(object_); }

  // The arguments the server saw in its last call, in slot order: "3 5|8 a".
  std::string LastArguments() const {
    std::string text;
    for (const VARIANT& arg : server_.calls.back().args) text += (text.empty() ? "" : "|") + Describe(arg);
    return text;
  }
  const TestServer::Call& LastCall() const { return server_.calls.back(); }
  // Sets the server's answer to calls that want a result.
  void Reply(VARTYPE type, LONGLONG bits) {
    VariantClear(&server_.reply);
    server_.reply.vt = type;
    server_.reply.llVal = bits;
  }

  TestServer server_;
  RuntimeObject* object_ = nullptr;
};
