#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace tycoon {

// This test program run again as a child, told what to do by environment variables (see
// StoreChild.cpp); its standard output comes back through a pipe.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::pair<std::string, std::string>>& variables) {
    // Everything the child needs is built before fork: only exec runs in the child.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
      environment.emplace_back(*variable);
    }
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string binary = TYCOON_TEST_BINARY;
    std::string filter = "--gtest_filter=-*";  // runs no test should the child mode not start
    char* argv[] = {binary.data(), filter.data(), nullptr};

    int fds[2];
    if (pipe(fds) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    _pid = fork();
    if (_pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    close(fds[1]);
    _output = fds[0];
    if (_pid < 0) ADD_FAILURE() << "fork failed";
  }

  ~ChildProcess() {
    if (_pid > 0) Kill();
    if (_output >= 0) close(_output);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads what the child has written, waiting for at least some output; empty at its end or
  // when nothing came for a long while (a stuck child must not hang the tests).
  std::string ReadSome() {
    pollfd poller{_output, POLLIN, 0};
    if (poll(&poller, 1, 30'000) <= 0) return {};
    char buffer[4096];
    ssize_t n;
    do {
      n = read(_output, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }

  std::string ReadAll() {
    std::string all;
    for (std::string part = ReadSome(); !part.empty(); part = ReadSome()) all += part;
    return all;
  }

  // The exit code, or -1 when it did not exit normally.
  int Wait() {
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Kill() {
    kill(_pid, SIGKILL);
    Wait();
  }

 private:
  pid_t _pid = -1;
  int _output = -1;
};

}  // namespace tycoon
