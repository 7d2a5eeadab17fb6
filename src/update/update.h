// Finds out, in the background, which components are missing or out of date, and notes it in the settings.
#pragma once

#include "base/background-job.h"
#include "update/components.h"
#include "update/service.h"

#include <sigc++/sigc++.h>

namespace koralu {

class Update {
public:
    explicit Update(Settings& settings) : settings_(settings) {}

    // Calls `done` once, unless it has been disconnected by then. A check that overtakes another answers the callers
    // of both.
    sigc::connection check_async(const sigc::slot<void()>& done);

    // The latest check got no answer, or none that it understood.
    bool failed() const { return failed_; }
    // The first thing that went wrong in the latest check, which may have learnt something all the same.
    ServiceProblem problem() const { return problem_; }
    // The application and then the plug-ins, as of the latest check that did not fail. The application's version is
    // empty when that check did not learn it.
    const std::vector<UpdateComponent>& components() const { return components_; }
    bool available() const;

    // From now on, the component at this index is not offered.
    void note_installed(std::size_t index);

    // These take the time in microseconds since the epoch. The first holds an hour after the last check.
    bool check_is_due(std::int64_t now);
    // True at most once a day, and only while there are updates to tell the user of.
    bool take_warning(std::int64_t now);

    Service make_service() const { return Service(settings_, patience); }

    std::chrono::seconds patience{20};

private:
    struct Outcome {
        ServiceProblem problem = ServiceProblem::NONE;
        std::optional<UpdateComponent> application = {};            // Nothing unless the version reply was understood.
        std::optional<std::vector<UpdatePluginDesc>> required = {}; // Nothing unless the list was understood.
        std::vector<UpdatePluginDesc> installed = {};
    };

    static Outcome check(const Service& service, const std::stop_token& stop);
    void publish(Outcome outcome);
    void record();

    Settings& settings_;
    bool failed_ = false;
    ServiceProblem problem_ = ServiceProblem::NONE;
    std::vector<UpdatePluginDesc> required_plugins_;
    ReplyText application_url_;
    std::vector<UpdateComponent> components_{UpdateComponent::application()};
    sigc::signal<void()> callers_;
    BackgroundJob job_;
};

// Saves them, with a warning in the log if that fails: nothing that the updater notes is worth a message box.
void save_update_settings(const Settings& settings);

} // namespace koralu
