/*
 * Writes the server's packages as hex text and walks the program through the opening steps of a
 * session. The builders return pieces of notation that join into one string, which the scripted
 * server then delivers. connect and signIn each start the driver, accept the connection and
 * deliver a first reply; play builds on signIn, then fills and opens a match.
 */
#include "online/online_fixture.h"

namespace kestrow::test {

// Takes the low bytes of the value, lowest first: number(300, 4) gives 2C 01 00 00, and number(-1,
// 1) gives FF. Higher bytes are cut off without notice, and size may be at most 8, the width of
// the value.
std::string number(std::int64_t value, int size) {
    Bytes bytes;
    for (int index = 0; index < size; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
    return " " + hexText(bytes) + " ";
}

std::string repeated(const std::string& notation, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) all += notation;
    return all;
}

std::string userInfo(const std::string& language, int style) {
    return annID + "'Ann' 00" + number(style, 1) + "01 'ann@example.org' 00  07000000 03000000 '" +
           language + "' 00";
}

std::string chatMessage(const std::string& sender, std::int64_t stamp, const std::string& text) {
    return sender + number(stamp, 8) + "'" + text + "' 00";
}

// The time goes out in seconds, though serverTime is in milliseconds. The default last move, FF
// FF, lies off the board and reads as none.
std::string Record::notation() const {
    return id + number(slot, 1) + otherID + "'" + otherName + "' 00 00" + number(state, 1) +
           number(turn, 1) + number(turnCount, 4) + "00000000 00000000" +
           number(serverTime / 1000, 8) + number(lastMove.x, 1) + number(lastMove.y, 1) +
           number(side, 1) + number(unbounded ? 1 : 0, 1);
}

// A pass is the single byte FF with no y after it, so {1, 1} and {-1, 0} become 01 01 FF after a
// count of 2.
std::string boardReply(const std::vector<Cell>& moves, int side, const std::string& id) {
    std::string reply = "4C" + id + number(side, 1) + "01" + number(std::ssize(moves), 2);
    for (const Cell move : moves)
        reply += number(move.x, 1) + (move.x < 0 ? "" : number(move.y, 1));
    return reply;
}

testing::Matcher<std::vector<Bytes>> packagesAre(const std::vector<std::string>& notations) {
    std::vector<std::string> expected;
    expected.reserve(notations.size());
    for (const std::string& notation : notations) expected.push_back(hexText(bytesOf(notation)));
    const auto asHex = [](const std::vector<Bytes>& packages) {
        std::vector<std::string> texts;
        texts.reserve(packages.size());
        for (const Bytes& package : packages) texts.push_back(hexText(package));
        return texts;
    };
    return testing::ResultOf(asHex, testing::ElementsAreArray(expected));
}

OnlineTest::OnlineTest(const Machine& machine) : driver(machine) {
    driver.writeSaved("save.json", R"({"showed_login":true})");
}

void OnlineTest::connect() {
    driver.start();
    server.accept();
    server.deliver("02 01" + number(serverTime, 8));
}

void OnlineTest::signIn(const std::vector<Record>& matches,
                        const std::vector<std::string>& chatIDs) {
    driver.start();
    // The token has to be in place before the server accepts, since the session is resumed on that
    // connection.
    account.token.emplace().fill(0x7E);
    server.accept();
    resumeSession(matches, chatIDs);
}

void OnlineTest::resumeSession(const std::vector<Record>& matches,
                               const std::vector<std::string>& chatIDs, const std::string& user,
                               std::int64_t readUpTo) {
    std::string reply = "04 01" + number(serverTime, 8) + user;
    // Each count is one byte, so a list may hold at most 255 entries; 256 would be written as 0.
    reply += number(std::ssize(matches), 1);
    for (const Record& record : matches) reply += record.notation();
    reply += number(std::ssize(chatIDs), 1);
    for (const std::string& chatID : chatIDs) reply += chatID + number(readUpTo, 8);
    server.deliver(reply);
}

void OnlineTest::play(const Record& record, const std::vector<Cell>& moves) {
    signIn({record});
    server.deliver(boardReply(moves, record.side, record.id));
    openFirstRow();
    // Discards what opening the match sent, so that a test sees only the packages it causes
    // itself.
    server.takeSent();
}

void OnlineTest::openFirstRow() {
    driver.tapTag("game");
    idle(1);
}

void OnlineTest::idle(double seconds) {
    constexpr double step = 0.25;
    for (int left = static_cast<int>(seconds / step); left > 0; --left) {
        // The delivery below takes a frame of its own, so each round lasts 0.25 seconds in all.
        // idle(1) makes four rounds, and a remainder shorter than a step is dropped.
        driver.wait(step - Driver::frameSeconds);
        server.deliver("CA");  // Any package is a sign of life, and this one means nothing.
    }
}

Game& OnlineTest::match(const std::string& id) {
    return *gameStore.activeGames.at(id);
}

}  // namespace kestrow::test
