// Reading a whole file from disk, for the one kind of file the engine reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What reading a file gave: its text, or why there is none.
struct FileRead {
    enum class Failure { None, CannotOpen, CannotRead };

    std::string text;
    Failure failure = Failure::None;

    bool ok() const { return failure == Failure::None; }
};

// The whole content of `path` when it is a regular file (a link to one
// counts). Anything else cannot be opened: a FIFO would block the open until
// a writer comes, and a device may never end. The kind is checked on the
// opened descriptor, so nothing can be swapped in between the check and the
// read.
FileRead readRegularFile(const std::filesystem::path& path);
