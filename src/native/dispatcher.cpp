#include "native/dispatcher.h"

#include "base/text.h"
#include "native/sound-server.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace koralu {
namespace {

enum Event { INDEX_MARK = 700, END = 702, CANCELLED = 703 };

std::string to_ssml(const Utterance& utterance) {
    const std::string_view text = utterance.text;
    std::string ssml = "<speak>";
    std::size_t written = 0;
    for (const auto& mark : utterance.marks) {
        ssml += escape_xml(text.substr(written, mark.offset - written));
        // eSpeak drops a mark that directly follows a full stop, and a zero-width space keeps the two apart.
        if (ssml[ssml.find_last_not_of(' ')] == '.')
            ssml += "\u200B";
        ssml += string_printf(R"(<mark name="%d"/>)", mark.number);
        written = mark.offset;
    }
    return ssml + escape_xml(text.substr(written)) + "</speak>";
}

// Far longer than the slowest voice takes, even to spell the text out.
Duration longest_time_for(const Utterance& utterance) {
    return 5s + from_seconds(0.4 * g_utf8_strlen(utterance.text.c_str(), -1) / utterance.speed);
}

} // namespace

bool Dispatcher::connect(std::stop_token stop) {
    // Asking shows whether the server of an old connection is still there.
    if (server_.ask("SET self SSML_MODE on", stop))
        return true;
    selected_.clear();
    // Started while there is no sound server, it would stay mute after one has come.
    if (!SoundServer().connect(stop))
        return false;
    // A server on its way out may still take a connection, which it then drops unanswered. By then its socket refuses
    // the next one, and that starts its successor. One that does not answer is not asked again.
    for (int attempt = 0; attempt < 3 && !stop.stop_requested(); ++attempt) {
        if (!server_.open(stop)) {
            g_warning("NSapi: Could not reach Speech Dispatcher");
            return false;
        }
        // At this priority another program's speech does not cancel ours.
        for (const char* setting :
             {"CLIENT_NAME user:koralu:main", "PRIORITY message", "NOTIFICATION all on", "SSML_MODE on"})
            server_.ask(string_printf("SET self %s", setting), stop);
        if (server_.is_open())
            return true;
        if (!server_.was_dropped())
            return false;
    }
    return false;
}

std::vector<std::string> Dispatcher::list_voices(std::stop_token stop) {
    if (voices_.empty() && connect(stop)) {
        if (const auto modules = server_.ask("LIST OUTPUT_MODULES", stop))
            for (const std::string& module : *modules)
                add_voices(module, stop);
        if (!server_.is_open())
            voices_.clear();
        // Listing has moved this connection away from the default synthesizer.
        server_.close();
    }
    std::vector<std::string> labels;
    for (const Voice& voice : voices_)
        labels.push_back(voice.label);
    return labels;
}

void Dispatcher::add_voices(const std::string& module, std::stop_token stop) {
    if (module == "dummy" || !server_.ask("SET self OUTPUT_MODULE " + module, stop))
        return;
    for (const std::string& line : server_.ask("LIST SYNTHESIS_VOICES", stop).value_or(std::vector<std::string>())) {
        const auto fields = string_split(line, '\t');
        if (fields.size() == 2 || (fields.size() > 2 && (fields[2] == "none" || fields[2].empty())))
            voices_.push_back({string_make_valid(fields[0] + " - " + module), module, fields[0], fields[1]});
    }
}

void Dispatcher::select(const std::string& label, std::stop_token stop) {
    const auto voice = std::ranges::find(voices_, label, &Voice::label);
    if (voice == voices_.end()) {
        // Only a new connection speaks with the server's default again.
        if (!selected_.empty()) {
            server_.close();
            connect(stop);
        }
        return;
    }
    if (label == selected_)
        return;
    server_.ask("SET self OUTPUT_MODULE " + voice->module, stop);
    server_.ask("SET self LANGUAGE " + voice->language, stop);
    server_.ask("SET self SYNTHESIS_VOICE " + voice->name, stop);
    selected_ = label;
}

void Dispatcher::say(const Utterance& utterance, const std::string& voice, const MarkHeard& heard,
                     std::stop_token stop) {
    if (string_trim(utterance.text).empty())
        return;
    // A server whose sound output has been restarted dies at its next message. That one is said again to its successor.
    for (int attempt = 0; attempt < 2 && !stop.stop_requested() && connect(stop); ++attempt) {
        select(voice, stop);
        send(utterance, heard, stop);
        if (server_.is_open())
            return;
    }
}

void Dispatcher::send(const Utterance& utterance, const MarkHeard& heard, std::stop_token stop) {
    // Each of the three runs from -100 to 100.
    server_.ask(string_printf("SET self VOLUME %d", utterance.volume * 2 - 100), stop);
    server_.ask(string_printf("SET self RATE %ld", std::lround(100 * std::log(utterance.speed) / std::log(3))), stop);
    server_.ask(string_printf("SET self PITCH %ld", std::lround(100 * utterance.pitch)), stop);
    if (!server_.ask("SPEAK", stop))
        return;
    // Once the text is sent, only this connection can cancel it, so a stop must not close that.
    const auto id = server_.ask(to_ssml(utterance) + "\r\n.", {});
    if (id && !id->empty() && !follow(id->front(), longest_time_for(utterance), heard, stop))
        server_.ask("CANCEL self", {});
}

bool Dispatcher::follow(const std::string& message_id, Duration limit, const MarkHeard& heard, std::stop_token stop) {
    // An event names the message, the client and, for a mark, the mark.
    while (const auto event = server_.receive(limit, stop)) {
        if (event->data.empty() || event->data.front() != message_id)
            continue;
        if (event->code == END || event->code == CANCELLED)
            return true;
        const std::string& name = event->data.back();
        int number = 0;
        if (event->code == INDEX_MARK &&
            std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc())
            heard(number);
    }
    return false;
}

} // namespace koralu
