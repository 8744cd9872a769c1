// Preloaded into the game by bench_startup: notes the monotonic time of each step of the way to the
// first presented frame (libraries linked, video started, window made, GL context made, first frame
// presented) as "name nanoseconds" lines in the file that ZUVO_STARTUP_PROBE names. Each SDL entry
// point it watches is passed on unchanged to the real one.

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Note(const char* step)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("ZUVO_STARTUP_PROBE");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %lld\n", step, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(file);
    }
}

template <class Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void NoteLinked()
{
    Note("linked");
}

} // namespace

extern "C" {

int SDL_InitSubSystem(Uint32 flags)
{
    static const auto real = Real<int (*)(Uint32)>("SDL_InitSubSystem");
    const int result = real(flags);
    if (flags & SDL_INIT_VIDEO)
        Note("video");
    return result;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
{
    static const auto real = Real<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
    Note("window_begin");
    SDL_Window* window = real(title, x, y, w, h, flags);
    Note("window");
    return window;
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window)
{
    static const auto real = Real<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
    Note("context_begin");
    SDL_GLContext context = real(window);
    Note("context");
    return context;
}

void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    static bool first = true;
    if (first)
        Note("first_swap_begin");
    real(window);
    if (first)
        Note("first_frame");
    first = false;
}

} // extern "C"
