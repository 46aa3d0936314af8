// The internet check against a listener of the test's own: a response opens the stream, an error
// status, a closed port, a silent server and a non-web address all answer false, each in at most
// the few seconds the timeouts allow.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/services/Services.h"
#include "game/toolkit/CNetwork.h"
#include "platform/CurlWebProbe.h"
#include "tests/support/GameHarness.h"

namespace {
// A one-connection HTTP server on a free local port; an empty reply means it never answers.
class Listener {
public:
    // Port 0 is left in the zeroed address, so the system picks a free port. The socket is already
    // listening when the constructor returns, so a client may connect before the thread reaches
    // accept; the connection waits in the backlog.
    explicit Listener(std::string answer) : reply(std::move(answer)) {
        socketFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
            << "no local port to listen on";
        listen(socketFd, 1);
        // The chosen port is known only after bind. getsockname writes it back in network byte
        // order, hence the ntohs below.
        socklen_t length = sizeof address;
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The thread uses this object's fields through the captured pointer, so the object has to
        // stay where it is until the destructor has joined the thread.
        server = std::thread([this] {
            const int client = accept(socketFd, nullptr, nullptr);
            if (client < 0) return;
            // One read is enough, since the request is never looked at: the same reply goes out
            // whatever path was asked for.
            char request[2048];
            (void)!read(client, request, sizeof request);
            if (!this->reply.empty()) (void)!write(client, this->reply.data(), this->reply.size());
            // A silent server holds the connection until the client gives up.
            char rest[64];
            // read returns 0 once the client closes its end and a negative value on an error;
            // either one ends the thread's wait.
            while (read(client, rest, sizeof rest) > 0) {
            }
            close(client);
        });
    }
    // The shutdown wakes a thread still blocked in accept when no client ever came, which then
    // returns on the negative descriptor. Without it the join could wait for ever.
    ~Listener() {
        shutdown(socketFd, SHUT_RDWR);
        close(socketFd);
        server.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/generate_204"; }

private:
    std::string reply;
    int socketFd = -1;
    int port = 0;
    std::thread server;
};

// A port that was free a moment ago and has no listener now.
int ClosedPort() {
    // The socket is bound but never listens, so after the close a connection to this number is
    // refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "no local port to borrow";
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A steady clock keeps a change of the system time out of the measurement.
double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// The 404 case shows that a completed exchange is not enough for a true answer, and the SSH banner
// that an open port which sends bytes is not enough either.
TEST(CurlWebProbeTest, AnsweringServersOpenTheStreamAndEveryFailureAnswersFalse) {
    struct Case {
        const char* name;
        const char* reply;
        bool isOpen;
    };
    for (const Case& c : {Case{"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", true},
                          Case{"a page", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true},
                          Case{"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false},
                          Case{"not a web server", "SSH-2.0-OpenSSH\r\n", false}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own listener because one serves a single connection. The probe is
        // declared after it and so is destroyed first.
        Listener listener(c.reply);
        CurlWebProbe probe;
        EXPECT_EQ(probe.CanOpen(listener.Url()), c.isOpen);
    }
    CurlWebProbe probe;
    EXPECT_FALSE(probe.CanOpen("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"));
    // The address names a local file, so the answer has to depend on the scheme and not just on
    // whether something can be read.
    EXPECT_FALSE(probe.CanOpen("file:///etc/hostname")) << "only the web";
    // The .invalid domain is reserved and never resolves, which makes this the failed name lookup.
    EXPECT_FALSE(probe.CanOpen("http://no-such-host.invalid/"));
    EXPECT_FALSE(probe.CanOpen("not an address"));
}

TEST(CurlWebProbeTest, ASilentServerIsGivenUpWithinTheTimeout) {
    Listener silent("");
    CurlWebProbe probe;
    // Starts as true so that the false expected below can only come from the probe.
    bool isOpen = true;
    const double seconds = SecondsOf([&] { isOpen = probe.CanOpen(silent.Url()); });
    EXPECT_FALSE(isOpen);
    // The extra second is slack for a busy machine on top of the probe's own limit.
    EXPECT_LT(seconds, CurlWebProbe::TOTAL_TIMEOUT_MS / 1000.0 + 1.0);
}

TEST(CurlWebProbeTest, TheGamesCheckProbesTheConfiguredAddressAndIsCountedForTheReport) {
    DesktopServiceOptions options = GameHarness::TestServices();
    options.probeAddress = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    GameHarness game(options);
    EXPECT_FALSE(CNetwork::HasInternet());
    {
        Listener listener("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
        // The address is changed on the running game, so the second check passes only if the
        // address is read again at the time of the call.
        game.engine->Services().probeAddress = listener.Url();
        EXPECT_TRUE(CNetwork::HasInternet());
    }
    // The first check failed and the second succeeded, so a count of 2 shows that failed checks
    // are counted too.
    const ServiceStats& stats = game.engine->Services().stats;
    EXPECT_EQ(stats.internetChecks, 2);
    EXPECT_TRUE(stats.lastInternetAnswer);
}
