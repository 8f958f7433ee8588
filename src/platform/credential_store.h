#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kestrow {

/// Protected storage for one secret text.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    [[nodiscard]] virtual std::optional<std::string> load() = 0;
    /// False when there is no such storage or it refuses.
    [[nodiscard]] virtual bool store(const std::string& secret) = 0;
    virtual void remove() = 0;
};

/// The desktop's secret service. Each save area has a secret of its own.
[[nodiscard]] std::unique_ptr<CredentialStore> makeSecretServiceStore(
    const std::filesystem::path& saveArea);

}  // namespace kestrow
