#include "model/board-file.h"

#include "base/parallel.h"
#include "model/scaled-picture.h"

#include <thread>

namespace koralu {
namespace {

constexpr const char* KEY_FILE_ENTRY = "board";
constexpr std::string_view RESOURCE_PREFIX = "res/";

// Some thousands of full pages.
constexpr std::uint64_t LARGEST_KEY_FILE = 64 << 20;

// Pictures and sounds hardly shrink in an archive, so one that swells far beyond its size is not a board.
std::uint64_t most_resource_bytes(std::size_t archive_size) {
    return std::max<std::uint64_t>(256 << 20, std::uint64_t{20} * archive_size);
}

bool is_content_id(std::string_view name) {
    return name.size() == 32 &&
           std::ranges::all_of(name, [](char c) { return g_ascii_isxdigit(c) && !g_ascii_isupper(c); });
}

// Whether a picture of one size may be one of the other size made smaller in proportion: each side is off from that
// by less than a pixel, as a side that was rounded, or made at least 1, can be.
bool is_smaller_size(Size copy, Size image) {
    return copy.width > 0 && copy.height > 0 && copy.width <= image.width && copy.height <= image.height &&
           copy != image &&
           std::abs(std::int64_t{copy.width} * image.height - std::int64_t{copy.height} * image.width) <
               std::int64_t{image.width} + image.height;
}

// Whether one picture is the other made smaller: their sizes, from the files' headers, say that it may be, and then
// their pixels say whether it is. Another image of the same shape is another picture.
bool is_smaller_copy(const MediaFile& copy, const MediaFile& image) {
    return is_smaller_size(Picture(copy).source_size(), Picture(image).source_size()) &&
           is_scaling_of(load_pixbuf(copy.file), load_pixbuf(image.file));
}

bool is_smaller_copy(std::string_view copy, std::string_view image) {
    const Pixbuf smaller = decode_pixbuf(copy), larger = decode_pixbuf(image);
    return smaller && larger && is_smaller_size(size_of(smaller), size_of(larger)) && is_scaling_of(smaller, larger);
}

} // namespace

std::optional<MissingMedia::Found> MissingMedia::find(const std::string& name, const MediaFile& media, MediaKind kind,
                                                      bool own) {
    if (auto bytes = in_earlier(name, own))
        return Found{std::move(*bytes)};
    if (kind != MediaKind::PICTURE)
        return std::nullopt;
    const Image kept = kept_scaling_of(media.file);
    // Library ids are unique only within a library: what is on show may be another library's picture of the id.
    if (!is_content_id(media.id))
        if (auto bytes = Picture::installed_bytes(media.id);
            bytes && (!kept || is_scaling_of(pixbuf_from_image(kept), decode_pixbuf(*bytes))))
            return Found{std::move(*bytes)};
    if (kept)
        if (auto png = encode_png(pixbuf_from_image(kept)))
            return Found{std::move(*png), true};
    return std::nullopt;
}

std::optional<std::string> MissingMedia::in_earlier(const std::string& name, bool own) {
    const std::string entry_name = std::string(RESOURCE_PREFIX) + name;
    const bool provable = is_content_id(name);
    for (std::size_t i = 0; i < earlier_.size(); ++i) {
        // Whatever this board's file holds under a name, this board's folder held under it when it was read or
        // written. Any other file proves its bytes or serves nothing.
        const bool trusted = own && earlier_[i].ours;
        if (!provable && !trusted)
            continue;
        while (archives_.size() <= i)
            archives_.emplace_back();
        if (!archives_[i]) {
            auto& archive = *(archives_[i] = std::make_unique<Archive>());
            if (auto bytes = earlier_[i].read()) {
                archive.bytes = std::move(*bytes);
                archive.zip = ZipReader::open(archive.bytes);
            }
        }
        const Archive& archive = *archives_[i];
        const ZipReader::Entry* entry = archive.zip ? archive.zip->find(entry_name) : nullptr;
        if (!entry || entry->size > most_resource_bytes(archive.bytes.size()))
            continue;
        auto bytes = archive.zip->read(*entry);
        if (bytes && (trusted || content_id(*bytes) == name))
            return bytes;
    }
    return std::nullopt;
}

void BoardBoardFile::add_resource_picture(const FieldPlace& at, const std::optional<Picture>& picture) {
    if (!picture)
        return;
    const std::string name = add_resource(picture->media(), MediaKind::PICTURE);
    note_own_file(at, name, picture->media());
    key_file.set_string(at.group, at.key, name);
    key_file.set_string(at.group, at.key + "_id", name);
}

void BoardBoardFile::add_resource_sound(const FieldPlace& at, const std::optional<Sound>& sound) {
    if (!sound)
        return;
    const std::string name = add_resource(sound->media(), MediaKind::SOUND);
    note_own_file(at, name, sound->media());
    key_file.set_string(at.group, at.key, name);
    key_file.set_string(at.group, at.key + "_src_filename", sound->src_filename());
    key_file.set_bool(at.group, at.key + "_is_recording", sound->is_recording());
}

std::optional<Picture> BoardBoardFile::get_resource_picture(const FieldPlace& at) const {
    const MediaFile* media = get_resource(at);
    return media ? std::optional(Picture(*media)) : std::nullopt;
}

std::optional<Sound> BoardBoardFile::get_resource_sound(const FieldPlace& at) const {
    const MediaFile* media = get_resource(at);
    if (!media)
        return std::nullopt;
    return Sound(*media, key_file.get_string(at.group, at.key + "_src_filename"),
                 key_file.get_bool(at.group, at.key + "_is_recording", false));
}

void BoardBoardFile::note_own_file(const FieldPlace& at, const std::string& name, const MediaFile& media) {
    if (const auto held = resources_.find(name); held != resources_.end() && held->second.media.file != media.file)
        own_files_.insert_or_assign({at.group, at.key}, media.file);
}

std::string BoardBoardFile::add_resource(const MediaFile& media, MediaKind kind) {
    // A picture made again from a scaling is not the picture that its id names, so it never takes that name from the
    // one that is: it is stored under the content id of what the save finds for it.
    if (media.folder && media.file == media.folder->file(media.id) && media.folder->is_made_again(media.id)) {
        const auto [known, added] = names_made_again_.try_emplace(media.file);
        if (added) {
            known->second = stand_in_name();
            resources_.try_emplace(known->second, media, kind, true);
        }
        return known->second;
    }
    // A name that is no content id says nothing of what another board's picture or sound is, so that one is stored
    // under the content id of its bytes, once they are known, as a picture of that id would be. Once stored, it is
    // known by that id even when its file has gone.
    if (!is_own(media) && !is_content_id(media.id)) {
        const auto [known, added] = names_of_others_.try_emplace(media.file);
        if (added) {
            if (const auto bytes = read_file(media.file))
                return known->second = add_under(content_id(*bytes), media, kind);
            if (const auto saved = others_saved_as.find(media.file); saved != others_saved_as.end())
                known->second = saved->second;
            else
                known->second = stand_in_name();
        }
        resources_.try_emplace(known->second, media, kind);
        return known->second;
    }
    return add_under(media.id, media, kind);
}

std::string BoardBoardFile::add_under(const std::string& id, const MediaFile& media, MediaKind kind) {
    const auto [held, added] = resources_.try_emplace(id, media, kind);
    Resource& holder = held->second;
    if (added || holder.media.file == media.file)
        return id;
    // One image made smaller for places that allow different sizes keeps the id of its full size, here and in a board
    // that a cell was pasted or a page imported from: the copy with more pixels serves every place.
    if (kind == MediaKind::PICTURE && is_content_id(id)) {
        // Each place of one copy asks again, and finding out decodes both.
        const auto smaller_copy = [this](const MediaFile& copy, const MediaFile& image) {
            const auto [known, added] = smaller_copies_.try_emplace({copy.file, image.file});
            if (added)
                known->second = is_smaller_copy(copy, image);
            return known->second;
        };
        const bool larger = smaller_copy(holder.media, media);
        if (larger || smaller_copy(media, holder.media)) {
            if (larger)
                take_over(holder, media);
            else if (!holder.outdone_copy && is_own_working_copy(media))
                holder.outdone_copy = media;
            return id;
        }
    }
    // Media from different libraries, or scaled for different places, can share an id without being the same.
    const auto bytes = read_file(media.file);
    const auto held_bytes = read_file(holder.media.file);
    if (bytes && bytes == held_bytes)
        return id;
    const std::string name = bytes ? content_id(*bytes) : stand_in_name();
    if (name != id) {
        // Under a name that is this board's, its file is to hold what its folder holds, as later saves trust: another
        // board's picture that only bears the id is stored under the content id of its own too.
        if (bytes && is_own(media) && !is_own(holder.media))
            stand_ins_.insert(id);
        return resources_.try_emplace(name, media, kind).first->first;
    }
    // These are the very bytes of the id, which the holder only bears: they serve its places if it has none, and
    // otherwise take the id from it, which is stored under the content id of its own.
    if (!held_bytes) {
        take_over(holder, media);
        return id;
    }
    stand_ins_.insert(id);
    const std::string stand_in = stand_in_name();
    resources_.try_emplace(stand_in, media, kind);
    return stand_in;
}

void BoardBoardFile::take_over(Resource& holder, const MediaFile& media) {
    if (!holder.outdone_copy && is_own_working_copy(holder.media))
        holder.outdone_copy = holder.media;
    holder.media = media;
}

bool BoardBoardFile::is_own_working_copy(const MediaFile& media) const {
    return media.folder && media.file == media.folder->file(media.id) && is_own(media);
}

bool BoardBoardFile::is_own(const MediaFile& media) const {
    return !own_folder || !media.folder || media.folder == own_folder;
}

std::string BoardBoardFile::stand_in_name() {
    for (std::size_t number = stand_ins_.size();; ++number)
        if (std::string name = "~" + std::to_string(number); !resources_.contains(name)) {
            stand_ins_.insert(name);
            return name;
        }
}

std::optional<MissingMedia::Found> BoardBoardFile::fetch(const std::string& name, const Resource& resource,
                                                         MissingMedia* missing) {
    const MediaFile& media = resource.media;
    std::optional<MissingMedia::Found> found;
    // A picture made again from a scaling comes back whole where an earlier file holds what its id names.
    if (resource.made_again && missing)
        if (auto bytes = missing->in_earlier(media.id, is_own(media)))
            found = MissingMedia::Found{std::move(*bytes)};
    if (!found) {
        if (auto bytes = read_file(media.file)) {
            if (const auto& outdone = resource.outdone_copy)
                (void)outdone->folder->store(outdone->id, *bytes);
            return MissingMedia::Found{std::move(*bytes), resource.made_again};
        }
        // A stand-in names nothing outside this save, so what it stands in for is looked for by its id.
        if (missing)
            found = missing->find(stand_ins_.contains(name) ? media.id : name, media, resource.kind, is_own(media));
        if (!found)
            return std::nullopt;
    }
    // For the page on show, and for the next save. The id keeps naming the picture, as it does a picture that was
    // made smaller than its image.
    if (media.folder && media.file == media.folder->file(media.id))
        (void)(found->from_scaling ? media.folder->store_made_again(media.id, found->bytes)
                                   : media.folder->store(media.id, found->bytes));
    return found;
}

// The keys that name a resource are looked at only when one is renamed or lost, which is seldom: a picture's key has
// its "_id" beside it, and a sound's its "_src_filename".
void BoardBoardFile::rename_or_leave_out(const std::map<std::string, std::string>& renamed,
                                         const std::map<std::string, Path>& gone) {
    for (const std::string& group : key_file.groups())
        for (const std::string& key : key_file.keys(group)) {
            std::string name = key_file.get_string(group, key);
            const bool picture = key_file.has_key(group, key + "_id");
            if (!picture && !key_file.has_key(group, key + "_src_filename"))
                continue;
            if (const auto found = renamed.find(name); found != renamed.end()) {
                key_file.set_string(group, key, found->second);
                if (picture)
                    key_file.set_string(group, key + "_id", found->second);
            } else if (const auto lost = gone.find(name); lost != gone.end()) {
                for (const char* suffix : {"", "_id", "_src_filename", "_is_recording"})
                    key_file.remove_key(group, key + suffix);
                const auto own = own_files_.find({group, key});
                lost_.push_back({{group, key},
                                 own != own_files_.end() ? own->second : lost->second,
                                 picture ? MediaKind::PICTURE : MediaKind::SOUND});
            }
        }
}

const MediaFile* BoardBoardFile::get_resource(const FieldPlace& at) const {
    const auto found = resources_.find(key_file.get_string(at.group, at.key));
    return found != resources_.end() ? &found->second.media : nullptr;
}

std::vector<int> BoardBoardFile::numbers_present(const std::string& kind, int count) const {
    std::vector<int> numbers;
    for (int number = 1; number <= count; ++number) {
        if (misses_left_ == 0) {
            if (!numbered_groups_)
                numbered_groups_.emplace(key_file);
            const auto present = numbered_groups_->present(kind, count);
            return {present.begin(), present.end()};
        }
        if (key_file.has_group(numbered_group(kind, number)))
            numbers.push_back(number);
        else
            --misses_left_;
    }
    return numbers;
}

BoardResult BoardBoardFile::save_to_zip(std::string& archive, MissingMedia* missing) {
    // On a device that runs for weeks, the system's cleaner of old temporary files may have taken some. Most of them
    // can still be found; the rest of the board is worth more than those that cannot.
    lost_.clear();
    std::vector<std::pair<std::string, std::string>> stored;
    struct Stored {
        std::size_t index; // In `stored`.
        const Resource* resource;
        bool named_by_bytes; // The name is the content id of the bytes; otherwise they only bear it.
    };
    std::map<std::string, Stored> names_stored;
    std::map<std::string, std::string> renamed;
    std::map<std::string, Path> gone;
    std::uint64_t resource_bytes = 0;
    const auto store = [&](const std::string& name, std::string bytes, const Resource& resource, bool named_by_bytes) {
        if (names_stored.try_emplace(name, stored.size(), &resource, named_by_bytes).second) {
            resource_bytes += bytes.size();
            stored.emplace_back(std::string(RESOURCE_PREFIX) + name, std::move(bytes));
        }
    };
    for (const auto& [name, resource] : resources_) {
        auto found = fetch(name, resource, missing);
        if (!found) {
            gone.emplace(name, resource.media.file);
            continue;
        }
        // Pixels made again from a scaling are not what any id names but their own.
        const bool named_by_bytes = stand_ins_.contains(name) || found->from_scaling;
        std::string stored_name = named_by_bytes ? content_id(found->bytes) : name;
        if (stored_name != name)
            renamed[name] = stored_name;
        const auto held = names_stored.find(stored_name);
        if (held == names_stored.end()) {
            store(stored_name, std::move(found->bytes), resource, named_by_bytes);
            continue;
        }
        const auto [index, holder, held_by_bytes] = held->second;
        if (!named_by_bytes || held_by_bytes || stored[index].second == found->bytes)
            continue;
        // Found again, the very bytes of an id meet what only bore it: a smaller copy of that image, which they serve
        // too, or another picture, which keeps its own under its content id.
        held->second = {index, &resource, true};
        std::string held_bytes = std::exchange(stored[index].second, std::move(found->bytes));
        resource_bytes -= held_bytes.size();
        resource_bytes += stored[index].second.size();
        if (resource.kind != MediaKind::PICTURE || !is_smaller_copy(held_bytes, stored[index].second)) {
            const std::string own_name = content_id(held_bytes);
            renamed[stored_name] = own_name;
            store(own_name, std::move(held_bytes), *holder, true);
        }
    }
    if (!renamed.empty() || !gone.empty())
        rename_or_leave_out(renamed, gone);
    for (const auto& [file, name] : names_of_others_)
        if (!gone.contains(name)) {
            const auto found = renamed.find(name);
            others_saved_as.insert_or_assign(file, found != renamed.end() ? found->second : name);
        }

    std::string text = key_file.to_data();
    if (text.size() > LARGEST_KEY_FILE)
        return BoardResult::IO_ERROR;
    ZipWriter zip;
    zip.add_file(KEY_FILE_ENTRY, std::move(text));
    zip.add_folder(std::string(RESOURCE_PREFIX));
    for (auto& [entry, bytes] : stored)
        zip.add_file(entry, std::move(bytes));

    auto packed = zip.to_bytes();
    if (!packed)
        return BoardResult::CANNOT_CREATE_ARCHIVE;
    archive = std::move(*packed);
    return resource_bytes <= most_resource_bytes(archive.size()) ? BoardResult::OK : BoardResult::IO_ERROR;
}

BoardResult BoardBoardFile::load_from_zip(std::string_view archive, const std::shared_ptr<MediaFolder>& folder) {
    const auto zip = ZipReader::open(archive);
    const ZipReader::Entry* keys = zip ? zip->find(KEY_FILE_ENTRY) : nullptr;
    if (!keys || keys->size == 0 || keys->size > LARGEST_KEY_FILE)
        return BoardResult::NOT_A_BOARD;

    std::uint64_t allowance = most_resource_bytes(archive.size());
    std::vector<const ZipReader::Entry*> wanted;
    for (const ZipReader::Entry& entry : zip->entries()) {
        if (!entry.name.starts_with(RESOURCE_PREFIX) || entry.name == RESOURCE_PREFIX)
            continue;
        if (!is_plain_file_name(entry.name.substr(RESOURCE_PREFIX.size())) || entry.size > allowance)
            return BoardResult::NOT_A_BOARD;
        allowance -= entry.size;
        wanted.push_back(&entry);
    }

    // Inflating the pictures and reading the keys are most of the time that opening a board takes, and neither needs
    // the other: the cores share the pictures while this thread reads the keys. A reader serves one thread only, so
    // each share has its own; they are opened here, since opening one resets the time zone.
    std::vector<std::optional<ZipReader>> readers(std::min<std::size_t>(wanted.size(), 8));
    for (auto& reader : readers)
        reader = ZipReader::open(archive);
    std::vector<char> stored(wanted.size(), false);
    BoardResult read = BoardResult::IO_ERROR;
    {
        const std::jthread unpacking([&] {
            parallel_for(readers.size(), [&](std::size_t share) {
                const auto& reader = readers[share];
                for (std::size_t i = share; reader && i < wanted.size(); i += readers.size()) {
                    const auto bytes = reader->read(*wanted[i]);
                    stored[i] = bytes && folder->store(wanted[i]->name.substr(RESOURCE_PREFIX.size()), *bytes);
                }
            });
        });
        if (const auto text = zip->read(*keys)) {
            auto parsed = KeyFile::parse(*text);
            read = parsed ? BoardResult::OK : BoardResult::NOT_A_BOARD;
            if (parsed)
                key_file = std::move(*parsed);
        }
    }
    if (read != BoardResult::OK)
        return read;
    if (std::ranges::count(stored, false) > 0)
        return BoardResult::IO_ERROR;
    for (const ZipReader::Entry* entry : wanted) {
        const std::string name = entry->name.substr(RESOURCE_PREFIX.size());
        resources_[name] = {{name, folder->file(name), folder}, MediaKind::PICTURE, false, std::nullopt};
    }
    return BoardResult::OK;
}

} // namespace koralu
