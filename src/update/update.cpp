/*
 * Runs the check in the background and turns what it finds into the list of components. check is
 * static and works on its own Service, so it touches no member; publish then merges its Outcome
 * into the state kept from earlier checks, and record saves whether anything is still wanted.
 */
#include "update/update.h"

#include "base/paths.h"
#include "config/settings.h"

namespace koralu {
namespace {

// A time in the future was noted by a clock that was wrong, and is forgotten.
bool has_passed(std::chrono::microseconds period, Settings& settings, Property<std::int64_t>& since, std::int64_t now) {
    // Zero makes the period count as passed at once. Otherwise the comparison is strict: with a
    // period of one hour, a time exactly 3,600,000,000 microseconds ago has not passed yet.
    if (since > now) {
        since = 0;
        save_update_settings(settings);
    }
    return since < now - period.count();
}

} // namespace

sigc::connection Update::check_async(const sigc::slot<void()>& done) {
    job_.start([service = make_service()](const std::stop_token& stop) { return check(service, stop); },
               [this](Outcome outcome) {
                   publish(std::move(outcome));
                   // The callers are taken out before they are called, so each is called for one
                   // outcome only, and one that starts another check joins a fresh signal. They
                   // come after publish so that they see the new state.
                   std::exchange(callers_, {}).emit();
               });
    return callers_.connect(done);
}

bool Update::available() const {
    return std::ranges::any_of(components_, &UpdateComponent::wanted);
}

// An index outside the list throws. Once the last wanted component is noted, record clears
// updates_available and take_warning stays silent.
void Update::note_installed(std::size_t index) {
    components_.at(index).wanted = false;
    record();
}

bool Update::check_is_due(std::int64_t now) {
    return has_passed(1h, settings_, settings_.last_update_check, now);
}

bool Update::take_warning(std::int64_t now) {
    if (!settings_.updates_available || !has_passed(24h, settings_, settings_.last_update_warning, now))
        return false;
    settings_.last_update_warning = now;
    save_update_settings(settings_);
    return true;
}

Update::Outcome Update::check(const Service& service, const std::stop_token& stop) {
    Outcome outcome;
    const ServiceReply version = service.get_update_version(stop);
    if (version.result)
        outcome.application = parse_version_reply(*version.result);
    outcome.problem = version.problem != ServiceProblem::NONE ? version.problem
                      : outcome.application                   ? ServiceProblem::NONE
                                                              : ServiceProblem::NOT_UNDERSTOOD;

    // A newer check has taken over, and this one's outcome will be dropped.
    if (stop.stop_requested())
        return outcome;
    // The plug-ins are worth their check even when the application's version could not be learnt.
    ServiceReply list = service.get_plugin_list(stop);
    if (list.result)
        outcome.required = parse_plugin_list(std::move(*list.result));
    // The version's problem takes precedence: if that request was UNREACHABLE and the list gave
    // SERVER_ERROR, UNREACHABLE is kept.
    if (outcome.problem == ServiceProblem::NONE)
        outcome.problem = list.problem;
    outcome.installed = read_installed_plugins(util_plugins_filename());
    return outcome;
}

void Update::publish(Outcome outcome) {
    problem_ = outcome.problem;
    // One understood reply is enough for success. On failure the earlier components and the time
    // of the last check stay as they were.
    failed_ = !outcome.application && !outcome.required;
    if (failed_)
        return;
    // Without a new list, the one from an earlier check is compared with the plug-ins installed
    // now.
    if (outcome.required)
        required_plugins_ = std::move(*outcome.required);
    UpdateComponent unknown = UpdateComponent::application();
    unknown.version.clear();
    UpdateComponent application = outcome.application.value_or(unknown);
    // A reply that names a version without its address keeps the address of the latest that gave one.
    if (!application.url.empty())
        application_url_ = application.url;
    else if (application.wanted)
        application.url = application_url_;
    // The application is at index 0 and the required plug-ins follow in their order, the first at
    // index 1; note_installed relies on these positions.
    components_ = {std::move(application)};
    for (const UpdatePluginDesc& plugin : required_plugins_)
        components_.push_back(plugin.compared_with(outcome.installed));
    settings_.last_update_check = g_get_real_time();
    record();
}

void Update::record() {
    settings_.updates_available = available();
    save_update_settings(settings_);
}

void save_update_settings(const Settings& settings) {
    if (!settings.save_to_file())
        g_warning("Could not save the settings");
}

} // namespace koralu
