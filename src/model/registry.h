// The classes of commands, and those of text contents, by the names under which board files store them.
#pragma once

#include "model/board-file.h"

namespace koralu {

// The classes themselves live on higher floors, and are added at start-up.
template <class Base> class Registry {
public:
    template <class... Classes> static void add() { (add(std::make_shared<Classes>()), ...); }

    // One object of each class, with its default settings, in the order in which they were added.
    static const std::vector<std::shared_ptr<const Base>>& prototypes() { return prototypes_; }

    // Both give null for a name that is none of this registry's.
    static const Base* find(std::string_view type_name) {
        const auto found = position(type_name);
        return found != prototypes_.end() ? found->get() : nullptr;
    }
    static std::shared_ptr<Base> create(std::string_view type_name) {
        const Base* prototype = find(type_name);
        return prototype ? prototype->clone() : nullptr;
    }

private:
    static auto position(std::string_view type_name) {
        return std::ranges::find_if(prototypes_, [&](const auto& one) { return one->type().type_name == type_name; });
    }

    static void add(std::shared_ptr<const Base> prototype) {
        if (const auto known = position(prototype->type().type_name); known != prototypes_.end())
            *known = std::move(prototype);
        else
            prototypes_.push_back(std::move(prototype));
    }

    static inline std::vector<std::shared_ptr<const Base>> prototypes_;
};

// Gives a command or a text content its copying, loading and saving. `Self` has a constant `TYPE` and, if it has
// settings, lists them in `each_field`:
//
//     class CmdJump : public Registered<CmdJump, Command> { ... };
template <class Self, class Base> class Registered : public Base {
public:
    const typename Base::Type& type() const override { return Self::TYPE; }

    std::shared_ptr<typename Base::Root> clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }

    void load_from_file(const BoardBoardFile& file, const std::string& group) override {
        load_fields(static_cast<Self&>(*this), file, group);
    }

    void save_to_file(BoardBoardFile& file, const std::string& group) const override {
        file.key_file.set_string(group, Base::TYPE_KEY, Self::TYPE.type_name);
        save_fields(static_cast<const Self&>(*this), file, group);
    }
};

} // namespace koralu
