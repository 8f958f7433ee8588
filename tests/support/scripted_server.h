#pragma once

// A server that exists only in memory and says nothing by itself: the test says it all.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/protocol.h"
#include "platform/socket.h"
#include "support/driver.h"

namespace kestrow::test {

/// The bytes of a text such as "06 00 'Ann' 00": hexadecimal pairs, and letters in single quotes.
/// Spaces and dashes outside the quotes don't count, so an identifier stands for its 16 bytes.
[[nodiscard]] Bytes bytesOf(std::string_view notation);

/// One attempt of the program to connect.
struct ScriptedLink {
    std::string hostName;
    int port = 0;
    std::deque<SocketEvent> events;  ///< Not yet taken by the program.
    std::vector<Bytes> sent;         ///< One entry for each write of the program.
};

/// Takes the place of the driver's network; make it before the program starts. What it tells the
/// program is handled in the frame that it then runs.
class ScriptedServer {
public:
    explicit ScriptedServer(Driver& driver);

    [[nodiscard]] std::size_t attempts() const { return links_->size(); }
    /// The latest attempt.
    [[nodiscard]] ScriptedLink& link() const { return *links_->at(links_->size() - 1); }

    /// Lets the latest attempt succeed, and gives the connection package.
    Bytes accept();
    void refuse();
    void hangUp();

    /// One data event with these bytes.
    void stream(ByteView bytes);
    /// The frame of a package, under the present connection's key.
    [[nodiscard]] static Bytes frameOf(ByteView package);
    void deliver(ByteView package) { stream(frameOf(package)); }
    /// A package in the notation of `bytesOf`.
    void deliver(std::string_view notation) { deliver(bytesOf(notation)); }

    /// The packages that the program has sent since the last call, decrypted. Throws for a frame
    /// that is not well formed.
    std::vector<Bytes> takeSent();
    /// The same, but gives only those of one type.
    std::vector<Bytes> takeSent(MessageType type);

private:
    void tell(SocketEvent event);

    Driver& driver_;
    std::shared_ptr<std::vector<std::shared_ptr<ScriptedLink>>> links_;
};

}  // namespace kestrow::test
