// zo-standin DIR [--busy]: serves the client of that install folder until it is stopped. Its first line of output says
// that it listens, and that the folder's "login.cfg" names its port; then a line comes for each player who enters the
// town and for each of their steps that is acknowledged. Busy, a crowd fills the market.

#include "standin/host.h"

#include <chrono>
#include <iostream>
#include <string_view>
#include <thread>

int main(int argc, char** argv)
{
    const bool busy = argc == 3 && std::string_view(argv[2]) == "--busy";
    // An option in the folder's place, such as --help, asks for the usage rather than a folder of that name.
    if ((argc != 2 && !busy) || std::string_view(argv[1]).starts_with('-')) {
        std::cerr << "usage: zo-standin INSTALL-FOLDER [--busy]\n";
        return 2;
    }
    standin::Server server(argv[1]);
    if (!server.failure().empty()) {
        std::cerr << "zo-standin: " << server.failure() << "\n";
        return 1;
    }
    standin::Host host(server, &std::cout);
    if (busy)
        host.BeBusy();
    std::cout << "zo-standin: listening on 127.0.0.1 port " << server.endpoint().port << std::endl;

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (true) {
        server.Poll();
        server.Forget();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const Clock::time_point now = Clock::now();
        const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last);
        last += passed;
        host.Advance(static_cast<uint32_t>(passed.count()));
    }
}
