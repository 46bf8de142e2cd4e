#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/build_paths.h"

extern char** environ;

namespace lastwall::testing {

// The game program as a child process with its output thrown away, for tests that end it by a
// signal at a moment its own log sets. The log is `log.txt` of the data folder, which the game
// appends to: remove it before a run that counts its lines.
class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments) {
        std::vector<std::string> args = {BinaryDir() + "/lastwall"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (running()) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Waits until `log` holds `count` lines containing `text`. False when the game ends first,
    // or when it has not got there after `hangSeconds` of real time (a guard against a hung
    // game, not a measurement).
    bool WaitForLog(const std::filesystem::path& log, const std::string& text, int count,
                    double hangSeconds = 300) {
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(hangSeconds);
        std::string partial;
        std::streamoff offset = 0;
        int seen = 0;
        while (seen < count) {
            std::ifstream in(log, std::ios::binary);
            if (in && in.seekg(offset)) {
                std::string chunk((std::istreambuf_iterator<char>(in)), {});
                offset += static_cast<std::streamoff>(chunk.size());
                partial += chunk;
                for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
                    if (std::string_view(partial).substr(0, end).find(text) !=
                        std::string_view::npos)
                        ++seen;
                    partial.erase(0, end + 1);
                }
            }
            if (seen >= count) break;
            if (!running() || std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends `signal`, then waits for the end; the wait status.
    int Signal(int signal) {
        if (running()) ::kill(pid_, signal);
        return Wait();
    }

    // Waits for the end; the wait status.
    int Wait() {
        if (pid_ > 0 && !ended_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            ended_ = true;
        }
        return status_;
    }

private:
    bool running() {
        if (pid_ <= 0 || ended_) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }

    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace lastwall::testing
