#include "app/AppState.h"

#include "core/loader/ImageLoaderWindows.h"

namespace {

RuntimeObject* gApplication = nullptr;
bool gQuit = false;
bool gInsideRun = false;
bool gMdiActive = false;
MORVstring gPathOverride;

}  // namespace

RuntimeObject* ApplicationObject() { return gApplication; }
void SetApplicationObject(RuntimeObject* app) { gApplication = app; }

bool QuitRequested() { return gQuit; }
void SetQuitRequested(bool quit) { gQuit = quit; }
bool InsideRuntimeRun() { return gInsideRun; }
void SetInsideRuntimeRun(bool inside) { gInsideRun = inside; }

bool MdiRequested() {
  ImageLoaderWindows* loader = TheLoader();
  return loader && loader->MdiMode();
}

MORVstring MdiCaption() {
  ImageLoaderWindows* loader = TheLoader();
  return loader ? loader->MdiTitleString() : MORVstring();
}

bool MdiActive() { return gMdiActive; }
void SetMdiActive(bool active) { gMdiActive = active; }

MORVstring TakeApplicationPathOverride() {
  MORVstring path = gPathOverride;
  gPathOverride = MORVstring();
  return path;
}

void SetApplicationPathOverride(const MORVstring& path) { gPathOverride = path; }
