// The answers to a connection's first request, and to its pings.

#include "foundation/frame_clock.h"
#include "foundation/localization.h"
#include "foundation/log.h"
#include "online/connection.h"
#include "online/forms.h"
#include "online/ledger.h"
#include "online/messages/handlers.h"
#include "online/session.h"
#include "platform/host.h"
#include "ui/popup.h"

namespace kestrow {
namespace {

/// Milliseconds; stands in for half a round trip until a ping has measured one.
constexpr double assumedLatency = 30;

oNetworkConnection& connection() {
    return *instance_find<oNetworkConnection>();
}

void setServerClock(double milliseconds) {
    frameClock.currentTimeStampMS = milliseconds;
    frameClock.currentTimeStamp = milliseconds / 1000;
}

void confirmConnection(double serverTime) {
    connection().confirmedConnected = true;
    setServerClock(serverTime - assumedLatency);
}

void giveUpAsOutdated() {
    scr_menu_create_popup(scr_get_outdated_message());
    connection().blockConnecting = true;
}

void dropRefusedToken(int code) {
    log("Rejected login token. Code is: ", code);
    // The client is connected again: what stands now is that nobody is signed in, which the
    // sign-in offer says.
    scr_menu_close_popups(localize("menu_main", "no_connection"));
    if (auto* mainMenu = instance_find<SignInOffer>()) mainMenu->offerSignIn();
    scr_logout(LogoutBy::Server);
}

}  // namespace

void scr_network_connection_finished(BufferReader& package) {
    firstRequestAnswered();
    const int code = package.u8();
    if (code == results::accepted) {
        confirmConnection(buffer_read_u64(package));
        log("Connected to main Kestrow server!");
    } else if (code == results::clientTooOld) {
        giveUpAsOutdated();
    } else {
        log("FAILED TO CONNECT! FAILURE REASON: ", code);
    }
}

void scr_network_connect_token_reply(BufferReader& package) {
    firstRequestAnswered();
    const int code = package.u8();
    if (code == results::clientTooOld) {
        giveUpAsOutdated();
        return;
    }
    // The connection stands whatever the records hold, so it is confirmed before they are read.
    confirmConnection(buffer_read_u64(package));
    if (code == results::accepted) {
        signIn(readSessionInfo(package));
    } else {
        dropRefusedToken(code);
    }
}

void scr_network_ping_reply(BufferReader& package) {
    const double sentAt = buffer_read_u64(package);
    const double serverTime = buffer_read_u64(package);
    connection().ping = static_cast<double>(host.clock->milliseconds()) - sentAt;
    setServerClock(serverTime - connection().ping / 2);
}

void scr_network_wat(BufferReader&) {
    log("WAT\nWAT\nWAT\nWAT");
}

std::string scr_get_outdated_message() {
    switch (host.device.system) {
        case OperatingSystem::IOS: return localize("menu_main", "too_old_ios");
        case OperatingSystem::Android: return localize("menu_main", "too_old_android");
        default: return localize("menu_main", "too_old_generic");
    }
}

}  // namespace kestrow
