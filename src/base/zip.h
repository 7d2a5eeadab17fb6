// Zip archives in memory, so that nothing half made or still scrambled ever lies on the disk.
#pragma once

#include "base/scope.h"

#include <zip.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace koralu {

class ZipReader {
public:
    struct Entry {
        std::uint64_t index;
        std::string name;
        std::uint64_t size; // As the archive claims; bound it before reading.
    };

    // Nothing when the bytes are no archive. They must outlive the reader.
    static std::optional<ZipReader> open(std::string_view bytes);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(std::string_view name) const;
    // Nothing when the entry is damaged or is not of the size that it claims.
    std::optional<std::string> read(const Entry& entry) const;

private:
    Handle<zip_t, zip_discard> archive_;
    std::vector<Entry> entries_;
};

class ZipWriter {
public:
    void add_file(std::string name, std::string bytes) { entries_.push_back({std::move(name), std::move(bytes)}); }
    void add_folder(std::string name) { entries_.push_back({std::move(name), std::nullopt}); }

    std::optional<std::string> to_bytes() const;

private:
    struct Entry {
        std::string name;
        std::optional<std::string> bytes;
    };

    static bool add(zip_t* archive, const Entry& entry);

    std::vector<Entry> entries_;
};

} // namespace koralu
