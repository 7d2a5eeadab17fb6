/*
 * Mirrors the profile folders in a list of users and remembers which one is active. Changes reach
 * the disk first and the list second, so a failed operation leaves the list as it was, and
 * list_changed is emitted last. A change of the active name goes through activate(), which also
 * stores it for the next start.
 */
#include "config/users.h"

#include "base/i18n.h"
#include "base/key-file.h"
#include "base/paths.h"
#include "config/folders.h"

namespace koralu {
namespace {

constexpr Size PICTURE_SIZE{225, 225};
constexpr Size THUMB_SIZE{128, 128};

Path users_filename() {
    return util_config_filename("users");
}

// The name serves as a folder name and as text on the screen, so it must suit both. The
// constructor passes over folders that fail this test.
bool is_user_name(const std::string& name) {
    return is_plain_file_name(name) && g_utf8_validate(name.c_str(), -1, nullptr);
}

User make_user(const std::string& name, const Pixbuf& picture) {
    return {name, fit_pixbuf(picture, PICTURE_SIZE), fit_pixbuf(picture, THUMB_SIZE)};
}

User load_user(const std::string& name) {
    const Path own = user_picture_filename(name);
    // Falls back from the user's own picture to the default one, and to a generated image if the
    // chosen file cannot be loaded, so that make_user() gets a picture to scale.
    const Pixbuf picture = load_pixbuf(file_exists(own) ? own : util_resource_filename("user-images/default.png"));
    return make_user(name, picture ? picture : pixbuf_from_image(make_image(PICTURE_SIZE)));
}

} // namespace

Users::Users() {
    for (const Path& entry : list_folder(profiles_folder()))
        if (is_folder(entry) && is_user_name(entry.filename()))
            users_.push_back(load_user(entry.filename()));
    // Someone must be able to speak even where no profile can be stored.
    if (users_.empty() && create_user(_("User")) != UserResult::DONE)
        users_.push_back(load_user(_("User")));

    const auto file = KeyFile::load(users_filename());
    // The list has at least one user by now, so front() is valid. It steps in when there is no
    // file or when the remembered profile is gone.
    if (!file || !set_active_user(file->get_string("Users", "active_user")))
        activate(users_.front());
}

const User* Users::find(std::string_view name) const {
    const auto user = std::ranges::find(users_, name, &User::name);
    return user != users_.end() ? &*user : nullptr;
}

bool Users::set_active_user(const std::string& name) {
    const User* user = find(name);
    // Choosing the active user again succeeds without writing the file.
    if (user && name != active_name_())
        activate(*user);
    return user != nullptr;
}

UserResult Users::create_user(const std::string& name) {
    if (const UserResult refusal = check_new_name(name); refusal != UserResult::DONE)
        return refusal;
    if (!make_folder(profile_filename(name)))
        return UserResult::FAILED;
    users_.push_back(load_user(name));
    list_changed.emit();
    return UserResult::DONE;
}

UserResult Users::rename_user(const std::string& name, const std::string& new_name) {
    const auto user = position(name);
    if (user == users_.end())
        return UserResult::FAILED;
    // This must come before check_new_name(), which would report the user's own name as taken.
    if (new_name == name)
        return UserResult::DONE;
    if (const UserResult refusal = check_new_name(new_name); refusal != UserResult::DONE)
        return refusal;
    if (std::rename(profile_filename(name).c_str(), profile_filename(new_name).c_str()) != 0)
        return UserResult::FAILED;

    // Noted before the entry changes, because `name` may refer to the very string that is about to
    // be overwritten.
    const bool active = name == active_name_();
    user->name = new_name;
    if (active)
        activate(*user);
    list_changed.emit();
    return UserResult::DONE;
}

bool Users::remove_user(const std::string& name) {
    const auto user = position(name);
    // The order matters: the folder is deleted only once the user is known to exist and not to be
    // active. Since the active user stays, the list cannot become empty.
    if (user == users_.end() || name == active_name_() || !remove_path(profile_filename(name)))
        return false;
    users_.erase(user);
    list_changed.emit();
    return true;
}

bool Users::change_user_image(const std::string& name, const Path& image_file) {
    const auto user = position(name);
    const Pixbuf picture = load_pixbuf(image_file);
    if (user == users_.end() || !picture)
        return false;
    // Whatever can fail works on this separate User, and the entry is replaced only when the PNG
    // is stored. The file receives the fitted picture and not the original image.
    User pictured = make_user(name, picture);
    const auto png = encode_png(pictured.pixbuf);
    if (!png || !util_set_file_contents(user_picture_filename(name), *png))
        return false;

    *user = std::move(pictured);
    // The active picture is a property of its own, so it has to be updated along with the list
    // entry.
    if (user->name == active_name_())
        active_pixbuf_ = user->pixbuf;
    list_changed.emit();
    return true;
}

std::vector<User>::iterator Users::position(std::string_view name) {
    return std::ranges::find(users_, name, &User::name);
}

UserResult Users::check_new_name(const std::string& name) const {
    if (!is_user_name(name))
        return UserResult::INVALID_NAME;
    return find(name) ? UserResult::NAME_TAKEN : UserResult::DONE;
}

void Users::activate(const User& user) {
    // The switch takes effect before the file is written, so a failed save loses only the memory
    // of it.
    active_name_ = user.name;
    active_pixbuf_ = user.pixbuf;

    KeyFile file = KeyFile::versioned();
    file.set_string("Users", "active_user", active_name_);
    if (!file.save(users_filename()))
        g_warning("The active user will not be remembered");
}

} // namespace koralu
