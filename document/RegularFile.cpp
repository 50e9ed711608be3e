/*
 * Opens a path, checks the kind of the opened descriptor, then reads it in chunks to its end. One
 * Descriptor owns the file from the open to the return. A failed open and a refused kind both end
 * as CannotOpen, a later read error as CannotRead.
 */
#include "document/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Takes ownership; a negative value, from a failed open, is held but not closed.
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// The size of the opened file when it is a regular file.
std::optional<off_t> regularFileSize(const Descriptor& file) {
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status.st_size;
}

bool readAll(const Descriptor& file, std::string& text) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) {
            return true;
        }
        if (count < 0) {
            // A signal came before any byte was read, so the same read is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path) {
    FileRead result;
    // Opened without blocking, so that a FIFO opens at once and is then refused.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const std::optional<off_t> size = regularFileSize(file);
    if (!size) {
        result.failure = FileRead::Failure::CannotOpen;
        return result;
    }
    // Only spares reallocations: readAll goes on to end of file, whatever size was reported.
    result.text.reserve(static_cast<std::size_t>(*size));
    if (!readAll(file, result.text)) {
        // Drops chunks appended before the error, so a failure carries no partial text.
        result.text.clear();
        result.failure = FileRead::Failure::CannotRead;
    }
    return result;
}
