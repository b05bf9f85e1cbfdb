#pragma once
// Runs kelvara-cli's commands in the test's own process and keeps what they printed; or in a
// child process that may take no longer than a given time.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Simulation.h"

namespace kelvara::test {

struct CliResult {
  int code;
  std::string out, err;
};

inline CliResult RunCliWith(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

/// The same with `input` as the standard input.
inline CliResult RunCliWithInput(std::vector<std::string> args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const cli::Streams io{in, out, err};
  const int code = cli::RunCli(args, io);
  return {code, out.str(), err.str()};
}

/// The code of a command that was still running when its time was up.
inline constexpr int kTimedOut = -1;

/// Runs the command in a child process. A child still running after `limit` is killed; its
/// code is then kTimedOut.
inline CliResult RunCliWithin(const std::vector<std::string>& args,
                              std::chrono::milliseconds limit) {
  int channel[2];
  if (::pipe(channel) != 0)
    return {kTimedOut, "", "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const CliResult r = RunCliWith(args);
    const std::string report = r.out + '\0' + r.err;
    for (size_t done = 0; done < report.size();) {
      const ssize_t n = ::write(channel[1], report.data() + done, report.size() - done);
      if (n <= 0)
        break;
      done += static_cast<size_t>(n);
    }
    ::_exit(r.code);
  }
  ::close(channel[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string report;
  bool ended = false;
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{channel[0], POLLIN, 0};
    if (::poll(&ready, 1, 10) > 0) {
      char buffer[4096];
      const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
      if (n > 0)
        report.append(buffer, static_cast<size_t>(n));
      ended = n <= 0;
    }
  }
  ::close(channel[0]);
  if (!ended)
    ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!ended || !WIFEXITED(status))
    return {kTimedOut, "", "still running after the time limit"};
  const size_t split = report.find('\0');
  return {WEXITSTATUS(status), report.substr(0, split),
          split == std::string::npos ? std::string() : report.substr(split + 1)};
}

}  // namespace kelvara::test
