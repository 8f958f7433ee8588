#pragma once

// A machine for tests: a scripted clock, a window that needs no display, a temporary save area, and
// a record of everything that the program says and plays.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/memory_text_fields.h"

namespace kestrow::test {

struct Machine {
    Device device{.language = "en", .region = "US"};
    /// On a desktop, start-up limits the window to 540 x 960; `TestWindow::resize` sets any size.
    Size display{540, 960};
    double dpi = 96;
};

[[nodiscard]] Machine machineWith(OperatingSystem system);

class TestClock final : public Clock {
public:
    /// 2026-03-04 12:00:00 UTC.
    static constexpr std::int64_t defaultStart = 1772625600;

    std::int64_t microseconds() override { return now += perReading; }
    std::int64_t utcSeconds() override { return start + now / 1'000'000; }

    std::int64_t start = defaultStart;
    std::int64_t now = 0;
    /// Microseconds that pass with every reading, for code that watches the clock while it works.
    std::int64_t perReading = 0;
};

/// The scripted time of the program that ran its latest frame, in milliseconds since 1970, for a
/// server on another thread that keeps time with it.
inline std::atomic<std::int64_t> scriptedMilliseconds{TestClock::defaultStart * 1000};

/// Rasterising is slow without a graphics card, so nothing is rendered unless `rasterising` is set.
class TestWindow final : public Window {
public:
    explicit TestWindow(const Machine& machine) : size_(machine.display), machine_(machine) {}

    [[nodiscard]] Size size() const override { return size_; }
    void resize(Size size) override { size_ = size; }
    [[nodiscard]] Point position() const override { return position_; }
    void move(Point position) override { position_ = position; }
    [[nodiscard]] Size displaySize() const override { return machine_.display; }
    [[nodiscard]] double dpi() const override { return machine_.dpi; }
    bool pollEvents(Input&) override { return !closed; }
    void render(const DrawList& list) override;
    Bitmap readPixels(const std::shared_ptr<Texture>& target) override;
    void show(const std::shared_ptr<Texture>&) override { ++framesShown; }
    [[nodiscard]] bool needsRepaint() const override { return damaged; }

    bool rasterising = false;
    bool closed = false;
    bool damaged = false;
    int framesShown = 0;

private:
    Size size_;
    Point position_;
    Machine machine_;
};

struct TestDesktop final : Desktop {
    void writeDebugLine(std::string_view line) override { log.emplace_back(line); }
    void showMessageBox(const std::string& text) override { messageBoxes.push_back(text); }
    void openLink(const std::string& link) override { links.push_back(link); }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    /// The number of log lines that contain the text.
    [[nodiscard]] int logged(std::string_view text) const;

    std::vector<std::string> log;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> links;
    std::string clipboard;
};

struct TestSpeaker final : Speaker {
    struct Played {
        Sound sound;
        double gain;
        double pitch;
    };

    void play(Sound sound, double gain, double pitch) override {
        played.push_back({sound, gain, pitch});
    }
    [[nodiscard]] int count(Sound sound) const;

    std::vector<Played> played;
};

struct TestCredentials final : CredentialStore {
    std::optional<std::string> load() override { return available ? secret : std::nullopt; }
    bool store(const std::string& value) override;
    void remove() override;

    bool available = true;
    std::optional<std::string> secret;
};

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Fills `host` with the stand-ins above, and opens the canvas, for as long as it lives.
class TestHost {
public:
    explicit TestHost(const Machine& machine = {});
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost();

    /// Writes a file into the save area.
    void writeSaved(const std::string& name, std::string_view content) const;
    /// A file of the save area; empty when it is missing.
    [[nodiscard]] std::string readSaved(const std::string& name) const;
    /// Only on phones.
    [[nodiscard]] static MemoryTextFields& textFields();

    TemporaryFolder saveArea;
    TestClock& clock;
    TestWindow& window;
    TestDesktop& desktop;
    TestSpeaker& speaker;
    TestCredentials& credentials;
};

}  // namespace kestrow::test
