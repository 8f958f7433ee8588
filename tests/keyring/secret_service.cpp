// Runs in a process of its own, on the private bus that with-keyring sets up.

#include <gmock/gmock.h>

#include "foundation/account.h"
#include "platform/credential_store.h"
#include "support/test_host.h"

namespace kestrow {
namespace {

class SecretService : public testing::Test {
protected:
    /// Saves a signed-in account through the real store, and loads it again.
    void saveAndLoad() {
        host.credentials = makeSecretServiceStore(host.saveArea);
        token.fill(0xA5);
        account = {.userID = "0123ABCD-0405-0607-0809-0A0B0C0D0EF0", .token = token};
        ASSERT_TRUE(scr_save_account());
        account = {};
        scr_load_account();
    }

    test::TestHost machine;
    SessionToken token{};
};

TEST_F(SecretService, HoldsTheTokenOfEachSaveAreaUntilItIsRemoved) {
    saveAndLoad();
    EXPECT_EQ(account.token, token);
    EXPECT_THAT(machine.readSaved("account.json"), testing::Not(testing::HasSubstr("token")));
    EXPECT_FALSE(makeSecretServiceStore("/another/area")->load());

    account.token.reset();
    scr_save_account();
    EXPECT_FALSE(host.credentials->load());
}

TEST_F(SecretService, IsStoodInForByTheAccountFileWithoutABus) {
    saveAndLoad();
    EXPECT_EQ(account.token, token);
    EXPECT_THAT(machine.readSaved("account.json"), testing::HasSubstr("token"));
}

}  // namespace
}  // namespace kestrow
