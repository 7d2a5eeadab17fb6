// A stand-in for The Eye Tribe's server, for one client. scripted-eye-tribe.h says how a test steers it.

#include "base/files.h"
#include "base/text.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <csignal>

#include <fstream>
#include <sstream>

namespace koralu {
namespace {

// Plays the server's side of one connection on the loopback address, steered through files in a
// folder. The environment names the folder, `run` accepts one client, and `serve` then takes turns
// at carrying out orders, answering requests and, after the first "get" that is not refused,
// sending a frame of gaze. The folder is all that it shares with the test: the port, the orders
// and the gaze come from it, the requests are logged in it, and each loop that waits ends once it
// is gone. All of this is one thread, so whatever blocks stops the rest too.
constexpr int frame_interval_ms = 16;

// The text after a member's name. Koralu's requests are regular enough for this.
std::string value_of(const std::string& request, const std::string& name) {
    const auto found = request.find('"' + name + "\":");
    if (found == std::string::npos)
        return "";
    // The 3 stands for the two quotes and the colon around the name. Skipping a further quote lets
    // strings and numbers go the same way: "x":12, and "x":"12", both give 12.
    const auto start = request.find_first_not_of('"', found + name.size() + 3);
    return request.substr(start, request.find_first_of("\",}", start) - start);
}

// Waits at most one frame, which sets the pace of `serve` when the client is quiet. It is also
// true when the client has hung up, which `receive` then finds out.
bool readable(int fd) {
    pollfd wanted{fd, POLLIN, 0};
    return poll(&wanted, 1, frame_interval_ms) > 0;
}

void wait_a_frame() {
    poll(nullptr, 0, frame_interval_ms);
}

// When the folder goes during the wait this still returns, and the callers' own loops see that it
// is gone.
int listen_on_port(const Path& folder) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const int port = std::stoi(read_file(folder / "port").value_or("0"));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    // The server before this one may still be letting go of the port.
    while (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && is_folder(folder))
        wait_a_frame();
    listen(listener, 1);
    return listener;
}

class Server {
public:
    Server(Path folder, int client) : folder_(std::move(folder)), client_(client) {}

    void serve() {
        // The order matters: orders come first, so a refusal that is waiting applies to a request
        // read in the same pass. An order that ends the server, a closed connection or a missing
        // folder ends the loop.
        while (is_folder(folder_) && follow_orders() && (!readable(client_) || receive()))
            if (push_)
                send_frame();
    }

private:
    bool follow_orders() {
        for (const Path& file : list_folder(folder_ / "orders")) {
            const std::string order = read_file(file).value_or("");
            const std::vector<std::string> words = string_split(order, ' ');
            // Removed before it is carried out, since `hang` does not return while the folder
            // exists, and the test takes an empty orders folder to mean that all were taken.
            remove_path(file);
            if (order.starts_with("send "))
                send(order.substr(5));
            else if (order.starts_with("refuse "))
                refusals_.emplace(words[1], std::stoi(words[2]));
            else if (order == "fall-silent")
                silent_ = true;
            else if (order == "hang")
                hang();
            else
                return false;
        }
        return true;
    }

    // One read may bring part of a line or several lines. Whole ones are answered in turn, and the
    // rest stays in `input_` for the next read.
    bool receive() {
        char buffer[4096];
        const ssize_t count = recv(client_, buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        input_.append(buffer, count);
        for (std::size_t end; (end = input_.find("\r\n")) != std::string::npos; input_.erase(0, end + 2)) {
            // The temporary stream is closed at the end of this statement, so a client that has
            // its answer can rely on the request being in the file.
            std::ofstream(folder_ / "requests", std::ios::app) << input_.substr(0, end) << '\n';
            answer(input_.substr(0, end));
        }
        return true;
    }

    void answer(const std::string& line) {
        const std::string category = value_of(line, "category");
        const std::string request = value_of(line, "request");
        int status = 200;
        std::string values;
        if (const auto refusal = refusals_.find(request); refusal != refusals_.end()) {
            // Taking the entry out makes a refusal count once. A refused request changes nothing
            // else: a refused "get" starts no frames.
            status = refusals_.extract(refusal).mapped();
        } else if (request == "get") {
            values = R"("trackerstate":0,"screenindex":0,"screenresw":)" + width_ + R"(,"screenresh":)" + height_;
            push_ = true;
        } else if (request == "set" && !value_of(line, "screenresw").empty()) {
            width_ = value_of(line, "screenresw");
            height_ = value_of(line, "screenresh");
            // This notice goes out before the answer to the "set" itself.
            send(R"({"category":"tracker","statuscode":801})");
        } else if (request == "start") {
            point_count_ = std::stoul(value_of(line, "pointcount"));
            results_.clear();
        } else if (request == "pointstart") {
            const std::string point = R"({"x":)" + value_of(line, "x") + R"(,"y":)" + value_of(line, "y") + "}";
            results_.push_back(R"({"state":2,"cp":)" + point + R"(,"mecp":)" + point + "}");
        } else if (request == "pointend" && results_.size() == point_count_) {
            // Only the "pointend" that follows the last "pointstart" carries the result: with a
            // "pointcount" of 9, the first eight are answered with empty values.
            values = R"("calibresult":{"result":true,"calibpoints":[)" + string_join(results_, ",") + "]}";
        }
        send(string_printf(R"({"category":"%s","request":"%s","statuscode":%d,"values":{%s}})", category.c_str(),
                           request.c_str(), status, values.c_str()));
    }

    // Like a server that has stopped taking notice of anything, it holds on to its port and ignores the polite
    // signal, until the test has finished.
    void hang() {
        std::signal(SIGTERM, SIG_IGN);
        // `run` closed its listener after accepting the client, so the port has to be taken again.
        listen_on_port(folder_);
        while (is_folder(folder_))
            wait_a_frame();
    }

    void send_frame() {
        int x = 0, y = 0;
        // An empty or missing file fails to parse, which leaves x and y at 0, means state 8 and
        // puts both eyes at 0 through the multiplication by `seen`.
        const bool seen = bool(std::istringstream(read_file(folder_ / "gaze").value_or("")) >> x >> y);
        const auto eye = [seen](double across) {
            return string_printf(R"({"psize":20,"pcenter":{"x":%g,"y":%g}})", seen * across, seen * 0.5);
        };
        send(string_printf(R"({"category":"tracker","statuscode":200,"values":{"frame":)"
                           R"({"state":%d,"avg":{"x":%d,"y":%d},"lefteye":%s,"righteye":%s}}})",
                           seen ? 7 : 8, x, y, eye(0.4).c_str(), eye(0.6).c_str()));
    }

    void send(const std::string& line) {
        // Silence holds back answers and frames alike, while requests are still read and logged.
        // Without MSG_NOSIGNAL, writing to a client that has gone would end the process by
        // SIGPIPE.
        if (!silent_)
            ::send(client_, (line + "\n").c_str(), line.size() + 1, MSG_NOSIGNAL);
    }

    const Path folder_;
    const int client_;
    std::string input_;
    bool push_ = false;
    bool silent_ = false;
    std::string width_ = "1920";
    std::string height_ = "1080";
    std::size_t point_count_ = 0;
    std::vector<std::string> results_;
    // By request name. It may hold several for one name, each used up by one request.
    std::multimap<std::string, int> refusals_;
};

int run(const Path& folder) {
    const int listener = listen_on_port(folder);
    while (!readable(listener))
        if (!is_folder(folder))
            return 0;
    const int client = accept(listener, nullptr, nullptr);
    // Nobody else is to be served, and the port is free for `hang` to take again.
    close(listener);
    Server(folder, client).serve();
    return 0;
}

} // namespace
} // namespace koralu

int main() {
    const char* folder = getenv("SCRIPTED_EYE_TRIBE");
    return folder ? koralu::run(folder) : 1;
}
