// The input is a script that composes the server's byte stream and lets it arrive in any portions:
//
//   f TYPE SIZE       adds a true frame with that many bytes behind its type; 255 is the longest
//   r BYTES           adds these bytes
//   x BACK MASK       flips bits of a byte that has not arrived yet, counted from the end
//   e SIZE...         lets that many bytes arrive in one event each, and runs a frame
//   h                 hangs up
//
// However the stream is cut, the true frames must reach the dispatcher once and in order, and the
// first other frame must end the connection.

#include <map>

#include "app/control.h"
#include "foundation/buffer.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "online/connection.h"
#include "support/scripted_server.h"

namespace kestrow::fuzz {
namespace {

// These types have no handler, so the log tells of each package.
constexpr int firstUnknownType = 210;
constexpr int unknownTypes = 40;
constexpr std::string_view unknownTypeLine = "Could not parse packet of type ";

class Stream {
public:
    Stream() {
        launch(driver_, [] { instance_create<oControl>(); });
        server_.accept();
    }

    void take(const Step& step) {
        switch (step.letter) {
            case 'f': addFrame(step.byte(0), step.byte(1)); break;
            case 'r': waiting_ += step.bytes; break;
            case 'x': flip(step.byte(0), step.byte(1)); break;
            case 'e': sendPortions(asBytes(step.bytes)); break;
            case 'h': hangUp(); break;
            default: break;
        }
    }

    void finish() {
        send(waiting_.size());
        receive();
    }

private:
    void addFrame(int typeChoice, std::size_t size) {
        const int type = firstUnknownType + typeChoice % unknownTypes;
        const Bytes package(size == 255 ? maxPackageFromServer : 1 + size,
                            static_cast<std::uint8_t>(type));
        const std::string frame(asText(test::ScriptedServer::frameOf(package)));
        trueFrames_[frame] = type;
        waiting_ += frame;
    }

    void flip(std::size_t back, int mask) {
        if (back >= waiting_.size()) return;
        char& byte = waiting_[waiting_.size() - 1 - back];
        byte = static_cast<char>(byte ^ mask);
    }

    void sendPortions(ByteView sizes) {
        for (const std::size_t size : sizes) send(size);
        receive();
    }

    void send(std::size_t size) {
        const std::string portion = waiting_.substr(0, size);
        waiting_.erase(0, size);
        arrived_ += portion;
        server_.link().events.push_back(
            {SocketEvent::Kind::Data, Bytes(portion.begin(), portion.end())});
    }

    void receive() {
        const std::size_t attempts = server_.attempts();
        while (!server_.link().events.empty()) driver_.frame(0);
        const bool sound = expectWholeFrames();
        require(handledTypes() == expectedTypes_, "each true frame is handled once, in order");
        require(sound == (server_.attempts() == attempts), "only a bad frame ends the connection");
        if (!sound) reconnect();
    }

    /// False once it meets a frame that is not a true one.
    bool expectWholeFrames() {
        while (arrived_.size() >= lengthPrefixSize) {
            const std::size_t size = lengthPrefixSize + BufferReader(asBytes(arrived_)).u16();
            if (arrived_.size() < size) break;
            const auto known = trueFrames_.find(arrived_.substr(0, size));
            if (known == trueFrames_.end()) return false;
            expectedTypes_.push_back(known->second);
            arrived_.erase(0, size);
        }
        return true;
    }

    [[nodiscard]] std::vector<int> handledTypes() const {
        std::vector<int> types;
        for (const std::string& line : driver_.desktop.log) {
            if (!line.starts_with(unknownTypeLine)) continue;
            types.push_back(std::stoi(line.substr(unknownTypeLine.size())));
        }
        return types;
    }

    void hangUp() {
        server_.hangUp();
        reconnect();
    }

    /// What is still waiting arrives on the new connection, whose key it doesn't fit.
    void reconnect() {
        server_.accept();
        require(isConnected(), "the client connects again");
        arrived_.clear();
        trueFrames_.clear();
    }

    test::Driver& driver_ = cleanMachine();
    test::ScriptedServer server_{driver_};
    std::map<std::string, int> trueFrames_;  ///< With their types.
    std::string waiting_;                    ///< Composed, and not sent yet.
    std::string arrived_;                    ///< Sent, and not a whole frame yet.
    std::vector<int> expectedTypes_;
};

}  // namespace

void fuzzStream(std::string_view input) {
    Stream stream;
    for (const Step& step : stepsOf(input)) stream.take(step);
    stream.finish();
}

}  // namespace kestrow::fuzz
