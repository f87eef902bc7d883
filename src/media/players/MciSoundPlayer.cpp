/*
 * Plays a sound file by sending text commands to MCI, with one current device shared by all
 * players. Play closes the sound that is open, opens the file under a fresh number used as its
 * alias, and starts it with a hidden window for the end notice. That window carries the player's
 * pointer, so the notice reaches Ended, which restarts or closes the sound. A player whose number
 * is not the current one counts as silent.
 */
#include "media/players/MciSoundPlayer.h"

#include <mmsystem.h>

#include <new>
#include <string>

#include "app/windows/WindowClasses.h"
#include "core/exceptions/Assert.h"
#include "media/players/MciSender.h"
#include "strings/encodings/WideText.h"

namespace {

constexpr char kWindowClass[] = "QVMCISoundWnd";

int32_t gNextDevice = 0;
int32_t gCurrentDevice = -1;
bool gSoundOpen = false;
bool gClassRegistered = false;

// The verb brings its own trailing space: "play ", 3 and " notify" give "play 3 notify".
std::wstring Command(const wchar_t* verb, int32_t device, const wchar_t* rest = L"") {
  return verb + std::to_wstring(device) + rest;
}

uint32_t Send(const std::wstring& command, HWND callback = nullptr) {
  return TheMciSender().Send(command.c_str(), callback);
}

LRESULT CALLBACK MciSoundWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Notices of an aborted or superseded play carry other codes and go to the default procedure.
  if (message == MM_MCINOTIFY && wParam == MCI_NOTIFY_SUCCESSFUL) {
    auto* player = reinterpret_cast<MciSoundPlayer*>(GetWindowLongPtrA(window, 0));
    if (QV_CHECK_TEXT(player, "player")) player->Ended(window);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeNotifyWindow(MciSoundPlayer* player) {
  if (!gClassRegistered) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_VREDRAW | CS_HREDRAW;
    windowClass.lpfnWndProc = MciSoundWindowProc;
    // Room for the player's pointer, kept at offset 0.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = WindowInstance();
    windowClass.lpszClassName = kWindowClass;
    gClassRegistered = RegisterClassA(&windowClass) != 0;
  }
  HWND window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, WindowInstance(), nullptr);
  if (window) SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(player));
  return window;
}

// Players are not told: their old device_ no longer matches gCurrentDevice, so IsPlaying gives
// false.
void CloseAllSounds() {
  if (!gSoundOpen) return;
  TheMciSender().SendAnsi("close all");
  gSoundOpen = false;
  gCurrentDevice = -1;
}

// A quote would end the quoted path and let the rest of it add words to the
// command.
bool QuotesSafely(const std::wstring& path) { return path.find(L'"') == std::wstring::npos; }

}  // namespace

MciSoundPlayer::~MciSoundPlayer() { ForgetWindow(); }

void MciSoundPlayer::ForgetWindow() {
  if (!notifyWindow_) return;
  // The pointer is cleared first, so a message handled during destruction cannot reach this
  // player.
  SetWindowLongPtrA(notifyWindow_, 0, 0);
  DestroyWindow(notifyWindow_);
  notifyWindow_ = nullptr;
}

SoundPlayerImp* MciSoundPlayer::Clone() { return NewMciSoundPlayer(path_); }

bool MciSoundPlayer::IsPlaying() { return device_ != -1 && gSoundOpen && device_ == gCurrentDevice; }

void MciSoundPlayer::Play(bool loop) {
  std::wstring path = WideOf(path_);
  // Tested before anything is closed, so a refused path leaves the current sound playing.
  if (!QuotesSafely(path)) return;
  CloseAllSounds();
  int32_t device = gNextDevice;
  if (Send(L"open \"" + path + L"\" alias " + std::to_wstring(device)) != 0) return;
  ForgetWindow();
  notifyWindow_ = MakeNotifyWindow(this);
  if (Send(Command(L"play ", device, L" notify"), notifyWindow_) != 0) {
    // gSoundOpen is not set yet, so a later CloseAllSounds would skip this device; it is closed
    // here.
    Send(Command(L"close ", device));
    ForgetWindow();
    return;
  }
  device_ = gCurrentDevice = device;
  gNextDevice = device + 1;
  looping_ = loop;
  gSoundOpen = true;
  // Settings made before the device was opened are held by the base class and are sent to it now.
  SetPan(Pan());
  SetVolume(Volume());
}

void MciSoundPlayer::Stop() {
  // A player that another one has replaced sends nothing, as its device is closed already.
  if (device_ < 0 || device_ != gCurrentDevice) return;
  Send(Command(L"stop ", device_));
  Send(Command(L"close ", device_));
  device_ = gCurrentDevice = -1;
  gSoundOpen = false;
}

void MciSoundPlayer::SetPan(int32_t pan) {
  SoundPlayerImp::SetPan(pan);
  // Only the side away from the pan is turned down: -40 keeps left at 1000 and sets right to (-40
  // + 100) * 10 = 600.
  int32_t left = 1000, right = 1000;
  if (pan < 0)
    right = (pan + 100) * 10;
  else
    left = (100 - pan) * 10;
  Send(Command(L"setaudio ", device_, (L" left volume to " + std::to_wstring(left)).c_str()));
  Send(Command(L"setaudio ", device_, (L" right volume to " + std::to_wstring(right)).c_str()));
}

void MciSoundPlayer::SetVolume(int32_t volume) {
  SoundPlayerImp::SetVolume(volume);
  Send(Command(L"setaudio ", device_, (L" volume to " + std::to_wstring(volume * 10)).c_str()));
}

void MciSoundPlayer::Ended(HWND window) {
  if (device_ != -1 && looping_) {
    // A play continues from the current position, here the end, so the rewind comes first; the new
    // play must ask for its own notice.
    Send(Command(L"seek ", device_, L" to start"));
    Send(Command(L"play ", device_, L" notify"), window);
    return;
  }
  if (device_ == gCurrentDevice) {
    gSoundOpen = false;
    Send(Command(L"close ", device_));
  }
  device_ = -1;
}

SoundPlayerImp* NewMciSoundPlayer(const MORVstring& path) { return new (std::nothrow) MciSoundPlayer(path); }
