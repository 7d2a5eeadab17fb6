// Breaks and mends the servers of the desktop that script/with-desktop makes.
#pragma once

#include "base/files.h"
#include "support/main-loop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace koralu::test {

// Never reaches a server of a real desktop.
inline void signal_server(const Path& pid_file, int signal) {
    const char* desktop = std::getenv("KORALU_DESKTOP");
    ASSERT_TRUE(desktop) << "Run this test through script/with-desktop.";
    pid_t id = 0;
    std::ifstream(desktop / Path("run") / pid_file) >> id;
    ASSERT_GT(id, 0) << pid_file;
    kill(id, signal);
}

inline void signal_speech_dispatcher(int signal) {
    signal_server("speech-dispatcher/pid/speech-dispatcher.pid", signal);
}

// While it lives the sound server is dead, or with SIGSTOP hung.
class SoundOutage {
public:
    explicit SoundOutage(int signal = SIGKILL) : signal_(signal) {
        signal_server("pulse/pid", signal);
        if (signal != SIGSTOP) {
            EXPECT_TRUE(run_until([] { return !answers(); }));
        }
    }
    ~SoundOutage() {
        if (signal_ == SIGSTOP) {
            signal_server("pulse/pid", SIGCONT);
            return;
        }
        // The dead server may linger as a zombie, which a new one would take for a rival.
        remove_path(Path(g_get_user_runtime_dir()) / "pulse/pid");
        EXPECT_EQ(std::system("pulseaudio -n --exit-idle-time=-1 -L module-native-protocol-unix "
                              "-L 'module-null-sink sink_name=speaker norewinds=1' >/dev/null 2>&1 &"),
                  0);
        EXPECT_TRUE(run_until(answers));
    }

private:
    static bool answers() { return std::system("pactl info >/dev/null 2>&1") == 0; }

    int signal_;
};

} // namespace koralu::test
