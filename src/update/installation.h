// Downloads and runs the installers of the components that a check found wanting, one after the other.
#pragma once

#include "base/connections.h"
#include "update/update.h"

namespace koralu {

enum class InstallStep { DOWNLOADING, INSTALLING, INSTALLED, DOWNLOAD_FAILED, INSTALL_FAILED };

enum class InstallEnd {
    FINISHED,  // Every component has had its turn, whatever came of it.
    CANCELLED, // By `cancel`.
    DECLINED,  // The program was not ready to end.
    MUST_QUIT, // The application's installer runs, and needs this program out of its way.
};

// It lives on the main thread, and serves for one run.
class Installation {
public:
    // `ready_to_quit` is asked before the application's installer starts.
    Installation(Update& update, Settings& settings, std::function<bool()> ready_to_quit, Clock& clock = main_clock());
    ~Installation();

    void start() { install_from(0); }
    // A download ends at once. An installer is left to finish, since half an installation may be worse than none.
    void cancel();

    // The component whose turn it is, and its index among the update's components.
    const UpdateComponent& component() const { return components_.at(index_); }
    std::size_t index() const { return index_; }

    sigc::signal<void(InstallStep)> stepped;
    sigc::signal<void(std::int64_t total, std::int64_t downloaded)> progressed;
    sigc::signal<void(InstallEnd)> ended; // Once.

private:
    void install_from(std::size_t index);
    void download();
    void run_installer();
    void on_installer_ended(bool succeeded);
    void hand_over();
    void conclude(InstallStep step);
    void end(InstallEnd how);
    void discard_installer();

    Update& update_;
    Settings& settings_;
    const std::function<bool()> ready_to_quit_;
    const std::vector<UpdateComponent> components_ = update_.components();
    std::size_t index_ = 0;
    Path installer_;
    bool cancelled_ = false;

    Connections process_;
    Timer probation_;
    Mailbox reports_;
    BackgroundJob download_;
};

} // namespace koralu
