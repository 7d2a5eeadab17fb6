// Lists the voices of Speech Dispatcher and speaks with them.
#pragma once

#include "native/ssip-connection.h"
#include "native/utterance.h"

namespace koralu {

// Every call waits, so it belongs on a worker thread. The server is started, or found again, when it is needed.
class Dispatcher {
public:
    // Only those without a variant: with them, one synthesizer alone offers over thirteen thousand.
    std::vector<std::string> list_voices(std::stop_token stop);
    // Returns when the text has been heard, has failed or was stopped. An unknown voice is the server's default.
    void say(const Utterance& utterance, const std::string& voice, const MarkHeard& heard, std::stop_token stop);

private:
    struct Voice {
        std::string label, module, name, language;
    };

    bool connect(std::stop_token stop);
    void add_voices(const std::string& module, std::stop_token stop);
    void select(const std::string& label, std::stop_token stop);
    void send(const Utterance& utterance, const MarkHeard& heard, std::stop_token stop);
    bool follow(const std::string& message_id, Duration limit, const MarkHeard& heard, std::stop_token stop);

    SsipConnection server_;
    std::vector<Voice> voices_;
    std::string selected_; // On this connection.
};

} // namespace koralu
