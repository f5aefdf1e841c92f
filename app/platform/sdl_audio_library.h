#pragma once
// SDL's audio entry points, loaded when sound is first wanted instead of at start.
// Linked in, SDL and the fifty libraries behind it (the sound servers' clients, codecs,
// display back-ends it never uses here) would be mapped into every run: a sixth of the
// game's memory and part of its start, spent even when no sound is ever played.
#include <SDL.h>

namespace platform::sdl {

struct AudioLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_TLSCleanup) TLSCleanup;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
};

// The library, loaded on the first call (from any thread) and kept for the rest of the
// run; nullptr when it or any entry point is missing, and the game is then silent.
const AudioLibrary* audioLibrary();

} // namespace platform::sdl
