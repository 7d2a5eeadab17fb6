// The people who share this installation, each with a profile folder, and which of them is active.
#pragma once

#include "base/property.h"
#include "draw/images.h"

namespace koralu {

struct User {
    std::string name; // Also the name of the profile folder.
    Pixbuf pixbuf;    // Neither picture is ever null.
    Pixbuf thumb;
};

enum class UserResult { DONE, INVALID_NAME, NAME_TAKEN, FAILED };

// There is always an active user. The list changes only once the profile folder has.
class Users {
public:
    // Reads the profiles. Where there is none, it makes one, named in the interface language.
    Users();
    Users(const Users&) = delete;
    Users& operator=(const Users&) = delete;

    const std::vector<User>& user_list() const { return users_; }
    // The pointer lasts until the list changes.
    const User* find(std::string_view name) const;

    const Property<std::string>& active_user_name() const { return active_name_; }
    const Property<Pixbuf>& active_user_pixbuf() const { return active_pixbuf_; }
    // False for a name that is not in the list.
    bool set_active_user(const std::string& name);

    [[nodiscard]] UserResult create_user(const std::string& name);
    [[nodiscard]] UserResult rename_user(const std::string& name, const std::string& new_name);
    // With the whole profile. The active user cannot be removed.
    [[nodiscard]] bool remove_user(const std::string& name);
    [[nodiscard]] bool change_user_image(const std::string& name, const Path& image_file);

    // A user was added, renamed, removed or given a picture.
    sigc::signal<void()> list_changed;

private:
    std::vector<User>::iterator position(std::string_view name);
    UserResult check_new_name(const std::string& name) const;
    void activate(const User& user);

    std::vector<User> users_;
    Property<std::string> active_name_;
    Property<Pixbuf> active_pixbuf_;
};

} // namespace koralu
