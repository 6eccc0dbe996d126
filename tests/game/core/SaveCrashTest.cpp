/*
 * Kills a saving child process with SIGKILL after random pauses and checks that the save left on
 * disk is whole. StartChild forks and runs the child and returns once a byte arrives on its pipe;
 * the test then sleeps, kills, reaps and loads. The data folder is kept from round to round, so
 * the counter in the loaded record has to rise each time. The first test loads through
 * SaveFileStore, the second by starting the game itself on the folder.
 */
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveCrashRecord.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "game/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts the child and waits until its first save of this run has landed.
pid_t StartChild(const fs::path& file, bool throughTheGame = false) {
    // Carries the child's standard output to this process. The parent closes its write end after
    // the fork, so a child that dies early shows up as end of file.
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // execl returns only on failure. The _exit below then ends the child without running the
        // exit handlers it inherited from the test process.
        if (throughTheGame) {
            ::execl(SAVE_CRASH_CHILD_PATH, SAVE_CRASH_CHILD_PATH, "--game", file.c_str(),
                    static_cast<char*>(nullptr));
        } else {
            ::execl(SAVE_CRASH_CHILD_PATH, SAVE_CRASH_CHILD_PATH, file.c_str(), static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    ::close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    char byte = 0;
    // poll also wakes when the child closes the pipe by dying, so only a byte actually read counts
    // as a start. The wait is limited to 20 seconds.
    const bool started = pid > 0 && ::poll(&ready, 1, 20000) == 1 && ::read(fds[0], &byte, 1) == 1;
    ::close(fds[0]);
    // A child that never reported is killed and reaped here, so it can't go on writing to the
    // folder. When fork itself failed, pid is already -1 and is returned below.
    if (!started && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

TEST(SaveCrash, KillingTheWriterAtAnyMomentLeavesAWholeSave) {
    TempFolder folder;
    const fs::path file = folder.path() / "GameInfo.json";

    std::mt19937 random(20240611);
    // In microseconds, so the kill falls up to 6 ms after the first save.
    std::uniform_int_distribution<int> pause(0, 6000);
    int32_t lastCounter = 0;
    constexpr int kKills = 250;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t pid = StartChild(file);
        ASSERT_GT(pid, 0) << "the child did not make its first save";
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child that exited by itself was not interrupted in a save, so its round would prove
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with status " << status;

        SaveFileStore store(file);
        const save_crash::Loaded loaded = save_crash::Load(store);
        ASSERT_TRUE(loaded.record.has_value()) << loaded.error;
        // Load also succeeds from the previous file, so this asserts separately that the current
        // one was whole.
        EXPECT_EQ(loaded.setAside, 0) << "the current file was unreadable: " << loaded.error;
        // Every run saves at least once more before it can be killed, so progress never goes back.
        ASSERT_GT(loaded.record->levelCount, lastCounter);
        lastCounter = loaded.record->levelCount;
        for (const std::string& name : NamesIn(file.parent_path())) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << "a crash leftover was kept: " << name;
        }
    }
}

// The same through the game's own path: the record on the save manager, the authored cipher
// settings, and the writer thread that does the disk work.
TEST(SaveCrash, KillingTheGameWhileItSavesLeavesAWholeSave) {
    TempFolder data;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 20000);
    int32_t lastCounter = 0;
    constexpr int kKills = 60;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t pid = StartChild(data.path(), true);
        ASSERT_GT(pid, 0) << "the game did not make its first save";
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped on its own with status " << status;

        // Copied out of the scope below, because the record belongs to a game that is gone when
        // the scope ends, before the next child opens the folder.
        int32_t counter = 0;
        {
            engine::HeadlessRunner runner({engine::App::AssetsFolder(), data.path()}, &RegisterGame);
            ASSERT_TRUE(runner.LoadScene("Apartment"));
            runner.Step();
            const GameInformation& record = GameDataManager::Instance->gameInformation;
            // For counter 28 the child saves 'c' ('a' + 28 % 26) 6000 times with 196 coins. The
            // loaded name is compared with only the first kMaxNameCharacters of that.
            ASSERT_TRUE(save_crash::IsWhole(record, GameInformation::kMaxNameCharacters))
                << "levelCount " << record.levelCount;
            counter = record.levelCount;
            DataSaveManager::Shutdown();
        }
        ASSERT_GT(counter, lastCounter) << "a landed save went missing";
        lastCounter = counter;
        for (const auto& entry : fs::directory_iterator(data.path())) {
            EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
