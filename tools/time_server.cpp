// fairlune_time_server: the game's time server on this machine, loopback only.
//   fairlune_time_server [--port N]     (N = 0 or absent: a free port)
// Prints the address it listens on and serves GET /dev/time until interrupted.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "services/LocalTimeServer.h"

int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << "Usage: fairlune_time_server [--port N]\n"
                         "Serves GET /dev/time as {\"unix\": milliseconds} on 127.0.0.1.\n";
            return 0;
        }
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || v < 0 || v > 65535) {
                std::cerr << "fairlune_time_server: --port needs a number from 0 to 65535\n";
                return 2;
            }
            port = static_cast<int>(v);
            continue;
        }
        std::cerr << "fairlune_time_server: unknown option '" << a << "' (try --help)\n";
        return 2;
    }

    // Block the stop signals before the server's threads start, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    services::LocalTimeServer server;
    if (!server.Start(port)) {
        std::cerr << "fairlune_time_server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "listening on " << server.baseUrl() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
