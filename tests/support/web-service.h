// A real web service on loopback, with a certificate and a signing key made on the spot.
#pragma once

#include "base/key-file.h"
#include "base/paths.h"
#include "support/run-tests.h"

#include <glibmm/spawn.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <unistd.h>

namespace koralu::test {

// The program is configured for it. At first it says that all is up to date.
class WebService {
public:
    WebService() {
        make_folder(folder_);
        int output = -1;
        Glib::spawn_async_with_pipes(
            "", std::vector<std::string>{"/usr/bin/python3", source_file("support/web-server.py"), folder_},
            Glib::SPAWN_DEFAULT, Glib::SlotSpawnChildSetup(), nullptr, &input_, &output);
        // The read blocks until the server has printed its two ports, which host() needs below.
        // The handle closes this end of the pipe when the constructor ends.
        const Handle<FILE, fclose> ports(fdopen(output, "r"));
        EXPECT_EQ(fscanf(ports.get(), "%d %d", &port, &proxy_port), 2);

        unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
        // Two digits for each byte and the closing null: a key of 32 bytes takes 65 characters.
        char in_hex[2 * sizeof public_key + 1];
        EXPECT_GE(sodium_init(), 0);
        // The public half goes into the configuration, and the secret half stays here for
        // `publish` to sign with.
        crypto_sign_keypair(public_key, secret_key_);
        configure("signing_key", sodium_bin2hex(in_hex, sizeof in_hex, public_key, sizeof public_key));
        configure("host", host());
        configure("ca_file", folder_ / "ca.pem");

        serve("login.xml", "<result><session_key>key</session_key></result>");
        serve("update_version.xml", "<result>up-to-date</result>");
        serve("get_plugin_list.xml", "<result></result>");
    }
    // A copy would close the same descriptor a second time.
    WebService(const WebService&) = delete;
    ~WebService() { close(input_); }

    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    std::string log() const { return read_file(folder_ / "log").value_or(""); }

    void configure(const std::string& key, const std::string& value) {
        // `config_` gathers the keys, so each save writes the earlier ones again along with the
        // new one.
        config_.set_string("Service", key, value);
        EXPECT_TRUE(config_.save(util_config_filename("service")));
    }

    // `how` is a status, an address to redirect to, "stall" or "trickle".
    void serve(const std::string& name, const std::string& body, const std::string& how = "200") {
        // Both files are written on each call, so serving a name again without `how` takes it back
        // to status 200.
        EXPECT_TRUE(util_set_file_contents(folder_ / name, body));
        EXPECT_TRUE(util_set_file_contents(folder_ / (name + ".how"), how));
    }

    // An installer that leaves its arguments for `ran`, and then does `more`.
    static std::string installer(const std::string& name, const std::string& more = {}) {
        // `printf %s` adds no newline, so `ran` can compare the whole file. The arguments are
        // written first, and are there even if `more` fails.
        return "#!/bin/sh\nprintf %s \"$*\" >" + scratch(name + ".ran").string() + "\n" + more + "\n";
    }
    // False as well if the installer has not run, as there is no file to read then.
    static bool ran(const std::string& name) { return read_file(scratch(name + ".ran")) == "/S"; }

    // Its installer is served as "koralu".
    void offer_application(const std::string& contents = installer("koralu")) {
        // `publish` runs while the answer is being put together, so the installer and its
        // signature are in place before the answer that names them.
        serve("update_version.xml", "<result><number>2.0</number>" + publish("koralu", contents) + "</result>");
    }

    void offer_plugin(const std::string& name) { offer_plugin(name, installer(name)); }
    void offer_plugin(const std::string& name, const std::string& contents) {
        // The plugins add up: after offering "a" and then "b", the list names both, each with
        // version 1.10.
        plugins_ += "<plugin><id>" + name + "</id><name>" + name + "</name><version_major>1</version_major>" +
                    "<version_minor>10</version_minor>" + publish(name, contents) + "</plugin>";
        serve("get_plugin_list.xml", "<result><plugins>" + plugins_ + "</plugins></result>");
    }

    int port = 0;
    int proxy_port = 0;

private:
    // Signs the contents just as they are served and puts the bare signature beside them as
    // <name>.sig. The length is not asked for, as it is fixed. Returns the element that tells the
    // client where to download.
    std::string publish(const std::string& name, const std::string& contents) {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(contents.data()), contents.size(), secret_key_);
        serve(name, contents);
        serve(name + ".sig", signature);
        return "<url>https://" + host() + "/files/" + name + "</url>";
    }

    const Path folder_ = scratch("served");
    int input_ = -1; // The server ends when this is closed.
    KeyFile config_;
    unsigned char secret_key_[crypto_sign_SECRETKEYBYTES];
    std::string plugins_;
};

} // namespace koralu::test
