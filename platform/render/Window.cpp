/*
 * Runs the single SDL window: it opens it, turns SDL's event queue into WindowEvents and draws
 * through a Painter over the window's renderer. Open starts SDL video, then makes the window, the
 * renderer and the painter, and registers the result in `current`. PollEvents refills one list per
 * call, with positions turned from SDL's top-left origin to a bottom-left one. Capture borrows the
 * same renderer and painter to draw into a texture, then points the renderer back at the window.
 */
#include "render/Window.hpp"

#include "object/Log.hpp"
#include "render/Screen.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace bg {

namespace {
Window* current = nullptr;

// SDL's y runs down from the top: a point a quarter of Height below the top comes out at three
// quarters of Height.
Vector2 FromSdl(float x, float y) {
    return {x, static_cast<float>(Screen::Height) - y};
}

/// Our finger ids for touch-screen fingers: the mouse is 0, fingers count from 1.
int FingerId(SDL_FingerID finger) {
    constexpr SDL_FingerID Range = 1 << 20;
    // The id is signed and the remainder of a negative number is negative, so Range is added
    // before the second remainder. Id 5 gives 6; id -1 gives -1, then 1048575, and ends as
    // 1048576. The result is at least 1 and so can't collide with the mouse.
    return 1 + static_cast<int>(((finger % Range) + Range) % Range);
}

/// Without a graphics device OpenGL runs on a software rasteriser (a virtual display, a server), which takes a
/// tenth of a second and more to start and then draws our flat shapes no better than SDL's own software renderer.
bool HasGraphicsDevice() {
#if defined(__linux__)
    // With an error code to fill, exists() returns false for a path it can't examine instead of
    // throwing.
    std::error_code unreadable;
    return std::filesystem::exists("/dev/dri", unreadable) || std::filesystem::exists("/dev/nvidia0", unreadable);
#else
    return true;
#endif
}
} // namespace

// Each of these makers sets only the fields its kind uses; the rest keep their defaults, so check
// `kind` before reading them.
WindowEvent WindowEvent::Key(KeyCode key, bool down) {
    WindowEvent event;
    event.kind = Kind::Key;
    event.key = key;
    event.down = down;
    return event;
}

WindowEvent WindowEvent::Pointer(int finger, PointerPhase phase, Vector2 position) {
    WindowEvent event;
    event.kind = Kind::Pointer;
    event.finger = finger;
    event.phase = phase;
    event.position = position;
    return event;
}

WindowEvent WindowEvent::Text(std::string typed) {
    WindowEvent event;
    event.kind = Kind::Text;
    event.text = std::move(typed);
    return event;
}

WindowEvent WindowEvent::FocusLost() {
    WindowEvent event;
    event.kind = Kind::FocusLost;
    return event;
}

WindowEvent WindowEvent::Paused() {
    WindowEvent event;
    event.kind = Kind::Paused;
    return event;
}

// Refuses a second window while one is registered. `error` is written only on failure.
std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
    if (current) {
        error = "a window is open already";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back on drivers that show nothing; only someone who asks for one gets it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // `asked` is null when the variable is unset, so it is tested before the comparison with a
    // std::string, which needs a real string.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const bool accelerated = HasGraphicsDevice();
    // Nor does the window's own surface go through OpenGL then; SDL's variable of this name still decides.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The constructor is private, so make_unique can't be used here.
    std::unique_ptr<Window> window(new Window);
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width,
                                       Screen::Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (accelerated) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Reached both without a graphics device and when the accelerated renderer could not be made.
    // This one is created without the vsync flag.
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) {
        error = SDL_GetError();
        SDL_DestroyWindow(window->window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Drawing can use Screen coordinates at any window size. SDL also maps mouse and finger events
    // to this logical size, which PollEvents relies on.
    SDL_RenderSetLogicalSize(window->renderer_, Screen::Width, Screen::Height);
    window->painter_ = std::unique_ptr<Painter>(new Painter(window->renderer_));
    // Registered last, so Current() never hands out a window that still lacks its renderer or
    // painter.
    current = window.get();
    return window;
}

Window* Window::Current() {
    return current;
}

Window::~Window() {
    // The painter was built on the renderer, so it goes first, then the renderer, its window and
    // SDL video, the reverse of how Open made them.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (current == this) current = nullptr;
}

// The returned list is the window's own and is cleared by the next call, so use or copy the events
// before polling again.
const std::vector<WindowEvent>& Window::PollEvents() {
    events_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // The flag stays set for the window's lifetime; nothing here resets it.
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.push_back(WindowEvent::FocusLost());
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) events_.push_back(WindowEvent::Paused());
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            events_.push_back(WindowEvent::Paused());
            break;
        case SDL_TEXTINPUT:
            events_.push_back(WindowEvent::Text(event.text.text));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; dropping the repeats leaves one down and one up
            // per press.
            if (event.key.repeat) break;
            // The SDL key code is cast as it is, so KeyCode values have to equal SDL's.
            events_.push_back(WindowEvent::Key(static_cast<KeyCode>(event.key.keysym.sym), event.type == SDL_KEYDOWN));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; the mouse copies SDL makes of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            events_.push_back(WindowEvent::Pointer(
                MouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                FromSdl(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEMOTION:
            // Moves are reported whether or not a button is held, but not those SDL derives from a
            // touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            events_.push_back(
                WindowEvent::Pointer(MouseFinger, PointerPhase::Move,
                                     FromSdl(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The opposite case: SDL can also present the mouse as a finger, which would repeat
            // the mouse events above.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // The renderer has already mapped finger positions onto the logical screen, as fractions of it.
            events_.push_back(
                WindowEvent::Pointer(FingerId(event.tfinger.fingerId), phase,
                                     FromSdl(event.tfinger.x * Screen::Width, event.tfinger.y * Screen::Height)));
            break;
        }
        default:
            break;
        }
    }
    return events_;
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
}

// Returns nothing, after logging the reason, when the renderer can't draw into a texture.
std::optional<Picture> Window::Capture(const std::function<void(Painter&)>& draw) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Screen::Width, Screen::Height);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        Log::Error("screenshot: the window cannot draw off screen: ", SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        return std::nullopt;
    }
    // The painter still uses the same renderer, whose output now lands in the texture.
    draw(*painter_);
    // The pixels are read while the texture is still the target; after the switch back they would
    // come from the window.
    std::optional<Picture> picture = painter_->ReadPixels();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    return picture;
}

} // namespace bg
