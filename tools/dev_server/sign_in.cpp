#include "dev_server/sign_in.h"

#include "dev_server/chat.h"
#include "dev_server/matches.h"
#include "foundation/strings.h"
#include "platform/utf8.h"
#include "screens/account/credentials.h"

namespace kestrow::server {
namespace {

constexpr int minNameLength = 2;
/// In code points. At this length the longest list of matches still fits a frame.
constexpr int maxNameLength = 32;
constexpr std::size_t maxLanguageLength = 35;
constexpr std::size_t maxTokensPerUser = 16;

void writeUserInfo(BufferWriter& package, const User& user) {
    package.bytes(user.id).text(user.name).u8(byteOf(user.style)).flag(false).text(user.email);
    package.s32(user.wins).s32(user.losses).text(user.language);
}

void writeRecords(BufferWriter& package, const World& world, const User& user) {
    writeUserInfo(package, user);
    writeGamesInfo(package, world, user.id);
    writeChatsInfo(package, world, user.id);
}

void enter(Session& session, const User& user, const SessionToken& token) {
    session.user = user.id;
    session.token = token;
    session.nextSalt.reset();
}

void leave(Session& session) {
    session.user.reset();
    session.send(package_create(MessageType::logout_reply).u8(results::accepted).written());
}

/// Withdraws a token, and signs out the clients that came in with it.
void revoke(World& world, User& user, SessionToken token) {
    std::erase(user.tokens, token);
    for (Session* session : world.sessions) {
        if (session->user == user.id && session->token == token) leave(*session);
    }
}

SessionToken enterWithNewToken(const Request& request, User& user) {
    const auto token = makeRandom<SessionToken>();
    user.tokens.push_back(token);
    enter(request.session, user, token);
    if (user.tokens.size() > maxTokensPerUser) revoke(request.world, user, user.tokens.front());
    return token;
}

/// A client resumes on a new connection once it has given up the old one. What the old one still
/// holds was sent before the new session began, and must not count after it: a message that the
/// resumed history lacked, which the client sends again, or an invitation that the user was told
/// had failed. So those connections close, with all that they hold, before the session resumes.
void replaceConnections(World& world, const Session& resumed, const User& user,
                        const SessionToken& token) {
    for (Session* session : world.sessions) {
        if (session != &resumed && session->user == user.id && session->token == token) {
            session->end();
        }
    }
}

User* ownerOf(World& world, const SessionToken& token) {
    const auto same = [&](const SessionToken& held) { return secretsEqual(held, token); };
    for (auto& [id, user] : world.users) {
        if (std::ranges::any_of(user.tokens, same)) return &user;
    }
    return nullptr;
}

/// A name holds no "@", so that signing in can't take it for someone's address.
bool isValidName(std::string_view name) {
    const auto forbidden = [](unsigned char letter) { return letter < ' ' || letter == '@'; };
    const int length = countCodePoints(name);
    return length >= minNameLength && length <= maxNameLength &&
           std::ranges::none_of(name, forbidden);
}

std::uint8_t judgeNewUser(World& world, const User& user) {
    const bool validEmail = scr_email_check(user.email);
    if (!isValidName(user.name)) return validEmail ? results::badName : results::bothBad;
    if (!validEmail) return results::badEmail;
    const bool usedEmail = world.userWithEmail(user.email) != nullptr;
    if (world.userNamed(user.name) != nullptr)
        return usedEmail ? results::bothTaken : results::nameTaken;
    return usedEmail ? results::emailTaken : results::accepted;
}

void beginSignIn(Request& request, BufferWriter& reply) {
    const std::string who = request.fields.text();
    const User* user = request.world.userNamed(who);
    if (user == nullptr) user = request.world.userWithEmail(who);
    request.session.signingIn.reset();
    if (user == nullptr) return request.reply(reply.u8(results::noSuchAccount));

    request.session.signingIn = user->id;
    request.reply(reply.u8(results::accepted).bytes(user->salt));
}

// A push registration may follow the proof. This server sends no push messages and leaves it
// unread.
void finishSignIn(Request& request, BufferWriter& reply) {
    const auto proof = request.read<Digest>();
    const std::optional<Id>& id = request.session.signingIn;
    if (!id || !request.world.users.contains(*id)) return request.reply(reply.u8(results::refused));
    User& user = request.world.users.at(*id);
    if (!secretsEqual(proof, user.proof))
        return request.reply(reply.u8(results::wrongSignInPassword));

    request.session.signingIn.reset();
    reply.u8(results::accepted).bytes(enterWithNewToken(request, user));
    writeRecords(reply, request.world, user);
    request.reply(reply);
}

void beginSignUp(Request& request, BufferWriter& reply) {
    User user{.id = makeRandom<Id>(),
              .name = string_trim(request.fields.text()),
              .email = string_trim(request.fields.text()),
              .language = readLanguage(request),
              .salt = makeRandom<Salt>()};
    // Someone who presses the button twice begins twice, and both proofs are still to come.
    std::optional<User>& pending = request.session.signingUp;
    if (pending) user.salt = pending->salt;

    const std::uint8_t result = judgeNewUser(request.world, user);
    pending.reset();
    if (result != results::accepted) return request.reply(reply.u8(result));
    pending = user;
    request.reply(reply.u8(results::accepted).bytes(user.salt));
}

void finishSignUp(Request& request, BufferWriter& reply) {
    const auto proof = request.read<Digest>();
    const std::optional<User> pending = std::exchange(request.session.signingUp, std::nullopt);
    // Another client may have taken the name or the address between the stages.
    const std::uint8_t result = pending ? judgeNewUser(request.world, *pending) : results::refused;
    if (result != results::accepted) return request.reply(reply.u8(result));

    User& user = request.world.users[pending->id] = *pending;
    user.proof = proof;
    reply.u8(results::accepted).bytes(enterWithNewToken(request, user));
    writeUserInfo(reply, user);
    request.reply(reply);
}

}  // namespace

std::uint8_t readStage(Request& request) {
    const std::uint8_t stage = request.fields.u8();
    if (stage != saltStage && stage != proofStage) throw DecodeError("unknown stage");
    return stage;
}

std::string readLanguage(Request& request) {
    std::string code = request.fields.text();
    return code.empty() || code.size() > maxLanguageLength ? "unknown" : code;
}

void resumeSession(Request& request) {
    const auto token = request.read<SessionToken>();
    BufferWriter reply = package_create(MessageType::connect_token_reply);
    const User* user = ownerOf(request.world, token);
    if (user == nullptr) return request.reply(reply.u8(results::refused).u64(serverTime()));

    replaceConnections(request.world, request.session, *user, token);
    enter(request.session, *user, token);
    writeRecords(reply.u8(results::accepted).u64(serverTime()), request.world, *user);
    request.reply(reply);
}

void signIn(Request& request) {
    const std::uint8_t stage = readStage(request);
    BufferWriter reply = package_create(MessageType::login_reply).u8(stage);
    (stage == saltStage ? beginSignIn : finishSignIn)(request, reply);
}

void signUp(Request& request) {
    const std::uint8_t stage = readStage(request);
    BufferWriter reply = package_create(MessageType::signup_reply).u8(stage);
    (stage == saltStage ? beginSignUp : finishSignUp)(request, reply);
}

void signOut(Request& request) {
    if (User* user = request.user()) {
        revoke(request.world, *user, request.session.token);
    } else {
        request.reply(package_create(MessageType::logout_reply).u8(results::refused));
    }
}

void signOutElsewhere(const Request& request, User& user) {
    user.tokens = {request.session.token};
    for (Session* session : request.world.sessions) {
        if (session != &request.session && session->user == user.id) leave(*session);
    }
}

}  // namespace kestrow::server
