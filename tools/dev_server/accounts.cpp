/*
 * Answers the requests that change or delete an existing account. The handlers read their fields,
 * look up the session's user, change the `World`, notify other players where it concerns them, and
 * reply with a result code. Changing the password and deleting the account take two requests: the
 * first fetches the salt, the second brings a proof that `checkProof` compares with the stored
 * one. For a password change, `nextSalt` in the session carries the new salt from the first to the
 * second.
 */
#include "dev_server/accounts.h"

#include "dev_server/chat.h"
#include "dev_server/sign_in.h"
#include "foundation/strings.h"

namespace kestrow::server {
namespace {

std::uint8_t checkProof(const User* user, const Digest& proof) {
    if (user == nullptr) return results::refused;
    return secretsEqual(proof, user->proof) ? results::accepted : results::wrongPassword;
}

// This stage's reply has no result. Without a user it holds two fresh salts, and the next one
// fails.
void beginPasswordChange(Request& request, BufferWriter& reply) {
    const User* user = request.user();
    std::optional<Salt>& nextSalt = request.session.nextSalt;
    // After a double press the salt must stay the one that the first proof is made with.
    if (!nextSalt) nextSalt = makeRandom<Salt>();
    request.reply(reply.bytes(user != nullptr ? user->salt : makeRandom<Salt>()).bytes(*nextSalt));
}

// Refuses unless the salt stage has run in this session, since `nextSalt` is empty otherwise.
void finishPasswordChange(Request& request, BufferWriter& reply) {
    const auto current = request.read<Digest>();
    const auto next = request.read<Digest>();
    User* user = request.user();
    std::optional<Salt>& nextSalt = request.session.nextSalt;
    const std::uint8_t result = nextSalt ? checkProof(user, current) : results::refused;
    if (result == results::accepted) {
        // Salt and proof belong together and are replaced together. Emptying `nextSalt` makes it
        // good for one change; after a wrong password it stays, so the client can try again with
        // the same salt.
        user->salt = *std::exchange(nextSalt, std::nullopt);
        user->proof = next;
        signOutElsewhere(request, *user);
    }
    request.reply(reply.u8(result));
}

/// Tells `other` which of their matches, and which chat, go with the account.
void announceDeletion(const World& world, const Id& deleted, const Id& other) {
    std::vector<const Match*> shared = world.matchesOf(deleted);
    // What remains are the matches in which both users have a slot.
    std::erase_if(shared, [&](const Match* match) { return match->slotOf(other) == Slot::None; });

    BufferWriter notice = package_create(MessageType::removed_account).bytes(deleted);
    notice.u8(static_cast<std::uint8_t>(shared.size()));
    for (const Match* match : shared) notice.bytes(match->id);
    world.notify(other, notice.u8(1).bytes(deleted));
}

// `id` is taken by value because the caller passes the id inside the very user that is erased at
// the end.
void eraseUser(World& world, Id id) {
    // The partners come as a separate list, so erasing conversations does not disturb the loop.
    // The matches must still exist here, because `announceDeletion` reads them.
    for (const Id& other : chatPartnersOf(world, id)) {
        announceDeletion(world, id, other);
        world.conversations.erase(pairOf(id, other));
    }
    std::erase_if(world.matches,
                  [&](const Match& match) { return match.slotOf(id) != Slot::None; });
    world.users.erase(id);
}

}  // namespace

void changePieceStyle(Request& request) {
    const std::uint8_t style = request.fields.u8();
    BufferWriter reply = package_create(MessageType::update_piece_type_reply);
    User* user = request.user();
    // The range is checked before the byte is cast to the enum; bytes above that of `Cat` are
    // refused.
    if (user == nullptr || style > byteOf(PieceStyle::Cat))
        return request.reply(reply.u8(results::refused));

    user->style = static_cast<PieceStyle>(style);
    // A set, so that an opponent in several matches gets one notice.
    std::set<Id> opponents;
    for (const Match* match : request.world.matchesOf(user->id)) {
        opponents.insert(match->opponentOf(user->id));
    }
    const BufferWriter notice =
        package_create(MessageType::updated_piece_type).bytes(user->id).u8(style);
    for (const Id& other : opponents) request.world.notify(other, notice);
    request.reply(reply.u8(results::accepted));
}

void changeLanguage(Request& request) {
    const std::string language = readLanguage(request);
    User* user = request.user();
    if (user != nullptr) user->language = language;
    request.reply(package_create(MessageType::update_language_reply)
                      .u8(user != nullptr ? results::accepted : results::refused));
}

void changePassword(Request& request) {
    // The reply repeats the stage. Any stage other than `saltStage` goes on to finish the change.
    const std::uint8_t stage = readStage(request);
    BufferWriter reply = package_create(MessageType::update_password_reply).u8(stage);
    (stage == saltStage ? beginPasswordChange : finishPasswordChange)(request, reply);
}

void resetPassword(Request& request) {
    // The lookup merely decides which of two failures is reported.
    const bool known = request.world.userWithEmail(string_trim(request.fields.text())) != nullptr;
    request.reply(package_create(MessageType::reset_password_reply)
                      .u8(known ? results::refused : results::noSuchAddress));
}

void registerPushID(Request& request) {
    request.reply(
        package_create(MessageType::update_device_token_reply).flag(request.user() != nullptr));
}

void deleteAccount(Request& request) {
    const std::uint8_t stage = readStage(request);
    BufferWriter reply = package_create(MessageType::remove_account_reply).u8(stage);
    User* user = request.user();
    if (user == nullptr) return request.reply(reply.u8(results::refused));
    // This stage changes nothing; it gives the client the salt for its proof.
    if (stage == saltStage) return request.reply(reply.u8(results::accepted).bytes(user->salt));

    const std::uint8_t result = checkProof(user, request.read<Digest>());
    if (result == results::accepted) {
        signOutElsewhere(request, *user);
        // The session lets go of the user before the account disappears. After `eraseUser` the
        // pointer `user` is dangling, so the reply uses nothing but `result`.
        request.session.user.reset();
        eraseUser(request.world, user->id);
    }
    request.reply(reply.u8(result));
}

}  // namespace kestrow::server
