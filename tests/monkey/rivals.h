#pragma once

#include <array>
#include <string>

#include "dev_server/world.h"
#include "monkey/dice.h"

namespace kestrow::monkey {

/// An empty cell of the area, mostly one that makes a line of `slot` longer, so that rounds end.
[[nodiscard]] Cell chooseMove(const Grid& grid, const CellRect& area, Slot slot, Dice& dice);

/// The server's other users. They make real requests, so what the program hears of them is true.
class Rivals {
public:
    static constexpr const char* monkeyName = "Monkey";
    static constexpr std::array names{"Ann", "Bo 😀", "Wolfeschlegelsteinhausenberger"};

    /// Makes their accounts, and one for the monkey.
    Rivals(server::World& world, Dice& dice);

    /// One of them does something to that user. Gives what it was.
    std::string_view act(const server::Id& user);
    /// The opponent in the match on the screen accepts it, moves, or begins the next round.
    std::string_view answer(const server::Id& user);
    /// The user does something on another device, of which the program is not told.
    std::string_view actAs(const server::Id& user);

private:
    /// Who acts, on whom, and in which of their matches; null when they share none.
    struct Turn {
        server::Id actor;
        server::Id other;
        const server::Match* match;
    };

    server::User& signedUp(const std::string& name);
    std::string_view take(const server::Id& actor, const server::Id& other);
    void request(const Turn& turn, const BufferWriter& package);

    void invite(const Turn& turn);
    void playOn(const Turn& turn);
    void removeMatch(const Turn& turn);
    void chat(const Turn& turn);
    void showTyping(const Turn& turn);
    void changeStyle(const Turn& turn);
    void deleteAccount(const Turn& turn);

    server::World& world_;
    Dice& dice_;
};

}  // namespace kestrow::monkey
