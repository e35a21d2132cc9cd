// SPDX-License-Identifier: MIT
#pragma once

// Runs a program as a child process with exactly the given environment and standard
// input, and collects its standard output, standard error and exit status.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace ke::test {

struct ProcessResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status; 128 + the signal number when a signal ended it
};

// In the forked child: becomes the program with exactly `environment`; 127 when it cannot.
[[noreturn]] inline void ExecChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  std::vector<char*> args, env;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  env.push_back(nullptr);
  execve(args[0], args.data(), env.data());
  _exit(127);
}

inline ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                                const std::string& input = {}) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that ends before reading all its input
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    ExecChild(argv, environment);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);

  // Feed standard input and drain both outputs together, so that no pipe fills up.
  ProcessResult result;
  std::size_t written = 0;
  int inFd = in[1];
  if (input.empty()) {
    close(inFd);
    inFd = -1;
  } else {
    fcntl(inFd, F_SETFL, O_NONBLOCK);
  }
  pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0 || fds[2].fd >= 0) {
    if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
      if (written == input.size()) {
        close(fds[2].fd);
        fds[2].fd = -1;
      }
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Runs a program with its standard input and output on the given descriptors (-1: none,
// the descriptor closed), collects its standard error, and kills it when it has not ended
// after `limitSeconds` (a hang: the status is then -2).
inline ProcessResult RunProcessOn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                                  int inFd, int outFd, int limitSeconds = 60) {
  std::signal(SIGPIPE, SIG_IGN);
  int err[2];
  if (pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    if (inFd >= 0)
      dup2(inFd, STDIN_FILENO);
    else
      close(STDIN_FILENO);
    if (outFd >= 0)
      dup2(outFd, STDOUT_FILENO);
    else
      close(STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    ExecChild(argv, environment);
  }
  close(err[1]);
  ProcessResult result;
  pollfd fd{err[0], POLLIN, 0};
  for (int waited = 0; fd.fd >= 0;) {
    const int ready = poll(&fd, 1, 1000);
    if (ready == 0 && ++waited >= limitSeconds) {
      kill(pid, SIGKILL);
      break;
    }
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n > 0) {
      result.err.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(err[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status) == SIGKILL ? -2 : 128 + WTERMSIG(status);
  return result;
}

}  // namespace ke::test
