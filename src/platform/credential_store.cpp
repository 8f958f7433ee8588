/*
 * Keeps one secret for each save area in the desktop's secret service, through libsecret's
 * blocking calls. All three operations pass the same schema and area attribute, so `load` and
 * `remove` reach what `store` wrote.
 */
#include "platform/credential_store.h"

#include <libsecret/secret.h>

#include <utility>

#include "platform/utf8.h"

namespace kestrow {

namespace {

constexpr const char* areaAttribute = "save-area";

const SecretSchema schema = {
    .name = "kestrow.SessionToken",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{areaAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// Why the service fails makes no difference to the program, so its errors are not asked for.
class SecretServiceStore final : public CredentialStore {
public:
    explicit SecretServiceStore(std::string area) : area_(std::move(area)) {}

    std::optional<std::string> load() override {
        const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
            secret_password_lookup_sync(&schema, nullptr, nullptr, areaAttribute, area_.c_str(),
                                        nullptr),
            secret_password_free);
        // Null stands for a failed lookup as well as for no stored secret, so the caller can't
        // tell them apart.
        if (!secret) return std::nullopt;
        return secret.get();
    }

    bool store(const std::string& secret) override {
        // An item that already has these attributes is updated rather than joined by a second one.
        return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Kestrow sign-in",
                                          secret.c_str(), nullptr, nullptr, areaAttribute,
                                          area_.c_str(), nullptr) != FALSE;
    }

    void remove() override {
        secret_password_clear_sync(&schema, nullptr, nullptr, areaAttribute, area_.c_str(),
                                   nullptr);
    }

private:
    std::string area_;
};

}  // namespace

std::unique_ptr<CredentialStore> makeSecretServiceStore(const std::filesystem::path& saveArea) {
    // A path may hold any bytes, but libsecret takes attribute values as UTF-8 only.
    return std::make_unique<SecretServiceStore>(repairUtf8(saveArea.string()));
}

}  // namespace kestrow
