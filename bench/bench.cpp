// Times our code and a yardstick turn by turn, so that both meet the same
// machine. The column to read is `ratio`: our time over the yardstick's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unicode/ucasemap.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "part.h"

namespace {

constexpr std::size_t kNameSize = 1 << 20;

// The sums are kept by hand because the time that the library itself reports spans both calls.
// Turns of 3 ms for ours and 2 ms for the yardstick give a ratio of 1.5.
template <typename Ours, typename Yardstick>
void Compare(benchmark::State& state, Ours ours, Yardstick yardstick) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> ourTime{};
  std::chrono::duration<double> yardstickTime{};
  while (state.KeepRunning()) {
    const auto start = Clock::now();
    ours();
    const auto middle = Clock::now();
    yardstick();
    yardstickTime += Clock::now() - middle;
    ourTime += middle - start;
  }
  state.counters["ratio"] = ourTime / yardstickTime;
}

// The words come in random order, so that branches cannot be learnt by heart.
Part PartOf(const std::vector<std::string_view>& words) {
  // The default seed is fixed, so the same words give the same name in every run.
  std::minstd_rand random;
  std::string name;
  while (name.size() < kNameSize) name += words[random() % words.size()];
  return {5, name};
}

const Part kAscii = PartOf({"The ", "quick ", "Brown ", "fox, ", "USB ",
                            "jumps ", "over ", "camelCase ", "42. "});
const Part kCyrillic = PartOf(
    {"Программирование ", "язык ", "ЭВМ ", "деталь, ", "Имя ", "строка "});
const Part kMixed =
    PartOf({"Hello ", "Привет ", "Ελλάδα ", "漢字", "😀", "café ", "\"q\"",
            "\\", "\t", "\n", "\x1b", "\u00a0", "\U000e0001"});

void StringVersusFmt(benchmark::State& state, const Part& part) {
  const std::string_view name = part.Name;
  Compare(
      state, [&] { benchmark::DoNotOptimize(String(part)); },
      [&] { benchmark::DoNotOptimize(fmt::format("{} {:?}", part.Id, name)); });
}

// ICU is given its buffer beforehand; our time includes the allocation.
void CompareCase(benchmark::State& state, const Part& part,
                 void (*operation)(Part*),
                 decltype(&ucasemap_utf8ToUpper) icuOperation) {
  const std::string_view name = part.Name;
  // ICU may map one character to several. In upper case U+0390 grows from two bytes to three
  // characters of two bytes each, hence the factor 3.
  std::string buffer(3 * name.size(), '\0');
  UErrorCode error = U_ZERO_ERROR;
  const icu::LocalUCaseMapPointer map(ucasemap_open("", 0, &error));
  Compare(
      state,
      [&] {
        // Each turn needs a fresh copy, which shares the bytes of `part`. Mapped in place, the
        // name would have nothing left to change from the second turn on, and the operation would
        // return early without allocating.
        Part copy = part;
        operation(&copy);
      },
      [&] {
        icuOperation(map.getAlias(), buffer.data(),
                     static_cast<std::int32_t>(buffer.size()), name.data(),
                     static_cast<std::int32_t>(name.size()), &error);
      });
  // ICU functions do nothing once `error` holds a failure, so this one check covers the opening of
  // the map and all the calls in the loop.
  if (U_FAILURE(error) != 0) state.SkipWithError(u_errorName(error));
}

void UpperCaseVersusIcu(benchmark::State& state, const Part& part) {
  CompareCase(state, part, UpperCase, ucasemap_utf8ToUpper);
}

void LowerCaseVersusIcu(benchmark::State& state, const Part& part) {
  CompareCase(state, part, LowerCase, ucasemap_utf8ToLower);
}

void RunVersusC(benchmark::State& state) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  const auto run = [&](std::string path) {
    char* const arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    // Stays nonzero if the spawn fails, so that this counts as a failed program too. After
    // waitpid, only a normal exit with status 0 leaves zero here.
    int status = -1;
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments,
                    environ) == 0) {
      waitpid(child, &status, 0);
    }
    if (status != 0) state.SkipWithError("a program failed");
  };
  Compare(state, [&] { run(PROGRAM_PATH); }, [&] { run(BARE_WRITE_PATH); });
  posix_spawn_file_actions_destroy(&actions);
}

// The work is done in child processes while this one waits, so its own CPU time would say little
// about the cost.
BENCHMARK(RunVersusC)->UseRealTime();
BENCHMARK_CAPTURE(StringVersusFmt, ascii, kAscii);
BENCHMARK_CAPTURE(StringVersusFmt, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(StringVersusFmt, mixed, kMixed);
BENCHMARK_CAPTURE(UpperCaseVersusIcu, ascii, kAscii);
BENCHMARK_CAPTURE(UpperCaseVersusIcu, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(UpperCaseVersusIcu, mixed, kMixed);
BENCHMARK_CAPTURE(LowerCaseVersusIcu, ascii, kAscii);
BENCHMARK_CAPTURE(LowerCaseVersusIcu, cyrillic, kCyrillic);
BENCHMARK_CAPTURE(LowerCaseVersusIcu, mixed, kMixed);

}  // namespace
