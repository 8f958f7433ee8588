#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace kestrow {

enum class FileAccess { Ordinary, OwnerOnly };

/// Failures of the writes below that the system has no code for.
enum class FileError {
    /// Something that can't be cleared away holds the temporary name under which the content is
    /// written first. Never told as `file_exists`, which speaks only of the file's own name.
    TemporaryNameTaken = 1,
};

[[nodiscard]] std::error_code make_error_code(FileError error);

/// False also when the path can't be examined.
[[nodiscard]] bool fileExists(const std::filesystem::path& path);

/// The whole file, or nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file atomically, making its folder if need be: whatever fails, and whenever the
/// program is killed, the file holds all of its old content or all of the new. The content goes
/// first under the file's name with ".tmp" added: a file left there (by a program killed while it
/// wrote) is removed, and what can't be, such as a folder, fails the write with
/// `FileError::TemporaryNameTaken`.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path,
                                          std::string_view content,
                                          FileAccess access = FileAccess::Ordinary);

/// Writes a file under a name that no file has, making its folder if need be. When one has, even
/// one that turns up meanwhile, it fails with `file_exists` and leaves that file alone. No one sees
/// the new file half written, and a failure leaves nothing behind. The temporary name is treated
/// as by `replaceFile`.
[[nodiscard]] std::error_code createFile(const std::filesystem::path& path,
                                         std::string_view content,
                                         FileAccess access = FileAccess::Ordinary);

/// Moves a file to a name that no file has. When one has, it fails with `file_exists` and changes
/// nothing.
[[nodiscard]] std::error_code moveToFreeName(const std::filesystem::path& from,
                                             const std::filesystem::path& to);

/// The folder "data" beside the running executable.
[[nodiscard]] std::filesystem::path findDataFolder();

/// The folder of that name among the user's application data.
[[nodiscard]] std::filesystem::path findSaveArea(std::string_view name);

}  // namespace kestrow

template <>
struct std::is_error_code_enum<kestrow::FileError> : std::true_type {};
