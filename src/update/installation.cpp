/*
 * Walks through the wanted components one at a time: each is downloaded in the background, its
 * installer runs as a child process, and the outcome leads on to the next index. install_from
 * picks the component, download and run_installer do the work, conclude reports a step and calls
 * install_from again, and end stops the walk.
 */
#include "update/installation.h"

#include "config/folders.h"
#include "config/settings.h"
#include "native/nwin.h"

#include <glibmm/main.h>
#include <glibmm/spawn.h>

namespace koralu {
namespace {

// The application's installer waits for us to end, so we cannot wait for it. It gets this long to refuse its job.
constexpr Duration PROBATION = 1s;
constexpr Duration REPORT_INTERVAL = 100ms;

} // namespace

Installation::Installation(Update& update, Settings& settings, std::function<bool()> ready_to_quit, Clock& clock)
    : update_(update), settings_(settings), ready_to_quit_(std::move(ready_to_quit)), probation_(clock) {}

Installation::~Installation() {
    discard_installer();
}

void Installation::cancel() {
    cancelled_ = true;
    if (download_.running())
        end(InstallEnd::CANCELLED);
}

void Installation::install_from(std::size_t index) {
    const auto next = std::ranges::find_if(components_.begin() + index, components_.end(), &UpdateComponent::wanted);
    if (next == components_.end())
        return end(InstallEnd::FINISHED);
    // A cancel that came while an installer ran takes effect here, once conclude has moved on. If
    // nothing wanted is left by then, the run counts as finished.
    if (cancelled_)
        return end(InstallEnd::CANCELLED);
    index_ = next - components_.begin();
    download();
}

void Installation::download() {
    // The server has no say in the name.
    installer_ = update_download_filename("installer-" + take_string(g_uuid_string_random()));
    // Called during the transfer, so it posts to the mailbox instead of emitting directly. After a
    // first report at 0 ms, one at 40 ms is dropped and one at 110 ms passes.
    const auto report = [this, post = reports_.sender(), due = Duration()](auto total, auto downloaded) mutable {
        if (total == 0 || main_clock().now() < due)
            return;
        due = main_clock().now() + REPORT_INTERVAL;
        post([=, this] { progressed.emit(total, downloaded); });
    };
    download_.start([service = update_.make_service(), url = component().installer_url(), file = installer_, report](
                        const std::stop_token& stop) { return service.download_installer(url, file, report, stop); },
                    [this](bool genuine) { genuine ? run_installer() : conclude(InstallStep::DOWNLOAD_FAILED); });
    stepped.emit(InstallStep::DOWNLOADING);
}

void Installation::run_installer() {
    stepped.emit(InstallStep::INSTALLING);
    if (component().is_application && !ready_to_quit_())
        return end(InstallEnd::DECLINED);

    Glib::Pid process = 0;
    try {
        // Without DO_NOT_REAP_CHILD, GLib would reap the process itself and the child watch below
        // could not learn its exit status.
        Glib::spawn_async("", std::vector<std::string>{installer_, "/S"}, nwin_child_environment(),
                          Glib::SPAWN_DO_NOT_REAP_CHILD, {}, &process);
    } catch (const Glib::Error&) {
        return conclude(InstallStep::INSTALL_FAILED);
    }
    process_ +=
        Glib::signal_child_watch().connect([this](Glib::Pid, int status) { on_installer_ended(status == 0); }, process);
    if (component().is_application)
        probation_.once(PROBATION, [this] { hand_over(); });
}

// For the application, a non-zero exit during the probation is a failure, while a zero exit hands
// over at once without waiting for the timer.
void Installation::on_installer_ended(bool succeeded) {
    probation_.stop();
    if (!succeeded)
        return conclude(InstallStep::INSTALL_FAILED);
    if (component().is_application)
        return hand_over();
    update_.note_installed(index_);
    conclude(InstallStep::INSTALLED);
}

// The installer's file must outlast us; the next start removes it.
void Installation::hand_over() {
    process_.clear();
    // Emptying installer_ keeps the discard_installer in end, and the one in the destructor, from
    // deleting the file that is still needed.
    settings_.installer_filename = std::exchange(installer_, {});
    save_update_settings(settings_);
    end(InstallEnd::MUST_QUIT);
}

// A failed component does not stop the run: after index 1 the search resumes at index 2.
void Installation::conclude(InstallStep step) {
    discard_installer();
    stepped.emit(step);
    install_from(index_ + 1);
}

void Installation::end(InstallEnd how) {
    discard_installer();
    ended.emit(how);
}

void Installation::discard_installer() {
    download_.cancel();
    reports_.discard();
    if (!installer_.empty())
        remove_path(std::exchange(installer_, {}));
}

} // namespace koralu
