#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kestrow {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : value_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(value_);
    }

    [[nodiscard]] bool isOpen() const { return value_ >= 0; }
    [[nodiscard]] int get() const { return value_; }

private:
    int value_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes a file that doesn't exist yet, all the way to the disk.
std::error_code writeNewFile(const fs::path& path, std::string_view content, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.isOpen()) return lastError();
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0 ? std::error_code() : lastError();
}

std::error_code replaceName(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

/// Writes the content beside the file under a temporary name, which `place` then makes the file's.
std::error_code writeAndPlace(const fs::path& path, std::string_view content, FileAccess access,
                              std::error_code (*place)(const fs::path&, const fs::path&)) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // Two copies of the program take turns, since they use the same temporary file.
    const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) return lastError();
    ::flock(folder.get(), LOCK_EX);

    const fs::path temporary = path.string() + ".tmp";
    ::unlink(temporary.c_str());  // Left by a program that was killed while it saved.
    error = writeNewFile(temporary, content, access);
    // Whatever holds the name now, unlink couldn't remove it or another program put it there
    // meanwhile: it is left alone, and doesn't pass for the file's own name being taken.
    if (error == std::errc::file_exists) return FileError::TemporaryNameTaken;
    if (!error) error = place(temporary, path);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }

    // The file is in place by now; this only hurries the new name onto the disk.
    ::fsync(folder.get());
    return {};
}

class FileErrorCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "file"; }
    [[nodiscard]] std::string message(int value) const override {
        switch (static_cast<FileError>(value)) {
            case FileError::TemporaryNameTaken:
                return "something that can't be removed holds the temporary name beside it";
        }
        return "unknown file error";
    }
};

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr ? user->pw_dir : ".";
}

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileErrorCategory category;
    return {static_cast<int>(error), category};
}

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> readFile(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) return std::nullopt;
    std::string content;
    std::array<char, 16384> chunk{};
    while (true) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

std::error_code replaceFile(const fs::path& path, std::string_view content, FileAccess access) {
    return writeAndPlace(path, content, access, replaceName);
}

std::error_code createFile(const fs::path& path, std::string_view content, FileAccess access) {
    return writeAndPlace(path, content, access, moveToFreeName);
}

std::error_code moveToFreeName(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Some file systems can't promise that of a rename, but every one with hard links refuses a
    // link to a name that is taken.
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    if (::link(from.c_str(), to.c_str()) != 0) return lastError();
    // The file has its new name by now; should the old one stay, it is only a second name for it.
    ::unlink(from.c_str());
    return {};
}

fs::path findDataFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "data";
}

fs::path findSaveArea(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const bool usable = dataHome != nullptr && fs::path(dataHome).is_absolute();
    return ((usable ? fs::path(dataHome) : homeFolder() / ".local/share") / name)
        .lexically_normal();
}

}  // namespace kestrow
