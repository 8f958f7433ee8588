#include "support/test_host.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/canvas.h"
#include "platform/files.h"

namespace kestrow::test {

namespace {

/// Real graphics without a display, shared by all tests of a process and made when first needed.
/// Never closed: unloading the graphics driver would make its globals look like leaks.
Window& offscreenWindow() {
    static Window* const window = [] {
        // SDL reads these variables when it starts, so they must be set before the window is made.
        // The second keeps SDL from catching SIGINT and SIGTERM, so Ctrl+C still ends a test run.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
#ifdef __SANITIZE_THREAD__
        // The software renderer's own threads hand work over in ways that ThreadSanitizer can't
        // see, so it would report races inside the driver: under it, the driver draws alone.
        setenv("LP_NUM_THREADS", "0", 0);
#endif
        return makeSystemWindow("Kestrow tests", {16, 16}).release();
    }();
    return *window;
}

/// Its attempts to connect never come to anything.
class AbsentNetwork final : public Network {
    struct SilentSocket final : Socket {
        std::optional<SocketEvent> poll() override { return std::nullopt; }
        void send(ByteView) override {}
    };

public:
    std::unique_ptr<Socket> connect(const std::string&, int) override {
        return std::make_unique<SilentSocket>();
    }
};

template <class StandIn, class Service, class... Arguments>
StandIn& install(std::unique_ptr<Service>& service, const Arguments&... arguments) {
    // The reference is taken before the pointer is moved; it stays valid because the object itself
    // stays where it is on the heap, until `host` lets go of the service.
    auto standIn = std::make_unique<StandIn>(arguments...);
    StandIn& installed = *standIn;
    service = std::move(standIn);
    return installed;
}

}  // namespace

Machine machineWith(OperatingSystem system) {
    Machine machine;
    machine.device.system = system;
    return machine;
}

void TestWindow::render(const DrawList& list) {
    if (rasterising) offscreenWindow().render(list);
}

Bitmap TestWindow::readPixels(const std::shared_ptr<Texture>& target) {
    return offscreenWindow().readPixels(target);
}

// Counts lines, not occurrences: a line with the text twice counts once, and an empty text matches
// every line.
int TestDesktop::logged(std::string_view text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

int TestSpeaker::count(Sound sound) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const Played& one) { return one.sound == sound; }));
}

bool TestCredentials::store(const std::string& value) {
    if (available) secret = value;
    return available;
}

// While the store is unavailable the secret survives, and the caller isn't told.
void TestCredentials::remove() {
    if (available) secret.reset();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, which afterwards holds
    // the real path.
    std::string name = std::filesystem::temp_directory_path() / "kestrow-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestHost::TestHost(const Machine& machine)
    : clock(install<TestClock>(host.clock)),
      window(install<TestWindow>(host.window, machine)),
      desktop(install<TestDesktop>(host.desktop)),
      speaker(install<TestSpeaker>(host.speaker)),
      credentials(install<TestCredentials>(host.credentials)) {
    install<AbsentNetwork>(host.network);
    host.device = machine.device;
    host.dataFolder = findDataFolder();
    host.saveArea = saveArea.path();
    // On the default display this is 0.4 * 960 = 384.
    if (host.device.onPhone())
        install<MemoryTextFields>(host.textFields, 0.4 * machine.display.height);
    canvas.open(window, host.dataFolder / "images");
}

TestHost::~TestHost() {
    // After the next line the reference members dangle. The save area is a member, so its folder
    // goes last, once the services are gone.
    canvas.close();
    host = {};
}

void TestHost::writeSaved(const std::string& name, std::string_view content) const {
    if (replaceFile(saveArea.path() / name, content))
        throw std::runtime_error("can't write " + name);
}

std::string TestHost::readSaved(const std::string& name) const {
    // A test can't tell a missing file from an empty one by this.
    return readFile(saveArea.path() / name).value_or("");
}

MemoryTextFields& TestHost::textFields() {
    return dynamic_cast<MemoryTextFields&>(*host.textFields);
}

}  // namespace kestrow::test
