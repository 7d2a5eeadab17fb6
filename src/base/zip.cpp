#include "base/zip.h"

#include <algorithm>

namespace koralu {
namespace {

using Source = Handle<zip_source_t, zip_source_free>;

// The archive takes a reference of its own to the source.
Handle<zip_t, zip_discard> open_archive(const Source& source, int flags) {
    Handle<zip_t, zip_discard> archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

// Memory grows with what really arrives, not with what a header promised.
std::optional<std::string> read_up_to(std::uint64_t size, auto read) {
    std::string bytes;
    char buffer[64 * 1024];
    for (zip_int64_t count; (count = read(buffer, sizeof buffer)) != 0; bytes.append(buffer, count))
        if (count < 0 || bytes.size() + count > size)
            return std::nullopt;
    return bytes;
}

} // namespace

std::optional<ZipReader> ZipReader::open(std::string_view bytes) {
    ZipReader reader;
    reader.archive_ =
        open_archive(Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr)), ZIP_RDONLY);
    if (!reader.archive_)
        return std::nullopt;
    for (zip_int64_t i = 0, count = zip_get_num_entries(reader.archive_.get(), 0); i < count; ++i) {
        zip_stat_t status;
        if (zip_stat_index(reader.archive_.get(), i, 0, &status) != 0)
            return std::nullopt;
        reader.entries_.push_back({status.index, status.name, status.size});
    }
    return reader;
}

const ZipReader::Entry* ZipReader::find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found != entries_.end() ? &*found : nullptr;
}

std::optional<std::string> ZipReader::read(const Entry& entry) const {
    const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive_.get(), entry.index, 0));
    if (!file)
        return std::nullopt;
    auto bytes = read_up_to(entry.size, [&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); });
    return bytes && bytes->size() == entry.size ? std::move(bytes) : std::nullopt;
}

bool ZipWriter::add(zip_t* archive, const Entry& entry) {
    if (!entry.bytes)
        return zip_dir_add(archive, entry.name.c_str(), 0) >= 0;
    zip_source_t* source = zip_source_buffer(archive, entry.bytes->data(), entry.bytes->size(), 0);
    if (source && zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) >= 0)
        return true;
    zip_source_free(source);
    return false;
}

std::optional<std::string> ZipWriter::to_bytes() const {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    auto archive = open_archive(memory, ZIP_TRUNCATE);
    if (!archive || !std::ranges::all_of(entries_, [&](const Entry& entry) { return add(archive.get(), entry); }) ||
        zip_close(archive.get()) != 0)
        return std::nullopt;
    static_cast<void>(archive.release()); // Closing it has freed it.

    if (zip_source_open(memory.get()) != 0)
        return std::nullopt;
    return read_up_to(UINT64_MAX, [&](char* to, std::size_t size) { return zip_source_read(memory.get(), to, size); });
}

} // namespace koralu
