#pragma once
#include <windows.h>

// A speech voice of the test's own, in place of the system's (whose Speak
// does nothing under Wine): registered in this process as the class of the
// system's voice, it hands each Speak's text and flags to the recorder.
using SpeakRecorder = void (*)(const wchar_t* text, DWORD flags);

// The class object stays registered until the process ends; false when COM
// refused it.
bool RegisterRecordingVoice(SpeakRecorder recorder);
// Voices the class object made so far.
int RecordingVoicesMade();
