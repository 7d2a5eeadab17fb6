#include "native/ssip-connection.h"

#include "native/nwin.h"

#include <gio/gunixsocketaddress.h>
#include <libspeechd.h>

#include <thread>

namespace koralu {
namespace {

// A server that has just started loads all its synthesizers before it answers.
constexpr std::chrono::seconds PATIENCE = 10s;

Handle<GSocketConnection, g_object_unref> connect_to(const SPDConnectionAddress& place) {
    const Handle<GSocketConnectable, g_object_unref> address(
        place.method == SPD_METHOD_UNIX_SOCKET ? G_SOCKET_CONNECTABLE(g_unix_socket_address_new(place.unix_socket_name))
                                               : g_network_address_new(place.inet_socket_host, place.inet_socket_port));
    const Handle<GSocketClient, g_object_unref> client(g_socket_client_new());
    g_socket_client_set_enable_proxy(client.get(), false);
    g_socket_client_set_timeout(client.get(), PATIENCE.count());
    return Handle<GSocketConnection, g_object_unref>(
        g_socket_client_connect(client.get(), address.get(), nullptr, nullptr));
}

bool start_server(const SPDConnectionAddress& place) {
    return place.method == SPD_METHOD_UNIX_SOCKET &&
           nwin_create_process({"speech-dispatcher", "--spawn", "--communication-method", "unix_socket",
                                "--socket-path", place.unix_socket_name});
}

} // namespace

bool SsipConnection::open(std::stop_token stop) {
    close();
    dropped_ = false;
    char* error = nullptr;
    const Handle<SPDConnectionAddress, SPDConnectionAddress__free> place(spd_get_default_address(&error));
    free(error);
    if (!place)
        return false;
    connection_ = connect_to(*place);
    if (is_open() || !start_server(*place))
        return is_open();
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!is_open() && !stop.stop_requested() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        connection_ = connect_to(*place);
    }
    return is_open();
}

void SsipConnection::close() {
    connection_.reset();
    unread_.clear();
    partial_ = {};
}

std::optional<std::vector<std::string>> SsipConnection::ask(const std::string& command, std::stop_token stop) {
    const std::string line = command + "\r\n";
    if (!is_open())
        return std::nullopt;
    // Writing fails only when the server has closed its end.
    if (g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(connection_.get())), line.data(),
                                  line.size(), nullptr, nullptr, nullptr)) {
        while (auto message = receive(PATIENCE, stop))
            if (!message->is_event())
                return message->code / 100 == 2 ? std::optional(std::move(message->data)) : std::nullopt;
    } else {
        dropped_ = true;
    }
    close();
    return std::nullopt;
}

std::optional<SsipConnection::Message> SsipConnection::receive(Duration limit, std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // "249-data" is followed by more lines, and "249 OK" is the last.
    while (const auto line = read_line(deadline, stop)) {
        if (line->size() < 4 || (*line)[3] != '-') {
            partial_.code = std::atoi(line->substr(0, 3).c_str());
            return std::exchange(partial_, {});
        }
        partial_.data.push_back(line->substr(4));
    }
    return std::nullopt;
}

std::optional<std::string> SsipConnection::read_line(std::chrono::steady_clock::time_point deadline,
                                                     std::stop_token stop) {
    while (is_open()) {
        if (const auto end = unread_.find("\r\n"); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 2);
            return line;
        }
        if (stop.stop_requested() || std::chrono::steady_clock::now() > deadline)
            break;
        if (!g_socket_condition_timed_wait(socket(), G_IO_IN, 20'000, nullptr, nullptr))
            continue;
        char bytes[4096];
        if (const gssize count = g_socket_receive(socket(), bytes, sizeof bytes, nullptr, nullptr); count > 0) {
            unread_.append(bytes, count);
        } else {
            dropped_ = true;
            close();
        }
    }
    return std::nullopt;
}

} // namespace koralu
