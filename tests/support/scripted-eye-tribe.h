// Installs and steers scripted-eye-tribe, a stand-in for The Eye Tribe's server that Koralu starts by itself.
#pragma once

#include "base/paths.h"
#include "base/text.h"
#include "draw/geometry.h"

#include <gtest/gtest.h>

namespace koralu::test {

// The server finds `folder` through the environment, so make this before starting whatever starts the server. The
// server ends when its client hangs up, or when the folder goes.
class ScriptedEyeTribe {
public:
    // For the built program, `program` is util_bin_filename("EyeTribe.exe").
    ScriptedEyeTribe(Path program, Path folder, int port = 6555)
        : program(std::move(program)), port(port), folder_(std::move(folder)) {
        make_folder(folder_ / "orders");
        write("port", std::to_string(port));
        setenv("SCRIPTED_EYE_TRIBE", folder_.c_str(), true);
        std::filesystem::copy_file(util_resource_filename().parent_path() / "lib/scripted-eye-tribe", this->program,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ScriptedEyeTribe(const ScriptedEyeTribe&) = delete;
    ~ScriptedEyeTribe() {
        remove_path(folder_);
        remove_path(program);
        remove_path(behind_script());
    }

    // Puts a script in the program's place, which starts the server as its child and waits for it.
    void start_through_script() {
        std::filesystem::rename(program, behind_script());
        EXPECT_TRUE(util_set_file_contents(program, "#!/bin/sh\n'" + behind_script().string() + "'\n"));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // Puts in the program's place a wrapper that goes to `folder` and runs `python3 server.py` there, which starts the
    // server as its child and writes its own number to `python.pid`. Gives the server's path.
    Path start_through_python(const Path& folder) {
        std::filesystem::rename(program, behind_script());
        make_folder(folder);
        EXPECT_TRUE(util_set_file_contents(folder / "server.py", "import os, subprocess\n"
                                                                 "open('python.part', 'w').write(str(os.getpid()))\n"
                                                                 "os.rename('python.part', 'python.pid')\n"
                                                                 "subprocess.run(['" +
                                                                     behind_script().string() + "'])\n"));
        EXPECT_TRUE(
            util_set_file_contents(program, "#!/bin/sh\ncd '" + folder.string() + "'\nexec python3 server.py\n"));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return behind_script();
    }

    // The server sends this gaze, in screen pixels, sixty times a second. At first it sees nobody.
    void look_at(Point pixels) { write("gaze", string_printf("%d %d", int(pixels.x), int(pixels.y))); }
    void look_away() { write("gaze", ""); }

    // These are carried out once, in order, when there is a client.
    void send(const std::string& line) { order("send " + line); }
    void hang_up() { order("hang-up"); }
    void fall_silent() { order("fall-silent"); }
    // It neither answers nor reads, keeps its port, and heeds no polite signal.
    void hang() { order("hang"); }
    // Answers the next calibration request of this name with an error.
    void refuse(const std::string& request, int status) {
        order(string_printf("refuse %s %d", request.c_str(), status));
    }
    bool busy() const { return !list_folder(folder_ / "orders").empty(); }

    // Every line that it has received.
    std::string requests() const { return read_file(folder_ / "requests").value_or(""); }

    const Path program;
    const int port;

private:
    Path behind_script() const { return program.string() + "-server"; }
    void write(const Path& name, const std::string& text) { EXPECT_TRUE(util_set_file_contents(folder_ / name, text)); }
    void order(const std::string& text) {
        write("draft", text);
        std::filesystem::rename(folder_ / "draft", folder_ / "orders" / string_printf("%06d", ++orders_));
    }

    Path folder_;
    int orders_ = 0;
};

} // namespace koralu::test
