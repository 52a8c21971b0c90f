// bladeguard-rooms: the room server of the online modes.
#include "platform/object/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "server/rooms/RoomServer.hpp"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Turns the command line into server options, starts a room server with them and stays in its Run
// call until the process is told to stop. The signal handler and the server share only this flag:
// main installs the handler, then hands the flag to Run. The process exits with 0 after a stop or
// a help request, 1 when the server can't start and 2 when the arguments are refused.
std::atomic<bool> stopping = false;

// Runs as a signal handler, where logging, allocating or locking could deadlock, so it only sets
// the flag.
void Stop(int) {
    stopping = true;
}

// The defaults shown are read from a default-constructed options object, so the text follows any
// change to them.
void PrintUsage(std::ostream& out) {
    const bg::rooms::RoomServerOptions defaults;
    out << "usage: bladeguard-rooms [--port N] [--host ADDRESS] [--max-rooms N] [--game-version V]\n"
           "                        [--directory redis://HOST:PORT] [--verbose]\n"
           "  --port N           UDP port to serve (default: a free one, printed at start)\n"
           "  --host ADDRESS     IPv4 address clients reach this process at: served, and given to the shared\n"
           "                     directory (default "
        << defaults.host
        << ")\n"
           "  --max-rooms N      rooms this process hosts at most (default "
        << defaults.maxRooms
        << ")\n"
           "  --game-version V   the game version served; clients of another are refused (default "
        << defaults.gameVersion
        << ")\n"
           "  --directory URL    share the room directory with other processes through Redis; without it the\n"
           "                     directory is this process's own, in memory\n"
           "  --verbose          log one line per room event\n";
}

// Prints the specific reason before returning nullopt; main then adds the usage text. When an
// option is repeated, the last value wins.
std::optional<bg::rooms::RoomServerOptions> ParseArguments(int argc, char** argv) {
    bg::rooms::RoomServerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            std::exit(0);
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Tested before the value is looked for, so a mistyped last option is reported as unknown,
        // not as lacking a value. It also leaves --directory as the only case for the final else
        // below.
        if (arg != "--port" && arg != "--host" && arg != "--max-rooms" && arg != "--game-version" &&
            arg != "--directory") {
            std::cerr << "bladeguard-rooms: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::cerr << "bladeguard-rooms: " << arg << " needs a value\n";
            return std::nullopt;
        }
        // Steps past the value so the loop doesn't read it as an option: for `--port 7000
        // --verbose`, i goes from 1 to 2 here and the loop moves on to 3.
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            auto port = bg::NumberText::ToInt(value);
            // The range must be checked before the cast below, which would wrap 65536 to 0 and so
            // ask for a free port.
            if (!port || *port < 0 || *port > 65535) {
                std::cerr << "bladeguard-rooms: --port needs a port from 0 to 65535, not '" << value << "'\n";
                return std::nullopt;
            }
            options.port = static_cast<std::uint16_t>(*port);
        } else if (arg == "--max-rooms") {
            auto rooms = bg::NumberText::ToInt(value);
            if (!rooms || *rooms < 1) {
                std::cerr << "bladeguard-rooms: --max-rooms needs a whole number of 1 or more, not '" << value << "'\n";
                return std::nullopt;
            }
            options.maxRooms = *rooms;
        } else if (arg == "--host") {
            options.host = value;
        } else if (arg == "--game-version") {
            options.gameVersion = value;
        } else {
            options.directory = value;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    auto options = ParseArguments(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        return 2;
    }
    std::string error;
    auto server = bg::rooms::RoomServer::Start(*options, error);
    if (!server) {
        std::cerr << "bladeguard-rooms: " << error << '\n';
        return 1;
    }
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // Tests and scripts read the port from this line.
    std::printf("bladeguard-rooms: serving %s:%u, directory %s\n", options->host.c_str(), server->Port(),
                options->directory.empty() ? "in memory" : options->directory.c_str());
    // Run blocks, and stdout to a pipe is usually fully buffered, so without the flush a script
    // could wait for the port line until the server stops.
    std::fflush(stdout);
    server->Run(stopping);
    bg::Log::Info("bladeguard-rooms: stopped");
    return 0;
}
