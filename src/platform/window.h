#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace kestrow {

class Input;
struct DrawList;
struct Texture;

/// The program's window on its display. Sizes are pixels.
class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual Size size() const = 0;
    virtual void resize(Size size) = 0;
    [[nodiscard]] virtual Point position() const = 0;
    virtual void move(Point position) = 0;
    [[nodiscard]] virtual Size displaySize() const = 0;
    /// The display's horizontal dots per inch; 96 where it can't be told.
    [[nodiscard]] virtual double dpi() const = 0;

    /// Hands what has happened since the last call to `input`. False once the window was closed or
    /// the program was asked to end.
    [[nodiscard]] virtual bool pollEvents(Input& input) = 0;

    // For the canvas.
    virtual void render(const DrawList& list) = 0;
    [[nodiscard]] virtual Bitmap readPixels(const std::shared_ptr<Texture>& target) = 0;
    /// Stretches the screen layer over the window.
    virtual void show(const std::shared_ptr<Texture>& screen) = 0;
    /// The window no longer holds what was last shown.
    [[nodiscard]] virtual bool needsRepaint() const = 0;
};

/// A resizable window that appears with its first frame. Throws when there are no usable graphics.
[[nodiscard]] std::unique_ptr<Window> makeSystemWindow(const std::string& title, Size size);

/// When the system window's display goes away, `lastWords` runs and the program then ends at once
/// with a failure status, for a window whose display is gone can't be closed. Nothing in
/// `lastWords` may reach for the window.
void whenDisplayIsLost(std::function<void()> lastWords);

}  // namespace kestrow
