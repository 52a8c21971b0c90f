#pragma once

#include "tests/support/TempFolder.hpp"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bg::test {

/// The game's binary, run as a player runs it, in a child process of its own; what it printed and how it ended
/// are read back when it has ended.
class GameProcess {
public:
    struct Ended {
        bool exited = false; // by itself, not by a signal
        int code = -1;       // its exit code when it exited
        std::string out;
        std::string err;
    };

    explicit GameProcess(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{BLADEGUARD_GAME};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ != 0) return;
        RedirectTo(STDOUT_FILENO, OutFile());
        RedirectTo(STDERR_FILENO, ErrFile());
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~GameProcess() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Runs `arguments` to their end.
    static Ended Run(const std::vector<std::string>& arguments) { return GameProcess(arguments).Wait(); }

    void Signal(int signal) const { kill(pid_, signal); }
    /// Waits at most `seconds` for the game to end (then kills it), and reads what it printed.
    Ended Wait(int seconds = 120) {
        Ended ended;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ended_ = true;
        ended.exited = WIFEXITED(status);
        ended.code = ended.exited ? WEXITSTATUS(status) : -1;
        ended.out = Read(OutFile());
        ended.err = Read(ErrFile());
        return ended;
    }

private:
    std::filesystem::path OutFile() const { return output_ / "out"; }
    std::filesystem::path ErrFile() const { return output_ / "err"; }
    static void RedirectTo(int stream, const std::filesystem::path& file) {
        const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (opened < 0 || dup2(opened, stream) < 0) _exit(126);
        close(opened);
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder output_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

} // namespace bg::test
