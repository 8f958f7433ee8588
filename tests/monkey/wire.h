#pragma once

#include <deque>
#include <string_view>

#include "dev_server/world.h"
#include "monkey/dice.h"
#include "support/scripted_server.h"

namespace kestrow::monkey {

/// Joins the program to the development server's logic, without a socket or a thread. Bytes arrive
/// late and in pieces, and the line can stall and break. Make it before the program starts.
class Wire {
public:
    Wire(test::Driver& driver, server::World& world, Dice& dice);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    /// Carries what is due before the next frame.
    void step();
    /// The same on a line that neither lags nor fails.
    void stepPromptly();

    /// Breaks the connection, and refuses new ones for that many frames.
    void cut(int frames);
    /// Carries nothing for that many frames.
    void stall(int frames) { stalled_ = frames; }
    /// Sends one of the server's earlier packages again, as it was or with a byte changed.
    void forge();

    /// Who is signed in over this wire, if anyone.
    [[nodiscard]] const std::optional<server::Id>& user() const { return session_.user; }
    /// Connected, with nothing under way.
    [[nodiscard]] bool idle() const;

private:
    enum class Stage { Closed, Connecting, Opening, Serving };

    void carry(int lag);
    void enter(Stage stage);
    void answerAttempt();
    void serveRequests();
    void queue(ByteView package);
    void deliver();

    test::ScriptedServer network_;
    server::World& world_;
    Dice& dice_;
    server::Session session_;
    Stage stage_ = Stage::Closed;
    std::size_t attempts_ = 0;
    int lag_;  ///< The mean number of frames that bytes wait.
    int stalled_ = 0;
    int down_ = 0;
    Bytes outgoing_;
    std::map<std::uint8_t, std::deque<Bytes>> history_;  ///< The latest packages of each type.
};

}  // namespace kestrow::monkey
