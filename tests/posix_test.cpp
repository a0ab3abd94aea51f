// The real program, and the standard streams at their worst.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "part.h"
#include "platform/os.h"
#include "support.h"

namespace {

// A stream that remembers where each write began and ended.
class Recorder {
 public:
  Recorder() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends_), 0); }

  void Replace(int descriptor) const { dup2(ends_[1], descriptor); }

  // Returns the writes, once the other processes have closed the stream.
  std::vector<std::string> Finish() {
    close(ends_[1]);
    std::vector<std::string> writes;
    char buffer[4096];
    for (ssize_t size = 0;
         (size = read(ends_[0], buffer, sizeof buffer)) > 0;) {
      writes.emplace_back(buffer, buffer + size);
    }
    close(ends_[0]);
    return writes;
  }

 private:
  int ends_[2] = {};
};

struct Outcome {
  int status;  // or minus the signal that ended the process
  std::vector<std::string> output;
  std::string error;
};

// Runs `body` in a new process, in which a failing write is deadly at first.
Outcome InChild(const std::function<void()>& body) {
  Recorder output;
  Recorder error;
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    output.Replace(STDOUT_FILENO);
    error.Replace(STDERR_FILENO);
    body();
    std::_Exit(EXIT_FAILURE);
  }
  Outcome outcome{};
  for (const auto& piece : error.Finish()) outcome.error += piece;
  outcome.output = output.Finish();
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return outcome;
}

Outcome RunProgram(const std::function<void()>& prepare) {
  return InChild([&] {
    prepare();
    execl(PROGRAM_PATH, PROGRAM_PATH, "--help", nullptr);
  });
}

// A set-up that failed must not pass for a stream that did.
void Require(bool done) {
  if (!done) std::abort();
}

void Redirect(int descriptor, int target) {
  Require(target >= 0 && dup2(target, descriptor) == descriptor);
}

int PipeWithoutReader() {
  int ends[2];
  Require(pipe(ends) == 0 && close(ends[0]) == 0);
  return ends[1];
}

int FileWithRoomFor(rlim_t size) {
  const rlimit limit{size, size};
  Require(setrlimit(RLIMIT_FSIZE, &limit) == 0);
  std::FILE* const file = std::tmpfile();
  Require(file != nullptr);
  const int descriptor = dup(fileno(file));
  std::fclose(file);
  return descriptor;
}

TEST(Program, PrintsTheLineInOneWrite) {
  const Outcome outcome = RunProgram([] {});
  EXPECT_EQ(outcome.output, std::vector{std::string(kResultLine)});
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.status, 0);
}

TEST(Program, StaysSilentAndSucceedsWhenOutputFails) {
  constexpr int kOut = STDOUT_FILENO;
  const std::pair<const char*, void (*)()> cases[] = {
      {"closed", [] { close(kOut); }},
      {"read-only", [] { Redirect(kOut, open("/dev/null", O_RDONLY)); }},
      {"full device", [] { Redirect(kOut, open("/dev/full", O_WRONLY)); }},
      {"no reader", [] { Redirect(kOut, PipeWithoutReader()); }},
      {"at size limit", [] { Redirect(kOut, FileWithRoomFor(0)); }},
      {"near size limit", [] { Redirect(kOut, FileWithRoomFor(50)); }},
  };
  for (const auto& [name, prepare] : cases) {
    const Outcome outcome = RunProgram(prepare);
    EXPECT_EQ(outcome.error, "") << name;
    EXPECT_EQ(outcome.status, 0) << name;
  }
}

// Without InitStreams, a second attempt would end in SIGXFSZ.
TEST(Streams, AShortWriteIsReportedAndNotRepeated) {
  const Outcome outcome = InChild([] {
    Redirect(STDOUT_FILENO, FileWithRoomFor(50));
    const auto [taken, failed] = platform::os::WriteOutput(kResultLine);
    if (failed) std::_Exit(static_cast<int>(taken));
  });
  EXPECT_EQ(outcome.status, 50);
}

TEST(Streams, AReportThatNobodyReadsStillEndsWithStatus2) {
  const Outcome outcome = InChild([] {
    Redirect(STDERR_FILENO, PipeWithoutReader());
    LowerCase(nullptr);
  });
  EXPECT_EQ(outcome.status, 2);
}

}  // namespace
