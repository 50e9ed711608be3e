// A folder of the fuzz target's own under the system's temporary folder,
// created on first use and removed when the process exits normally.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class FuzzTempDir {
public:
    explicit FuzzTempDir(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("quarn-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FuzzTempDir() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    FuzzTempDir(const FuzzTempDir&) = delete;
    FuzzTempDir& operator=(const FuzzTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` to `relative` below the folder, replacing the file, and returns its path.
    std::filesystem::path write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};
