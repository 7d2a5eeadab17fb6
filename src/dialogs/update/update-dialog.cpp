/*
 * Runs the dialog that checks for updates, installs them and tells how it went, either with a list
 * of components or, on a first run, with a slideshow and a single button. The state property
 * decides which buttons work, and callbacks from the check and from the Installation move it on. A
 * first run installs what is offered without asking. The dialog's loop is left only once close()
 * has been called, and what is kept of the result is then read by dlg_update_run(), which acts on
 * it after the dialog is gone.
 */
#include "dialogs/update/update-dialog.h"

#include "config/settings.h"
#include "dialogs/update/slideshow.h"
#include "player/player.h"
#include "ui/message-dialog.h"
#include "update/installation.h"

namespace koralu {
namespace {

std::string words(std::initializer_list<std::string> pieces) {
    return string_join(pieces, " ");
}

// The newer functions count in thousands, or say "MiB".
std::string size_text(std::int64_t bytes) {
    // The function is deprecated in GLib, and the pair of macros silences the warning for this
    // call alone. It counts in steps of 1024, so 1048576 bytes read as "1.0 MB".
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return take_string(g_format_size_for_display(bytes));
    G_GNUC_END_IGNORE_DEPRECATIONS
}

struct Status {
    std::string icon;
    std::string text;
};

const char* describe(ServiceProblem problem) {
    switch (problem) {
    case ServiceProblem::NO_SERVICE: return _("No update service is configured");
    case ServiceProblem::UNREACHABLE: return _("Could not connect to the server");
    case ServiceProblem::SERVER_ERROR: return _("The server answered with an error");
    case ServiceProblem::NOT_UNDERSTOOD: return _("The server's answer was not understood");
    case ServiceProblem::NONE: break;
    }
    return "";
}

// Without a step the component is judged by the check alone, and with one the step decides. The
// missing version is tested first, so a wanted component without one is shown as an error. One
// that is neither wanted nor being installed falls through as INSTALLED: version "2.1" gives
// "Updated to version 2.1".
Status status_of(const UpdateComponent& component, std::optional<InstallStep> step) {
    if (!step && component.version.empty())
        return {"error", _("Version not known")};
    if (!step && component.wanted)
        return {"download_available", words({_("Available version"), component.version})};
    switch (step.value_or(InstallStep::INSTALLED)) {
    case InstallStep::DOWNLOADING: return {"downloading", _("Downloading")};
    case InstallStep::INSTALLING: return {"progress", _("Installing")};
    case InstallStep::DOWNLOAD_FAILED: return {"error", _("Could not download")};
    case InstallStep::INSTALL_FAILED: return {"error", _("Could not install")};
    case InstallStep::INSTALLED: break;
    }
    return {"done", words({_("Updated to version"), component.version})};
}

// A name that a reply left open runs on, and would only be cut off in the row anyway.
std::string shown_name(const UpdateComponent& component) {
    return util_ellipsize_string(component.name, 200);
}

UiRow row_of(const UpdateComponent& component, const Status& status) {
    return {shown_name(component), ui_icon(status.icon), status.text};
}

// A component's icon and name, and its status in a column of its own.
class ComponentRenderer : public UiCellRendererIconText {
public:
    ComponentRenderer() : UiCellRendererIconText({.pixbuf_margin_y = 17, .label_y = BASELINE}) {}

    void paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const override {
        const double column = area.width - 290;
        ui_font().set_on(cr);
        ui_text_color(sensitive).set_on(cr);
        // The status is drawn before the clip is set, which would otherwise cut it away. The clip
        // then keeps a long name out of the status column: in an area 600 wide, names get 310.
        show_text_at(cr, {column + 10, BASELINE}, row.sec_text);
        const auto saved = save_canvas(cr);
        cr->rectangle(0, 0, column, area.height);
        cr->clip();
        UiCellRendererIconText::paint(cr, area, selected, sensitive);
    }

private:
    static constexpr int BASELINE = 30;
};

class DlgUpdate {
public:
    DlgUpdate(Player& player, Gtk::Window& parent, DlgUpdateMode mode);

    // Gives the way in which the installation ended, if there was one.
    std::optional<InstallEnd> run();
    bool installed_something() const { return installed_something_; }

private:
    // NOTHING_TO_DO and OFFERING are what a check leads to, the next three count as busy, and
    // FINISHED leaves nothing but to close.
    enum class State { NOTHING_TO_DO, OFFERING, CHECKING, DOWNLOADING, INSTALLING, FINISHED };

    void add_list();
    void add_slideshow(const UiForm& status_row);
    void show_status(const Status& status);
    void show_outcome();
    void check();
    void install();
    void on_step(InstallStep step);
    void on_progress(std::int64_t total, std::int64_t downloaded);
    void on_end(InstallEnd end);
    void on_main_button();
    void on_close_wanted();
    void close();

    bool busy() const {
        return state_ == State::CHECKING || state_ == State::DOWNLOADING || state_ == State::INSTALLING;
    }

    Player& player_;
    Update& update_ = player_.update;
    // It stands ahead of dialog_, whose initialiser reads it, because members are initialised in
    // the order of their declaration.
    const bool first_run_;
    Property<State> state_ = State::NOTHING_TO_DO;
    Property<std::string> status_text_;
    // Only the count shown on a first run uses these, as in "component 2 of 5".
    int downloads_wanted_ = 0, downloads_started_ = 0;
    std::optional<Status> failure_; // The latest of this installation.
    std::optional<InstallEnd> end_;
    bool installed_something_ = false;
    bool closing_ = false;

    UiDialog dialog_;
    UiRotatingImage status_image_;
    UiTreeView list_{Gtk::make_managed<ComponentRenderer>()};
    std::optional<Installation> installation_;
    Connections checking_;
};

DlgUpdate::DlgUpdate(Player& player, Gtk::Window& parent, DlgUpdateMode mode)
    : player_(player), first_run_(mode == DlgUpdateMode::FIRST_RUN),
      dialog_(&parent, first_run_ ? "Koralu" : _("Updates"),
              first_run_ ? UiDialogDecorationType::MINIMAL : UiDialogDecorationType::NORMAL) {
    const UiForm status_row = dialog_.content.row(10);
    status_row.add(status_image_).valign(Gtk::ALIGN_CENTER);
    status_row.live_label(status_text_).expand();
    first_run_ ? add_slideshow(status_row) : add_list();

    // Someone who only wants to begin is never kept waiting for the network.
    state_.changed.connect([this] { dialog_.bar.button_close.action.sensitive = first_run_ || !busy(); });

    // This comes after the handler above is connected, so that the close button follows the first
    // change of state too. The last outcome is shown without asking the server again. A first run
    // with no host configured skips the check and offers its button right away.
    if (mode == DlgUpdateMode::LAST_OUTCOME)
        show_outcome();
    else if (first_run_ && ServiceConfig::load().host.empty())
        state_ = State::FINISHED;
    else
        check();
}

void DlgUpdate::add_list() {
    using enum State;
    dialog_.content.scrolled(list_, {600, 360}).expand().sensitive_when(!ui_is(state_, CHECKING));
    const UiForm buttons = dialog_.buttons();
    buttons
        .raised_button(
            _("Check now"), [this] { check(); }, 200)
        .sensitive_when(ui_is(state_, NOTHING_TO_DO, OFFERING));
    UiRaisedButton& main = *buttons
                                .raised_button(
                                    {}, [this] { on_main_button(); }, 120)
                                .at_end()
                                .primary()
                                .sensitive_when(ui_is(state_, OFFERING, DOWNLOADING, FINISHED));
    const auto relabel = [this, &main] {
        // DOWNLOADING and INSTALLING both read "Cancel", but the button is insensitive during
        // INSTALLING, so only a download can be cancelled with it. While checking it reads
        // "Install", insensitive as well.
        main.set_label(state_ == FINISHED ? _("Ok") : busy() && state_ != CHECKING ? _("Cancel") : _("Install"));
    };
    ui_follow(main, relabel, state_);
}

void DlgUpdate::add_slideshow(const UiForm& status_row) {
    dialog_.bar.draw_title = false;
    dialog_.bar.button_minimize.action.visible = false;
    auto& slideshow = *Gtk::make_managed<Slideshow>(player_.settings.language, player_.clock);
    dialog_.get_content_area()->pack_start(slideshow, Gtk::PACK_SHRINK);
    // Position -1 moves the content to the end, which puts the status row below the pictures.
    dialog_.get_content_area()->reorder_child(*dialog_.content, -1);

    // The row is as high as its button from the start, so that the window does not jump.
    const auto go = status_row
                        .raised_button(
                            _("Go"), [this] { close(); }, 120)
                        .primary();
    int least = 0, natural = 0;
    // The height is asked for before the last line ties the button's visibility to the state,
    // which hides it until FINISHED.
    go->get_preferred_height(least, natural);
    status_row.size(-1, natural).margins({.top = 11});
    go.shown_when(ui_is(state_, State::FINISHED));
}

std::optional<InstallEnd> DlgUpdate::run() {
    // The dialog's own run() returns on any response, the window's close button and Escape
    // included. Unless close() has been called, that is only a wish to close: on_close_wanted()
    // may turn it down, and the dialog then runs again.
    while (!closing_) {
        dialog_.run();
        if (!closing_)
            on_close_wanted();
    }
    // An empty end_, when nothing was installed or cancelled, equals no value and so brings no
    // message.
    if (end_ == InstallEnd::CANCELLED)
        ui_tell(&dialog_, _("Some resources (such as voices or symbols) will not be available."),
                {.secondary = _("You can download them later in Settings: Updates.")});
    return end_;
}

void DlgUpdate::show_status(const Status& status) {
    status_image_.set_pixbuf(ui_icon(status.icon));
    // Checking and installing use this icon and turn; a download has an icon of its own that
    // stands still.
    status_image_.rotating = status.icon == "progress";
    status_text_ = status.text;
}

// What went wrong comes first, even when the check learnt enough to offer something.
void DlgUpdate::show_outcome() {
    // A check can report a problem and still not count as failed. The status line then shows the
    // error while the state is OFFERING, so that Install works.
    state_ = !update_.failed() && update_.available() ? State::OFFERING : State::NOTHING_TO_DO;
    if (update_.problem() != ServiceProblem::NONE)
        show_status({"error", describe(update_.problem())});
    else
        show_status(update_.available() ? Status{"download_available", _("Updates available")}
                                        : Status{"done", _("All the components are up to date")});
    // After a failed check the rows stay as they are, which is empty when check() led here. After
    // a declined installation this puts each row back to what the check found.
    if (!update_.failed())
        list_.set_rows(
            ui_rows(update_.components(), [](const auto& each) { return row_of(each, status_of(each, {})); }));
}

void DlgUpdate::check() {
    state_ = State::CHECKING;
    list_.set_rows({});
    show_status({"progress", std::string(_("Checking")) + "..."});
    // The connection is kept so that close() can drop it; an answer that came later would
    // otherwise call into a dialog that is closing or gone.
    checking_ += update_.check_async([this] {
        show_outcome();
        // show_outcome() has just set the state that is tested here. With nothing to install, a
        // first run goes on to FINISHED, which brings up its button, while the outcome stays in
        // the status line.
        if (first_run_ && state_ == State::OFFERING)
            install();
        else if (first_run_)
            state_ = State::FINISHED;
    });
}

void DlgUpdate::install() {
    downloads_wanted_ = std::ranges::count_if(update_.components(), &UpdateComponent::wanted);
    // emplace() replaces the Installation of an earlier round, such as one that was declined. The
    // signals are connected before start(), so that a step reported during that call is not lost.
    installation_.emplace(update_, player_.settings, [this] { return player_.confirm_close_board(false, false); });
    installation_->stepped.connect(sigc::mem_fun(*this, &DlgUpdate::on_step));
    installation_->progressed.connect(sigc::mem_fun(*this, &DlgUpdate::on_progress));
    installation_->ended.connect(sigc::mem_fun(*this, &DlgUpdate::on_end));
    installation_->start();
}

void DlgUpdate::on_step(InstallStep step) {
    const UpdateComponent& component = installation_->component();
    const Status status = status_of(component, step);
    // The status line needs the name and version, as in "Installing", the name, the version and
    // "...". The row has the name in its own column and takes the bare status.
    const Status named{status.icon, words({status.text, shown_name(component), component.version})};
    list_.set_row(installation_->index(), row_of(component, status));
    switch (step) {
    case InstallStep::DOWNLOADING:
        state_ = State::DOWNLOADING;
        ++downloads_started_;
        show_status({named.icon, named.text + "..."});
        // This shows the download before any size is known. On a first run it also replaces the
        // text set just above with the count of components, and leaves the icon.
        on_progress(0, 0);
        break;
    case InstallStep::INSTALLING:
        state_ = State::INSTALLING;
        show_status({named.icon, named.text + "..."});
        break;
    case InstallStep::INSTALLED: installed_something_ = true; break;
    case InstallStep::DOWNLOAD_FAILED:
    // A failure is only noted here, without a change of state, and on_end() shows it. A later
    // success does not clear it, and a later failure takes its place.
    case InstallStep::INSTALL_FAILED: failure_ = status; break;
    }
}

void DlgUpdate::on_progress(std::int64_t total, std::int64_t downloaded) {
    // A total of 0 gives no sizes at all, rather than "0/0" in parentheses.
    const std::string sizes = total > 0 ? " (" + size_text(downloaded) + "/" + size_text(total) + ")" : "";
    if (first_run_)
        // TRANSLATORS: Read with spaces between, as in "Downloading component 2 of 5 (1.2 MB/3.4 MB)".
        status_text_ = words({_("Downloading component"), std::to_string(downloads_started_),
                              // TRANSLATORS: Between two numbers, as in "Downloading component 2 of 5".
                              _("of"), std::to_string(downloads_wanted_) + sizes});
    else
        list_.set_row(installation_->index(),
                      // TRANSLATORS: Followed by a space and, in parentheses, how much of how much has come.
                      row_of(installation_->component(), {"downloading", _("Downloading") + sizes}));
}

void DlgUpdate::on_end(InstallEnd end) {
    // Stored ahead of the cases because two of them close the dialog, and run() gives this value
    // to its caller.
    end_ = end;
    switch (end) {
    case InstallEnd::FINISHED:
        // One failed component is enough for the failure to stand in place of "Done", even if the
        // others were installed.
        show_status(failure_.value_or(Status{"done", _("Done")}));
        state_ = State::FINISHED;
        break;
    case InstallEnd::DECLINED:
        show_outcome();
        // A first run has no Install button to try again with, so it finishes where the list would
        // go back to its offer.
        if (first_run_)
            state_ = State::FINISHED;
        break;
    case InstallEnd::CANCELLED:
    case InstallEnd::MUST_QUIT: close(); break;
    }
}

// The button is sensitive in three states only, so the last branch is FINISHED. Cancelling does
// not close the dialog here; that happens when on_end() is told CANCELLED.
void DlgUpdate::on_main_button() {
    if (state_ == State::OFFERING)
        install();
    else if (state_ == State::DOWNLOADING)
        installation_->cancel();
    else
        close();
}

// The work goes on while the question is open, and may have ended by the time it is answered.
void DlgUpdate::on_close_wanted() {
    if (busy() && !ui_ask(&dialog_, _("Some components have not been installed yet. Are you sure you want to cancel?")))
        return;
    // Both are looked at afresh, since on_end() may have run behind the question. If the work is
    // over, the dialog just closes. If it still goes on, a running installation is cancelled and
    // reports its own end. A check on a first run has no Installation to do so, and its end is set
    // by hand, which also brings up the message in run().
    if (closing_ || !busy())
        close();
    else if (installation_)
        installation_->cancel();
    else
        on_end(InstallEnd::CANCELLED);
}

void DlgUpdate::close() {
    // The flag must be set before the response, which makes the dialog's run() return to a loop
    // that tests it.
    closing_ = true;
    checking_.clear();
    dialog_.response(UiDialog::OK);
}

} // namespace

void dlg_update_run(Player& player, Gtk::Window& parent, DlgUpdateMode mode) {
    const bool first_run = mode == DlgUpdateMode::FIRST_RUN;
    if (first_run) {
        // Cleared and saved before the dialog opens, so that it does not depend on how the dialog
        // ends.
        player.settings.first_run = false;
        save_update_settings(player.settings);
    }

    // An optional, so that the dialog can be destroyed before the player quits or takes up the
    // update. Both results are copied out first, as they are gone after reset().
    std::optional<DlgUpdate> dialog(std::in_place, player, parent, mode);
    const bool must_quit = dialog->run() == InstallEnd::MUST_QUIT;
    const bool installed_something = dialog->installed_something();
    dialog.reset();

    if (must_quit) {
        // A dialog's own loop would outlast the main loop.
        if (auto* opener = dynamic_cast<Gtk::Dialog*>(&parent))
            opener->response(UiDialog::CANCEL);
        player.quit_wanted.emit();
    } else if (installed_something || first_run) {
        // A first run gets here even when it installed nothing or was cancelled, but not when the
        // program has to quit.
        player.update_done();
    }
}

} // namespace koralu
