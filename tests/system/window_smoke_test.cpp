// The game in a real window on a virtual X display: it starts, runs its frames and ends cleanly when the window is
// closed (the window system's close request arrives as a quit event, as SIGTERM does).
#include "app/game.h"
#include "platform/png_io.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

fs::path GameExecutable()
{
    // The test program lives in build/tests, the game in build/game.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "game" / "vorlaine2";
}

// Waits up to `limit` for the child to exit; its exit status, or -1 on timeout.
int WaitForExit(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// A virtual X display of its own for each test, and the game started on it from a folder of its own.
class WindowSmokeTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Xvfb is not installed";
        char pattern[] = "/tmp/vorlaine-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::copy_file(GameExecutable(), folder / "vorlaine2");
        StartDisplay();
    }
    void TearDown() override
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        if (!folder.empty())
            fs::remove_all(folder);
    }
    // Xvfb picks a free display number and writes it to the pipe once it accepts connections.
    void StartDisplay()
    {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        server = fork();
        if (server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The number comes in more than one write at times; the pipe stays open until the newline has arrived.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
    }
    pid_t Launch()
    {
        const pid_t child = fork();
        if (child == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string exe = (folder / "vorlaine2").string();
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    fs::path folder;
    pid_t server = -1;
    std::string display;
};

TEST_F(WindowSmokeTest, RunsAndEndsCleanlyWhenClosed)
{
    platform::Surface probe{ 4, 4, std::vector<uint32_t>(16, 0xFF808080) };
    fs::create_directories((folder / StartupProbePath()).parent_path());
    ASSERT_TRUE(platform::WritePng((folder / StartupProbePath()).string(), probe));
    const pid_t child = Launch();
    ASSERT_GT(child, 0);
    // Still running after a second: the frame loop is going.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended on its own";
    // The window system's close request and SIGTERM both arrive as a quit event.
    kill(child, SIGTERM);
    EXPECT_EQ(WaitForExit(child, std::chrono::seconds(10)), 0);
}

TEST_F(WindowSmokeTest, MissingDataIsAFailure)
{
    const pid_t child = Launch();
    ASSERT_GT(child, 0);
    EXPECT_EQ(WaitForExit(child, std::chrono::seconds(10)), 1);
}
} // namespace
