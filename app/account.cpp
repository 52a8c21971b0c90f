// bladeguard-account: the account server of the game: accounts, saved games and their values by tag.
#include "platform/object/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "server/account/AccountServer.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

// The only state shared between the signal handler and the main thread. Stop sets it and the wait
// loop in main reads it; it goes from false to true once and is never reset, so a second signal
// changes nothing.
std::atomic<bool> stopping = false;

// Runs as a signal handler, where very little is allowed, so it only raises the flag and leaves
// the real shutdown to main.
void Stop(int) {
    stopping = true;
}

void PrintUsage(std::ostream& out) {
    // A default-constructed options object supplies the numbers in the help text. ParseArguments
    // starts from the same defaults, so the text and the behaviour can't drift apart.
    const bg::account::AccountServerOptions defaults;
    out << "usage: bladeguard-account [--host ADDRESS] [--port N] [--database FILE] [--cert FILE --key FILE]\n"
           "                          [--config FILE] [--account-failures N] [--address-failures N]\n"
           "                          [--failure-window SECONDS] [--threads N] [--verbose]\n"
           "  --host ADDRESS          address to serve (default "
        << defaults.host
        << "); plain HTTP is served on loopback only\n"
           "  --port N                TCP port (default: a free one, printed at start)\n"
           "  --database FILE         SQLite database of the accounts and saved games (default "
        << defaults.database
        << ")\n"
           "  --cert FILE, --key FILE PEM certificate chain and private key: serve HTTPS\n"
           "  --config FILE           JSON object with the texts of the configuration reply: address, email,\n"
           "                          company, privacypolicy, termsofuse, refundpolicy, rating (\"on\" or \"off\")\n"
           "  --account-failures N    failed log-ins per account within the window before it is refused (default "
        << defaults.accountFailures
        << ")\n"
           "  --address-failures N    failed log-ins per client address within the window (default "
        << defaults.addressFailures
        << ")\n"
           "  --failure-window S      seconds a failed log-in counts for (default "
        << defaults.failureWindow.count()
        << ")\n"
           "  --threads N             requests served at once (default "
        << defaults.threads
        << ")\n"
           "  --verbose               log one line per request: its path, reply code and user id\n";
}

// Reads a whole number from 1 to top. On text that is no number, or one out of range, it prints
// the reason itself, so the caller only has to give up.
std::optional<int> Positive(std::string_view option, std::string_view value, int top) {
    auto number = bg::NumberText::ToInt(value);
    if (!number || *number < 1 || *number > top) {
        std::cerr << "bladeguard-account: " << option << " needs a whole number from 1 to " << top << ", not '" << value
                  << "'\n";
        return std::nullopt;
    }
    return number;
}

// Starts from the defaults and overwrites them from left to right, so a repeated option keeps its
// last value. Each failure prints its own message before returning nothing.
std::optional<bg::account::AccountServerOptions> ParseArguments(int argc, char** argv) {
    bg::account::AccountServerOptions options;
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
        // The options that take a value. A new one needs its name here and its own branch below;
        // with the name alone it would fall through to the last branch and set the failure window.
        static constexpr std::string_view Valued[] = {"--host",
                                                      "--port",
                                                      "--database",
                                                      "--cert",
                                                      "--key",
                                                      "--config",
                                                      "--threads",
                                                      "--account-failures",
                                                      "--address-failures",
                                                      "--failure-window"};
        if (std::find(std::begin(Valued), std::end(Valued), arg) == std::end(Valued)) {
            std::cerr << "bladeguard-account: unknown option '" << arg << "'\n";
            return std::nullopt;
        }
        // With the option as the last word, argv has nothing left to read as its value.
        if (i + 1 >= argc) {
            std::cerr << "bladeguard-account: " << arg << " needs a value\n";
            return std::nullopt;
        }
        // Moves i past the value, so the loop doesn't take it for an option. The next word is
        // taken whatever it looks like: "--host --port" sets the host to "--port".
        const std::string_view value = argv[++i];
        // Filled in by the condition that calls Positive below. Branches for text options must
        // stay above that condition, or their values would be refused as numbers.
        std::optional<int> number;
        if (arg == "--port") {
            auto port = bg::NumberText::ToInt(value);
            // Port 0 is allowed here, which Positive would refuse. The upper bound keeps the cast
            // to 16 bits from losing anything.
            if (!port || *port < 0 || *port > 65535) {
                std::cerr << "bladeguard-account: --port needs a port from 0 to 65535, not '" << value << "'\n";
                return std::nullopt;
            }
            options.port = static_cast<std::uint16_t>(*port);
        } else if (arg == "--host") {
            options.host = value;
        } else if (arg == "--database") {
            options.database = value;
        } else if (arg == "--cert") {
            options.certFile = value;
        } else if (arg == "--key") {
            options.keyFile = value;
        } else if (arg == "--config") {
            options.configFile = value;
        } else if (!(number = Positive(arg, value, 1000000))) {
            return std::nullopt;
        } else if (arg == "--threads") {
            // Larger counts are lowered without a message: 1000 passes Positive and becomes 256,
            // while 1000001 is refused.
            options.threads = std::min(*number, 256);
        } else if (arg == "--account-failures") {
            options.accountFailures = *number;
        } else if (arg == "--address-failures") {
            options.addressFailures = *number;
        } else {
            options.failureWindow = std::chrono::seconds(*number);
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    auto options = ParseArguments(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        // Exit code 2 means a bad command line, 1 a server that did not start.
        return 2;
    }
    std::string error;
    auto server = bg::account::AccountServer::Start(*options, error);
    if (!server) {
        std::cerr << "bladeguard-account: " << error << '\n';
        return 1;
    }
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // Tests and scripts read the port from this line.
    std::printf("bladeguard-account: serving %s://%s:%u, database %s\n", server->Secure() ? "https" : "http",
                options->host.c_str(), server->Port(), options->database.c_str());
    // Output to a pipe is usually held in a buffer, so without this a waiting script might not see
    // the port while the server runs.
    std::fflush(stdout);
    // Checks the flag ten times a second, so a stop signal is acted on within about 100 ms.
    while (!stopping)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server->Stop();
    bg::Log::Info("bladeguard-account: stopped");
    return 0;
}
