// The real program, and consoles both real and awkward.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os.h"
#include "support.h"

namespace {

using platform::os::WriteResult;

// GoogleTest reads what a test wrote back from a file. In text mode that would
// hide carriage returns from the other tests.
[[gnu::constructor]] void OpenFilesAsBinary() { _fmode = _O_BINARY; }

SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};

struct Pipe {
  Pipe() { EXPECT_TRUE(CreatePipe(&reader, &writer, &inheritable, 0)); }

  // Returns what was written, once the other processes have closed the pipe.
  std::string Finish() const {
    CloseHandle(writer);
    std::string bytes;
    char buffer[4096];
    DWORD size = 0;
    while (ReadFile(reader, buffer, sizeof buffer, &size, nullptr) != FALSE) {
      bytes.append(buffer, size);
    }
    CloseHandle(reader);
    return bytes;
  }

  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
};

// Runs the real program, which must stay silent and succeed whatever `output`.
void RunProgram(HANDLE output) {
  const Pipe error;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = error.writer;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessA(PROGRAM_PATH, nullptr, nullptr, nullptr, TRUE, 0,
                             nullptr, nullptr, &startup, &child));
  EXPECT_EQ(error.Finish(), "");
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = STILL_ACTIVE;
  GetExitCodeProcess(child.hProcess, &status);
  EXPECT_EQ(status, 0U);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
}

TEST(Program, PrintsTheLineToAPipe) {
  const Pipe output;
  RunProgram(output.writer);
  EXPECT_EQ(output.Finish(), kResultLine);
}

TEST(Program, StaysSilentAndSucceedsWhenOutputFails) {
  const Pipe intact;
  const Pipe broken;
  CloseHandle(broken.reader);
  const std::pair<const char*, HANDLE> cases[] = {
      {"missing", nullptr},
      {"invalid", INVALID_HANDLE_VALUE},
      {"read-only", intact.reader},
      {"no reader", broken.writer},
  };
  for (const auto& [name, output] : cases) {
    SCOPED_TRACE(name);
    RunProgram(output);
  }
}

// Each test has a blank screen of a real console.
class Console : public testing::Test {
 protected:
  void SetUp() override {
    screen_ = CreateConsoleScreenBuffer(
        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        &inheritable, CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(screen_, INVALID_HANDLE_VALUE) << "this test needs a console";
    SetStdHandle(STD_OUTPUT_HANDLE, screen_);
  }

  void TearDown() override {
    SetStdHandle(STD_OUTPUT_HANDLE, originalOutput_);
    platform::os::InitStreams();
    CloseHandle(screen_);
  }

  HANDLE originalOutput_ = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE screen_ = nullptr;
};

TEST_F(Console, ShowsTheLettersWhateverItsCodePage) {
  constexpr UINT kWithoutCyrillic = 437;
  ASSERT_TRUE(SetConsoleOutputCP(kWithoutCyrillic));
  RunProgram(screen_);

  const std::wstring expected =
      LR"(5 "программирование" 5 "программирование" false 5 "программирование" )";
  std::wstring shown(expected.size(), L'\0');
  DWORD size = 0;
  ReadConsoleOutputCharacterW(screen_, shown.data(),
                              static_cast<DWORD>(shown.size()), {0, 0}, &size);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(GetConsoleOutputCP(), kWithoutCyrillic);
}

// What the stand-in for WriteConsoleW has been offered, call by call.
std::vector<std::wstring> offers;
std::size_t callsBeforeFailure = 0;

BOOL WINAPI TakeThreeUnits(HANDLE /*console*/, const void* units, DWORD size,
                           DWORD* taken, void* /*reserved*/) {
  offers.emplace_back(static_cast<const wchar_t*>(units), size);
  if (offers.size() == callsBeforeFailure + 1) return FALSE;
  *taken = std::min<DWORD>(size, 3);
  return TRUE;
}

WriteResult WriteToStandIn(std::string_view bytes, std::size_t goodCalls) {
  offers.clear();
  callsBeforeFailure = goodCalls;
  platform::os::InitStreams();
  return platform::os::WriteOutput(bytes);
}

TEST_F(Console, IsOfferedWhatItHasNotYetTaken) {
  EXPECT_EQ(WriteToStandIn("aя漢😀z\n", 3), (WriteResult{.taken = 12}));
  EXPECT_EQ(offers, (std::vector<std::wstring>{L"aя漢😀z\n", L"😀z\n", L"\n"}));
}

TEST_F(Console, IsLeftAloneAfterItsFirstFailure) {
  EXPECT_EQ(WriteToStandIn("abcdefghij", 1), (WriteResult{.failed = true}));
  EXPECT_EQ(offers, (std::vector<std::wstring>{L"abcdefghij", L"defghij"}));
}

}  // namespace

// Calls into a DLL go through a pointer with a name like this. Defining it puts
// the stand-in in place throughout this test program.
decltype(&WriteConsoleW) writeConsole asm("__imp__WriteConsoleW@20") =
    TakeThreeUnits;
