/*
 * Keeps the chats between pairs of users and answers the requests about them. Both users share one
 * `Conversation`, stored under `pairOf` their ids, with its messages, its last stamp and a read
 * stamp for each of the two. `openConversation` has to create it first, because the handlers
 * expect both read stamps to exist. They reach a chat through `ownConversation`, and stamps from
 * `nextStamp` keep its messages in order.
 */
#include "dev_server/chat.h"

#include "platform/utf8.h"

namespace kestrow::server {
namespace {

constexpr int maxMessageLength = 500;  ///< In code points.
constexpr std::size_t maxHistoryLength = 200;
/// Room for the fields around the messages of a history reply.
constexpr std::size_t historyFieldsSize = 32;
/// The client takes stamps that are 1 ms apart for equal.
constexpr std::uint64_t minStampDistance = 2;

/// Null unless the signed-in user has a chat with `other`.
Conversation* ownConversation(const Request& request, const Id& other) {
    // A result that is not null therefore also means that someone is signed in, which is why
    // handlers use `request.user()` after it without a check of their own.
    if (!request.session.user) return nullptr;
    const auto found = request.world.conversations.find(pairOf(*request.session.user, other));
    return found == request.world.conversations.end() ? nullptr : &found->second;
}

std::uint64_t nextStamp(Conversation& chat) {
    // Stamps rise even if the clock stands still or runs back. After 1000, a server time of 1000
    // gives 1002, and one of 1500 gives 1500.
    return chat.lastStamp = std::max(serverTime(), chat.lastStamp + minStampDistance);
}

// The history and the notice of a new message share this layout.
Bytes encode(const Message& message) {
    return BufferWriter().bytes(message.sender).u64(message.stamp).text(message.content).written();
}

/// The newest messages up to `bound` that fit a frame together, oldest first.
std::deque<Bytes> encodeHistory(const Conversation& chat, std::uint64_t bound) {
    std::deque<Bytes> history;
    std::size_t size = historyFieldsSize;
    for (const Message& message : chat.messages) {
        // Stamps rise along the list, so no later message can be within the bound.
        if (message.stamp > bound) break;
        size += history.emplace_back(encode(message)).size();
        // Drops the oldest messages until the rest fit. If the limit were 1000, messages of 600
        // and 500 bytes would make 1132 with the reserve, so the first goes and 532 remain.
        for (; size > maxPackageFromServer; history.pop_front()) size -= history.front().size();
    }
    return history;
}

}  // namespace

void openConversation(World& world, const Id& a, const Id& b) {
    Conversation& chat = world.conversations[pairOf(a, b)];
    // `try_emplace` leaves the read stamps alone if the chat already exists.
    chat.readStamps.try_emplace(a, 0);
    chat.readStamps.try_emplace(b, 0);
    // Counts as activity, so the chat moves to the front of both users' lists before anything is
    // written.
    nextStamp(chat);
}

std::vector<Id> chatPartnersOf(const World& world, const Id& user) {
    std::vector<Id> partners;
    for (const auto& [users, chat] : world.conversations) {
        if (users.first == user) partners.push_back(users.second);
        if (users.second == user) partners.push_back(users.first);
    }
    // The most recently active chat comes first.
    std::ranges::sort(partners, std::greater{}, [&](const Id& other) {
        return world.conversations.at(pairOf(user, other)).lastStamp;
    });
    return partners;
}

void writeChatsInfo(BufferWriter& package, const World& world, const Id& user) {
    std::vector<Id> partners = chatPartnersOf(world, user);
    // Because of that order, the chats cut off here are the ones that have been idle longest.
    partners.resize(std::min(partners.size(), maxListLength));
    package.u8(byteOf(partners.size()));
    for (const Id& other : partners) {
        package.bytes(other).u64(world.conversations.at(pairOf(user, other)).readStamps.at(user));
    }
}

void postMessage(Request& request) {
    const auto other = request.read<Id>();
    const std::uint64_t clientStamp = request.fields.u64();
    const std::string content = request.fields.text();
    // Refusals, too, repeat the partner and the client's own stamp, so the client can tell which
    // message is meant.
    const auto replyWith = [&](std::uint8_t code) {
        return package_create(MessageType::chat_message_reply)
            .u8(code)
            .bytes(other)
            .u64(clientStamp);
    };
    Conversation* chat = ownConversation(request, other);
    if (chat == nullptr || content.empty()) return request.reply(replyWith(results::refused));
    if (countCodePoints(content) > maxMessageLength)
        return request.reply(replyWith(results::messageTooLong));

    // Taken after the checks, so a refused message neither uses up a stamp nor moves the chat.
    const Message message{request.user()->id, nextStamp(*chat), content};
    chat->messages.push_back(message);
    // One message is added at a time, so removing one is enough to keep the limit.
    if (chat->messages.size() > maxHistoryLength) chat->messages.pop_front();
    // Senders have read their own message.
    chat->readStamps.at(message.sender) = message.stamp;
    request.reply(replyWith(results::accepted).u64(message.stamp));
    // The sender's id goes out twice: first to name the chat from the recipient's side, then as
    // part of the encoded message.
    request.world.notify(other, package_create(MessageType::chat_message_sent)
                                    .bytes(message.sender)
                                    .bytes(encode(message)));
}

void relayTyping(Request& request) {
    const auto other = request.read<Id>();
    const bool typing = request.fields.flag();
    // Without such a chat the typing state is dropped, but the reply is the same.
    if (ownConversation(request, other) != nullptr) {
        request.world.notify(
            other,
            package_create(MessageType::chat_typing_update).bytes(request.user()->id).flag(typing));
    }
    request.reply(package_create(MessageType::chat_typing_reply));
}

void markRead(Request& request) {
    const auto other = request.read<Id>();
    const std::uint64_t stamp = request.fields.u64();
    if (Conversation* chat = ownConversation(request, other)) {
        // A stamp from the future would hide messages that are still to come.
        std::uint64_t& read = chat->readStamps.at(request.user()->id);
        // The mark never moves back. With a mark of 100 and a last stamp of 200, a stamp of 50
        // gives 100, 150 gives 150 and 900 gives 200. The mark never exceeds `lastStamp`, as
        // `std::clamp` requires of its bounds.
        read = std::clamp(stamp, read, chat->lastStamp);
    }
    request.reply(package_create(MessageType::chat_read_reply));
}

// An unknown chat has an empty history. After a refusal the client would ask again without end.
void sendHistory(Request& request) {
    const auto other = request.read<Id>();
    const std::uint64_t bound = request.fields.u64();
    std::deque<Bytes> history;
    if (const Conversation* chat = ownConversation(request, other)) {
        history = encodeHistory(*chat, bound);
    }

    BufferWriter reply = package_create(MessageType::chat_messages_request_reply).bytes(other);
    // The count goes ahead of the messages, which follow oldest first.
    reply.u8(results::accepted).s32(static_cast<std::int32_t>(history.size()));
    for (const Bytes& message : history) reply.bytes(message);
    const bool reachedEnd = true;
    request.reply(reply.flag(reachedEnd));
}

}  // namespace kestrow::server
