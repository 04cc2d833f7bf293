#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/TargetFrameRate.h"
#include "engine/Device/DesktopDevice.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Http.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/FrameRenderer.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/WindowGeometry.h"

#include <SDL.h>
#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace Engine::Desktop {
namespace {

// The pace when the application asks for the platform's default rate.
constexpr int DefaultFrameRate = 60;
// The phone screen the window shows, in layout units: the window keeps its proportions. The
// layout follows the pixels the canvas scaler is given, so it must not feed back into them.
constexpr Vector2 PhoneShape = Scene::DefaultScreenSize;
// A sleep at least this long first gives back the memory that animations used.
constexpr double TrimAfterSeconds = 0.5;
constexpr int MmapThresholdBytes = 128 * 1024;
constexpr const char* NoDisplay = "No display found. Run the game under a virtual one: xvfb-run -a ./run";

// Where the letterboxed content sits in the window's pixels.
struct Viewport {
    SDL_Rect dst{0, 0, 1, 1};
    double scale = 1; // window pixels per logical unit
};

Viewport Fit(Vector2 logical, int outW, int outH) {
    Viewport v;
    v.scale = std::max(1e-3, std::min(outW / double(logical.x), outH / double(logical.y)));
    v.dst.w = std::max(1, static_cast<int>(std::floor(logical.x * v.scale)));
    v.dst.h = std::max(1, static_cast<int>(std::floor(logical.y * v.scale)));
    v.dst.x = (outW - v.dst.w) / 2;
    v.dst.y = (outH - v.dst.h) / 2;
    return v;
}

WindowRect WorkArea() {
    SDL_Rect usable{0, 0, DefaultWidth, DefaultHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, DefaultWidth, DefaultHeight};
    return {usable.x, usable.y, usable.w, usable.h};
}

// The size asked for, else the place of the last run when it is still on screen, else the
// largest window that fits.
WindowRect InitialPlace(Vector2 logical, const WindowOptions& options, int bordersWide, int bordersHigh) {
    const WindowRect work = WorkArea();
    if (options.width > 0 && options.height > 0) {
        WindowRect r{0, 0, options.width, options.height};
        r.x = work.x + (work.w - r.w) / 2, r.y = work.y + (work.h - r.h) / 2;
        return r;
    }
    if (const auto saved = LoadWindowRect(options.geometryFile); saved && MostlyVisible(*saved, work))
        return KeepProportions(logical, *saved);
    return FitToWorkArea(logical, work, bordersWide, bordersHigh);
}

std::optional<Input::Key> GameKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT:
        return Input::Key::Left;
    case SDLK_RIGHT:
        return Input::Key::Right;
    case SDLK_UP:
        return Input::Key::Up;
    case SDLK_DOWN:
        return Input::Key::Down;
    case SDLK_h:
        return Input::Key::H;
    case SDLK_F1:
        return Input::Key::F1;
    default:
        return std::nullopt;
    }
}

std::string Title(const WindowOptions& options) {
    if (!options.title.empty()) return options.title;
    return Settings::Current().String("product_name", "Quadrix");
}

class Window {
public:
    Window(Runtime& runtime, Scene& scene, const WindowOptions& options)
        : _runtime(runtime), _scene(scene), _options(options), _renderer(options.assetsDir) {
        _renderer.Frames().SetBackground(options.background);
    }
    ~Window() {
        if (_texture) SDL_DestroyTexture(_texture);
        if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
        if (_window) SDL_DestroyWindow(_window);
    }

    bool Open() {
        // Hidden first: the borders the window manager adds are known only once it exists.
        _window = SDL_CreateWindow(Title(_options).c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   DefaultWidth / 2, DefaultHeight / 2,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!_window) return Fail("window");
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0)
            top = left = bottom = right = 0;
        const WindowRect place = InitialPlace(PhoneShape, _options, left + right, top + bottom);
        SDL_SetWindowSize(_window, place.w, place.h);
        SDL_SetWindowPosition(_window, place.x, place.y);
        SDL_ShowWindow(_window);
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_sdlRenderer) return Fail("renderer");
        return Resize();
    }

    int Run() {
        for (std::uint64_t frame = 0; !_quit; ++frame) {
            const Uint64 start = SDL_GetPerformanceCounter();
            PollEvents();
            if (_quit) break;
            _runtime.Tick();
            Draw();
            if (_options.maxFrames && frame + 1 >= _options.maxFrames) break;
            // Under a manual clock no time passes while asleep, so only the system clock sleeps.
            if (const double due = _runtime.SecondsUntilDue(); due > 0 && !_runtime.IsManualClock()) {
                SleepUntilDue(due);
            } else {
                _trimmed = false;
                Pace(start);
            }
        }
        SavePlace();
        if (_options.onQuit) _options.onQuit();
        return 0;
    }

private:
    bool Fail(const char* what) {
        std::cerr << "Could not create the " << what << ": " << SDL_GetError() << "\n";
        return false;
    }

    bool Resize() {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(_sdlRenderer, &outW, &outH);
        _viewport = Fit(PhoneShape, std::max(outW, 1), std::max(outH, 1));
        if (_texture) SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     _viewport.dst.w, _viewport.dst.h);
        if (!_texture) return Fail("texture");
        _redraw = _present = true;
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
        // The phone's screen is the letterboxed part of the window, at the scale it is drawn (the
        // whole pixels of the viewport round that down): a canvas scaler sizes the layout from it,
        // so a full-screen window still shows the phone's proportions.
        if (auto device = std::dynamic_pointer_cast<DesktopDevice>(DeviceServices::Current().device))
            device->SetScreen({static_cast<float>(PhoneShape.x * _viewport.scale),
                               static_cast<float>(PhoneShape.y * _viewport.scale)},
                              dpi);
        return true;
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) OnKey(e.key.keysym.sym);
                break;
            // Touches arrive here too, as SDL turns them into mouse events.
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Tap(e.button.x, e.button.y);
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window.event);
                break;
            default:
                break;
            }
        }
    }

    void OnKey(SDL_Keycode key) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
            Input::PressBack();
        else if (key == SDLK_F11)
            ToggleFullScreen();
        else if (const auto game = GameKey(key))
            Input::PressKey(*game);
    }

    void ToggleFullScreen() {
        const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (!full) _windowed = CurrentPlace();
        SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    bool FullScreen() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

    WindowRect CurrentPlace() const {
        WindowRect r;
        SDL_GetWindowPosition(_window, &r.x, &r.y);
        SDL_GetWindowSize(_window, &r.w, &r.h);
        return r;
    }

    // The player's resize keeps the phone's proportions: the other side follows.
    void KeepPortrait() {
        if (FullScreen() || (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) return;
        const WindowRect now = CurrentPlace(), kept = KeepProportions(PhoneShape, now);
        if (std::abs(kept.w - now.w) > 1 || std::abs(kept.h - now.h) > 1)
            SDL_SetWindowSize(_window, kept.w, kept.h);
    }

    // A full-screen or maximised window keeps the windowed place it came from.
    void SavePlace() {
        if (_options.geometryFile.empty()) return;
        const bool windowed = !FullScreen() && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED);
        if (windowed) _windowed = CurrentPlace();
        if (_windowed) SaveWindowRect(_options.geometryFile, *_windowed);
    }

    void OnWindowEvent(Uint8 event) {
        switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_RESIZED:
            KeepPortrait();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!Resize()) _quit = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _present = true;
            break;
        default:
            break;
        }
    }

    void SetPaused(bool paused) {
        if (paused == _paused) return;
        _paused = paused;
        _scene.BroadcastApplicationPause(paused);
    }

    void Tap(int windowX, int windowY) {
        // Mouse positions are in window units, which differ from pixels on high-density screens.
        int winW = 1, winH = 1, outW = 1, outH = 1;
        SDL_GetWindowSize(_window, &winW, &winH);
        SDL_GetRendererOutputSize(_sdlRenderer, &outW, &outH);
        const double px = windowX * double(outW) / std::max(winW, 1);
        const double py = windowY * double(outH) / std::max(winH, 1);
        const Vector2 point{static_cast<float>((px - _viewport.dst.x) / _viewport.scale),
                            static_cast<float>((py - _viewport.dst.y) / _viewport.scale)};
        const Vector2 size = _scene.ScreenSize();
        if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y) return; // on the letterbox
        Input::Tap(point);
    }

    void Draw() {
        if (_redraw || !_renderer.IsCurrent(_viewport.dst.w, _viewport.dst.h)) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) == 0) {
                cairo_surface_t* surface = cairo_image_surface_create_for_data(
                    static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, _viewport.dst.w,
                    _viewport.dst.h, pitch);
                if (!_renderer.Render(_scene, surface, _redraw).empty()) _present = true;
                cairo_surface_destroy(surface);
                SDL_UnlockTexture(_texture);
                _redraw = false;
            }
        }
        if (!_present) return;
        SDL_SetRenderDrawColor(_sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(_sdlRenderer);
        SDL_RenderCopy(_sdlRenderer, _texture, nullptr, &_viewport.dst);
        SDL_RenderPresent(_sdlRenderer);
        _present = false;
        if (!_presentedOnce && _options.onFirstFrame) _options.onFirstFrame();
        _presentedOnce = true;
    }

    // Nothing changes before the next due time: sleep until then, or until an event or a
    // transfer's news arrives, with no frames in between.
    void SleepUntilDue(double seconds) {
        if (seconds >= TrimAfterSeconds && !_trimmed) ReleaseMemory();
        constexpr double LongestWaitMs = 1e9;
        const int ms =
            std::isinf(seconds) ? -1 : static_cast<int>(std::min(std::ceil(seconds * 1000), LongestWaitMs));
        if (Http::PendingCount() == 0) {
            SDL_WaitEventTimeout(nullptr, ms);
        } else {
            // curl waits on its sockets in a helper thread, which wakes this one with an event;
            // the main thread touches no transfer until the helper is done.
            std::thread waiter([this, seconds] {
                Http::WaitForActivity(seconds);
                SDL_Event wake{};
                wake.type = _wakeEvent;
                SDL_PushEvent(&wake);
            });
            SDL_WaitEventTimeout(nullptr, ms);
            Http::InterruptWait();
            waiter.join();
            SDL_FlushEvent(_wakeEvent);
        }
        _runtime.ResumeAfterIdle();
    }

    // A still picture needs none of the bitmaps and layouts an animation cached, and the
    // allocator keeps freed pages unless told.
    void ReleaseMemory() {
        _renderer.Frames().Trim();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        _trimmed = true;
    }

    static void Pace(Uint64 start) {
        const int rate = TargetFrameRate();
        const double frameSeconds = 1.0 / (rate > 0 ? rate : DefaultFrameRate);
        const double elapsed =
            double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        if (elapsed < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000));
    }

    Runtime& _runtime;
    Scene& _scene;
    const WindowOptions& _options;
    SceneRenderer _renderer;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    SDL_Texture* _texture = nullptr;
    Viewport _viewport;
    const Uint32 _wakeEvent = SDL_RegisterEvents(1);
    std::optional<WindowRect> _windowed;
    bool _quit = false, _paused = false, _redraw = true, _present = true, _presentedOnce = false;
    bool _trimmed = false;
};

// Sets an environment variable that is not set for the lifetime of this object only.
class ScopedDefaultEnv {
public:
    ScopedDefaultEnv(const char* name, const char* value) : _name(name), _set(!std::getenv(name)) {
        if (_set) setenv(name, value, 0);
    }
    ~ScopedDefaultEnv() {
        if (_set) unsetenv(_name);
    }
    ScopedDefaultEnv(const ScopedDefaultEnv&) = delete;
    ScopedDefaultEnv& operator=(const ScopedDefaultEnv&) = delete;

private:
    const char* _name;
    bool _set;
};

// SDL starts services the game has no use for, which cost the first frame dearly: it connects to
// the session bus (screen saver, input methods), and without a bus address libdbus forks to launch
// a bus of its own; and its X input method parses the locale's whole compose table, though the
// game reads no typed text. Both point at nothing while SDL starts and opens the window.
struct QuietVideoStart {
    ScopedDefaultEnv noBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    ScopedDefaultEnv noCompose{"XCOMPOSEFILE", "/dev/null"};
};

} // namespace

int RunWindow(Runtime& runtime, Scene& scene, const WindowOptions& options) {
    if (const std::string missing = MissingFontError(); !missing.empty()) {
        std::cerr << missing << "\n";
        return 1;
    }
    // Unless told otherwise SDL falls back to an invisible "offscreen" driver; a window
    // nobody can see is a mistake, not a run.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        const bool x11 = std::getenv("DISPLAY"), wayland = std::getenv("WAYLAND_DISPLAY");
        if (!x11 && !wayland) {
            std::cerr << NoDisplay << "\n";
            return 1;
        }
        // Probing Wayland under X prints errors for nothing.
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#ifdef __GLIBC__
    // Frame-sized buffers (group layers, the window's pixels) come and go; a fixed threshold
    // keeps them in their own mappings, returned on free, instead of growing the heap after the
    // first one is freed.
    mallopt(M_MMAP_THRESHOLD, MmapThresholdBytes);
#endif
    // Without this SDL may load the GL stack for its window surface: slower start, slower frames.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto quietStart = std::make_unique<QuietVideoStart>();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << NoDisplay << " (" << SDL_GetError() << ")\n";
        return 1;
    }
    // Taps and keys are all the game reads; text input would set up an input context per window.
    SDL_StopTextInput();
    InstallTextMeasurer();
    int code = 1;
    {
        Window window(runtime, scene, options);
        const bool open = window.Open();
        quietStart.reset();
        if (open) code = window.Run();
    }
    SDL_Quit();
    return code;
}

bool ShowErrorMessage(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace Engine::Desktop
