/*
 * Adapts the functions of a library loaded at run time to the client interface. Starting the data
 * stores the listener, registers callbacks that carry this object as their data, and then switches
 * the data on. The library's threads come in through `tell`, which runs the listener under the
 * mutex. Disconnecting clears the listener under the same mutex before it shuts the library down,
 * so a late callback finds nothing to call.
 */
#include "gaze/intelligaze/library-client.h"

#include "native/nwin.h"

#include <mutex>

namespace koralu {
namespace {

constexpr const char* SERVER_PROGRAM = "IntelliGaze.exe";

class LibraryClient final : public IntelliGazeClient {
public:
    // The driver must stay the first field of the library struct, as the other fields look up
    // their functions in it.
    explicit LibraryClient(Driver driver) : library_{std::move(driver)} {}
    ~LibraryClient() override { disconnect(); }

    bool valid() const { return bool(library_.connect); }

    bool server_running() override { return nwin_runs_program_named(SERVER_PROGRAM); }

    bool connect(const std::string& client_id, const std::string& host, int first_port, int second_port) override {
        return library_.connect(client_id.c_str(), host.c_str(), first_port, host.c_str(), second_port) == 0;
    }

    void start_data(Listener listener) override {
        {
            const std::lock_guard lock(mutex_);
            // Stored before the callbacks are registered, so that none comes too early to be
            // heard. The lock is released first, since a callback made during registration would
            // need it.
            listener_ = std::move(listener);
        }
        library_.on_eye_status(
            [](const double status[6], void* self) {
                // A lambda without captures converts to the plain function pointer that the
                // library takes, so the object travels as `self`.
                static_cast<LibraryClient*>(self)->tell([&](const Listener& listener) {
                    listener.eye_status({status[0], status[1], status[2]}, {status[3], status[4], status[5]});
                });
            },
            this);
        library_.on_fixation(
            [](double x, double y, void* self) {
                static_cast<LibraryClient*>(self)->tell([=](const Listener& listener) { listener.fixation({x, y}); });
            },
            this);
        library_.on_calibration_done(
            [](void* self) {
                static_cast<LibraryClient*>(self)->tell([](const Listener& listener) { listener.calibration_done(); });
            },
            this);
        library_.set_data_mode(2);
    }

    void disconnect() override {
        {
            const std::lock_guard lock(mutex_);
            // An empty `eye_status` means that no data is running, so the destructor may follow an
            // explicit disconnect.
            if (!listener_.eye_status)
                return;
            listener_ = {};
        }
        // Called without the lock, or a library that waits here for its callbacks could wait for
        // ever on one blocked in `tell`.
        library_.set_data_mode(0);
        library_.end_session();
        library_.disconnect();
    }

    void start_calibration(int n_points, unsigned background, unsigned target) override {
        library_.start_calibration(n_points, background, target);
    }
    void show_status_window(Rect place) override {
        library_.show_status_window(place.x, place.y, place.width, place.height);
    }
    void hide_status_window() override { library_.hide_status_window(); }

private:
    // The lock makes a callback that comes late find no listener, rather than one that has gone.
    void tell(const auto& call) {
        // Held while the listener runs, so a listener must not call `start_data` or `disconnect`:
        // the mutex is not recursive.
        const std::lock_guard lock(mutex_);
        if (listener_.eye_status)
            call(listener_);
    }

    const IntelliGazeLibrary library_;
    std::mutex mutex_; // Guards the listener.
    Listener listener_;
};

} // namespace

std::unique_ptr<IntelliGazeClient> make_intelligaze_client(Driver driver) {
    auto client = std::make_unique<LibraryClient>(std::move(driver));
    if (!client->valid())
        return nullptr;
    return client;
}

std::unique_ptr<IntelliGazeClient> make_intelligaze_client(const Path& library) {
    return make_intelligaze_client(load_driver(library, "IntelliGaze"));
}

} // namespace koralu
