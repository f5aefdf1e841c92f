/*
 * Opens the SDL runtime library at first use and fills one static table of its entry points. The
 * table is handed out only when every entry point resolves; otherwise the library is closed again
 * and the result is nullptr. audioLibrary keeps that result in a local static, so loading happens
 * once per run and every later call returns the same pointer, nullptr included.
 */
#include "app/platform/sdl_audio_library.h"

#include <dlfcn.h>

namespace platform::sdl {
namespace {

// The runtime library's name: its major version, as the -dev package's link names it.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool resolve(void* library, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

const AudioLibrary* load()
{
    // Local: nothing else in the program may bind to SDL's symbols by accident.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    // Static, so the returned pointer stays valid for the run; a table left half filled by a
    // failed resolve is never returned.
    static AudioLibrary functions{};
    AudioLibrary& f = functions;
    const bool complete = resolve(library, "SDL_SetHint", f.SetHint)
        && resolve(library, "SDL_InitSubSystem", f.InitSubSystem)
        && resolve(library, "SDL_QuitSubSystem", f.QuitSubSystem)
        && resolve(library, "SDL_WasInit", f.WasInit)
        && resolve(library, "SDL_Quit", f.Quit)
        && resolve(library, "SDL_TLSCleanup", f.TLSCleanup)
        && resolve(library, "SDL_OpenAudioDevice", f.OpenAudioDevice)
        && resolve(library, "SDL_PauseAudioDevice", f.PauseAudioDevice)
        && resolve(library, "SDL_CloseAudioDevice", f.CloseAudioDevice)
        && resolve(library, "SDL_QueueAudio", f.QueueAudio)
        && resolve(library, "SDL_ClearQueuedAudio", f.ClearQueuedAudio)
        && resolve(library, "SDL_GetQueuedAudioSize", f.GetQueuedAudioSize)
        && resolve(library, "SDL_RWFromConstMem", f.RWFromConstMem)
        && resolve(library, "SDL_LoadWAV_RW", f.LoadWAV_RW)
        && resolve(library, "SDL_FreeWAV", f.FreeWAV)
        && resolve(library, "SDL_BuildAudioCVT", f.BuildAudioCVT)
        && resolve(library, "SDL_ConvertAudio", f.ConvertAudio);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return &functions;
}

} // namespace

const AudioLibrary* audioLibrary()
{
    // A local static is initialized once even when threads call at the same time, so load runs at
    // most once.
    static const AudioLibrary* const loaded = load();
    return loaded;
}

} // namespace platform::sdl
