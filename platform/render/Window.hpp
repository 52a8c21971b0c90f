#pragma once

#include "object/Math.hpp"
#include "render/Keys.hpp"
#include "render/Painter.hpp"
#include "render/Picture.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace bg {

enum class PointerPhase { Down, Move, Up };

/// One thing the player did to the window. Pointer positions are screen positions (logical pixels from the
/// bottom-left); the mouse is finger 0.
struct WindowEvent {
    /// Paused: the window was minimised, or the system sent the application to the background.
    enum class Kind { Key, Pointer, FocusLost, Text, Paused };
    Kind kind = Kind::Key;
    KeyCode key = UnknownKey;
    bool down = false;
    int finger = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
    /// What was typed (UTF-8), for a Text event.
    std::string text;

    static WindowEvent Key(KeyCode key, bool down);
    static WindowEvent Pointer(int finger, PointerPhase phase, Vector2 position);
    static WindowEvent FocusLost();
    static WindowEvent Paused();
    static WindowEvent Text(std::string typed);
};

/// The game window: SDL video, a window showing the fixed logical resolution scaled to its size, and its
/// painter. At most one is open; worlds draw into it while it is. Headless runs never open one, so SDL video
/// is never started there.
class Window {
public:
    static constexpr int MouseFinger = 0;

    /// Opens the window; null, with the reason in `error`, when there is no display to open it on.
    static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
    static Window* Current();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Painter& GetPainter() { return *painter_; }
    /// The window's events since the last call. A close request is not among them: see CloseRequested.
    const std::vector<WindowEvent>& PollEvents();
    void Present();
    bool CloseRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }
    /// Runs `draw` into a picture of the logical size, off the window's screen.
    std::optional<Picture> Capture(const std::function<void(Painter&)>& draw);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::vector<WindowEvent> events_;
    bool closeRequested_ = false;
};

} // namespace bg
