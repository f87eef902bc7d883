#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../FakeEngine.h"
#include "core/loader/ShutdownHook.h"
#include "database/datacontrol/DataControl.h"
#include "database/datacontrol/DataControlFields.h"
#include "database/datacontrol/DataControlPane.h"
#include "support/BindingClasses.h"
#include "support/ViewClasses.h"

// A TestDataControl over the fake engine's table "t", its events logged as
// "<Event> <argument>" and answered from `answers`, with bound test fields;
// its pane is made without a window.
struct DataControlFixture : testing::Test {
  DataControlFixture() {
    classes = &TheDataControlClasses(TheViewClasses().rectControl);
    database = fake.Open();
    dataControl = RuntimeNewObject(classes->testDataControl);
    ControlFieldsOf(dataControl)->visible = ControlFieldsOf(dataControl)->enabled = 1;
    DataControlHook() = [this](RuntimeObject*, const char* event, int32_t argument) {
      events.push_back(std::string(event) + " " + std::to_string(argument));
      return answers[event];
    };
  }
  ~DataControlFixture() override {
    DataControlHook() = nullptr;
    ClosePane();
    for (RuntimeObject* field : fields) RuntimeUnlockObject(field);
    RuntimeUnlockObject(dataControl);
    RuntimeUnlockObject(&database->header);
    RunShutdownHooks();
  }
  // TableName "t", SQLQuery "select * from t" and the database are set, then
  // the pane is made over a select answering the rows.
  DataControlPane* Open(std::vector<std::string> columns, std::vector<FakeRow> rows) {
    fake.Script(std::move(columns), std::move(rows));
    return OpenQuery("t", "select * from t");
  }
  DataControlPane* OpenQuery(const char* table, const char* query) {
    DataControlTableNameSetter(dataControl, 0, Str(table).Record());
    DataControlQuerySetter(dataControl, 0, Str(query).Record());
    DataControlDBSetter(dataControl, 0, &database->header);
    DataControlCreatePane(dataControl);
    return DataControlPaneOf(dataControl);
  }
  // Another database in place of the fake engine's; the fixture takes its reference.
  void UseDatabase(Database* other) {
    RuntimeUnlockObject(&database->header);
    database = other;
  }
  void ClosePane() {
    ControlFields* control = ControlFieldsOf(dataControl);
    SubPane* pane = control->pane;
    control->pane = nullptr;
    if (pane) pane->Release();
  }
  RuntimeObject* Bind(const char* name, const char* dataField, BoundKind kind) {
    fields.push_back(NewBoundField(name, dataField, dataControl, kind));
    return fields.back();
  }
  std::string Events() const {
    std::string text;
    for (const std::string& line : events) text += line + "\n";
    return text;
  }
  std::string FakeLog() const {
    std::string text;
    for (const std::string& line : fake.log)
      if (line != "release") text += line + "\n";
    return text;
  }

  FakeEngine fake;
  TestBoundKinds kinds;
  const DataControlClasses* classes;
  Database* database;
  RuntimeObject* dataControl;
  std::vector<RuntimeObject*> fields;
  std::vector<std::string> events;
  std::map<std::string, bool> answers;
};
