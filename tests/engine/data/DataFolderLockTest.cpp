/*
 * Checks that a DataFolderLock admits one owner per folder, tells a refused caller who holds it,
 * and separates "held elsewhere" from "failed". Rivals are a second object in the same process and
 * a forked child; the failures come from folders where the lock file cannot be opened as a regular
 * file.
 */
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

#include "engine/data/DataFolderLock.h"

namespace {

using engine::DataFolderLock;
using Result = DataFolderLock::Result;

// Both locks live in one process, so exclusion has to work between objects too, and the pid in the
// error is the test's own. The refused object can try again after the release.
TEST(DataFolderLock, OneOwnerAtATimeAndTheSecondIsToldWhoHasIt) {
    TempFolder folder;
    DataFolderLock first;
    std::string error;
    ASSERT_EQ(first.Acquire(folder.path(), error), Result::Acquired) << error;
    EXPECT_TRUE(first.Held());

    DataFolderLock second;
    EXPECT_EQ(second.Acquire(folder.path(), error), Result::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_NE(error.find("already running on " + folder.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("pid " + std::to_string(::getpid())), std::string::npos) << error;

    first.Release();
    EXPECT_EQ(second.Acquire(folder.path(), error), Result::Acquired) << error;
}

// A killed owner runs no clean-up; the kernel frees its lock, so the next launch is not refused.
TEST(DataFolderLock, AKilledOwnersLockIsFreeAgain) {
    TempFolder folder;
    // Carries one byte from the child once it has tried to lock. Without that signal the parent
    // might acquire first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        DataFolderLock lock;
        std::string error;
        const char held = lock.Acquire(folder.path(), error) == Result::Acquired ? 'y' : 'n';
        [[maybe_unused]] const ssize_t sent = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // The parent has closed its writing end, so a child that dies early makes the read return 0
    // instead of blocking for good.
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, 'y');

    DataFolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(folder.path(), error), Result::HeldElsewhere);
    EXPECT_NE(error.find("pid " + std::to_string(owner)), std::string::npos) << error;

    ::kill(owner, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting for the child's end makes sure its lock is gone before
    // the next attempt.
    ASSERT_EQ(::waitpid(owner, &status, 0), owner);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(lock.Acquire(folder.path(), error), Result::Acquired) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsAFailureWithTheReason) {
    TempFolder withPipe;
    // A FIFO takes the lock file's name, so opening finds something that is not a regular file.
    ASSERT_EQ(::mkfifo((withPipe.path() / DataFolderLock::kFileName).c_str(), 0600), 0);
    TempFolder parent;
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {
        {parent.path() / "missing", "No such file or directory"},
        {withPipe.path(), "not a regular file"},  // opened without waiting for a writer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        DataFolderLock lock;
        std::string error;
        EXPECT_EQ(lock.Acquire(c.folder, error), Result::Failed);
        EXPECT_NE(error.find(c.folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(lock.Held());
    }
}

}  // namespace
