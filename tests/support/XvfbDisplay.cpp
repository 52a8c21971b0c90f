/*
 * Runs an Xvfb process for as long as an XvfbDisplay lives. Start gives the child the write end of
 * a pipe, reads the display number from the other end and builds the object from it; on failure it
 * fills `why` and returns null.
 */
#include "tests/support/XvfbDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace bg::test {

namespace {
constexpr int StartTimeoutMs = 10000;

/// Reads the display number Xvfb writes once it is ready to take clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wanted{fd, POLLIN, 0};
    while (poll(&wanted, 1, StartTimeoutMs) > 0) {
        char c = 0;
        // End of file or a read error ends the loop as a newline does, so a child that exits
        // without writing yields an empty string, which Start treats as failure.
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}
} // namespace

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(std::string& why) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        return nullptr;
    }
    const std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
    // These pointers look into the strings of `args`, so `args` must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end open, the pipe would not report end of file when
    // Xvfb exits early.
    close(pipeFds[1]);
    // posix_spawnp returns the error number itself, so `spawned`, not errno, goes to strerror.
    if (spawned != 0) {
        close(pipeFds[0]);
        why = spawned == ENOENT ? "Xvfb is not installed (Debian package xvfb)"
                                : std::string("Xvfb does not start: ") + std::strerror(spawned);
        return nullptr;
    }
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        // No object owns the process yet, so it is stopped and reaped here.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        why = "Xvfb started but never reported its display";
        return nullptr;
    }
    return std::unique_ptr<XvfbDisplay>(new XvfbDisplay(pid, ":" + number));
}

XvfbDisplay::~XvfbDisplay() {
    kill(pid_, SIGTERM);
    // Waits for the exit and reaps the child, which would otherwise remain a zombie.
    waitpid(pid_, nullptr, 0);
}

} // namespace bg::test
