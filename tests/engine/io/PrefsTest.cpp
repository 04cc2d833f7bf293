#include "engine/Io/Prefs.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using Engine::Prefs;
using Engine::PrefsError;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(PrefsTest, FlushedValuesSurviveReopenWithTheirTypes) {
    {
        Prefs prefs(file);
        prefs.SetInt("si", 3);
        prefs.SetInt("neg", -2147483647 - 1);
        prefs.SetString("uid", "a-b-c");
        prefs.SetString("empty", "");
        prefs.SetString("bytes", std::string("\xd0\x9f\xd1\x80\0x", 6));
        prefs.Flush();
    }
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("si"), 3);
    EXPECT_EQ(reopened.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetString("uid"), "a-b-c");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
    EXPECT_EQ(reopened.GetString("bytes"), std::string("\xd0\x9f\xd1\x80\0x", 6));
}

TEST_F(PrefsTest, ChangesWithoutFlushAreNotWritten) {
    {
        Prefs prefs(file);
        prefs.SetInt("kept", 1);
        prefs.Flush();
        prefs.SetInt("kept", 2);
        prefs.SetInt("lost", 5);
        prefs.DeleteKey("kept");
        EXPECT_TRUE(prefs.HasPendingChanges());
    }
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_FALSE(reopened.HasKey("lost"));
}

TEST_F(PrefsTest, TheOtherTypeReadsAsAbsent) {
    Prefs prefs(file);
    prefs.SetString("text", "12");
    prefs.SetInt("number", 7);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("text"));
    EXPECT_TRUE(prefs.HasKey("number"));
    // Overwriting with the other type replaces the value.
    prefs.SetInt("text", 4);
    EXPECT_EQ(prefs.GetInt("text"), 4);
    EXPECT_EQ(prefs.GetString("text", "none"), "none");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachDiskOnFlush) {
    {
        Prefs prefs(file);
        for (const char* key : {"a", "b", "c"})
            prefs.SetInt(key, 1);
        prefs.Flush();
        prefs.DeleteKey("a");
        prefs.Flush();
    }
    {
        Prefs prefs(file);
        EXPECT_EQ(prefs.AllKeys(), (std::vector<std::string>{"b", "c"}));
        prefs.DeleteAll();
        prefs.SetString("after", "x"); // a write after DeleteAll survives the clear
        EXPECT_EQ(prefs.AllKeys(), (std::vector<std::string>{"after"}));
        prefs.Flush();
    }
    Prefs reopened(file);
    EXPECT_EQ(reopened.AllKeys(), (std::vector<std::string>{"after"}));
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(PrefsTest, SnapshotListsEveryKeyWithItsValueSorted) {
    Prefs prefs(file);
    prefs.SetString("uid", "u");
    prefs.SetInt("si", 1);
    prefs.SetInt("hs", 0);
    const auto snapshot = prefs.Snapshot();
    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot[0], (std::pair<std::string, Prefs::Value>{"hs", 0}));
    EXPECT_EQ(snapshot[1], (std::pair<std::string, Prefs::Value>{"si", 1}));
    EXPECT_EQ(snapshot[2], (std::pair<std::string, Prefs::Value>{"uid", std::string("u")}));
}

TEST_F(PrefsTest, FileThatIsNotAStoreIsRefusedAndLeftAlone) {
    const std::string garbage(4096, 'z');
    std::ofstream(file, std::ios::binary) << garbage;
    try {
        Prefs prefs(file);
        FAIL() << "opened a file that is not a store";
    } catch (const PrefsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWhole(file), garbage);
}

TEST_F(PrefsTest, StoreHeldElsewhereIsRefusedWithItsPath) {
    Prefs first(file);
    first.SetInt("k", 1);
    first.Flush();
    try {
        Prefs second(file);
        FAIL() << "a second holder opened the store";
    } catch (const PrefsError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    first.SetInt("k", 2);
    EXPECT_NO_THROW(first.Flush());
}

TEST_F(PrefsTest, StoreHeldByAnotherProcessIsRefused) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs prefs(file);
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(1);
        (void)!read(done[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_THROW(Prefs second(file), PrefsError);
    ASSERT_EQ(write(done[1], &c, 1), 1);
    waitpid(child, nullptr, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
    EXPECT_NO_THROW(Prefs again(file)); // released with the process
}

TEST_F(PrefsTest, CurrentStoreIsClearedWhenItCloses) {
    {
        Prefs prefs(file);
        Prefs::SetCurrent(&prefs);
        EXPECT_EQ(&Prefs::Current(), &prefs);
    }
    EXPECT_FALSE(Prefs::HasCurrent());
    EXPECT_THROW(Prefs::Current(), std::logic_error);
}

// A child flushes generation after generation of many keys and reports each
// completed flush; it is killed at an arbitrary point of a later flush. The
// store must then hold one whole generation, at least the last one reported.
TEST_F(PrefsTest, KillDuringFlushLeavesTheLastFlushedGeneration) {
    constexpr int Keys = 300;
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Prefs prefs(file);
            for (int generation = prefs.GetInt("generation") + 1;; ++generation) {
                for (int k = 0; k < Keys; ++k)
                    prefs.SetString("key" + std::to_string(k), std::to_string(generation));
                prefs.SetInt("generation", generation);
                prefs.Flush();
                if (write(pipeFds[1], &generation, sizeof generation) != sizeof generation) _exit(1);
            }
        }
        close(pipeFds[1]);
        int reported = 0;
        for (int i = 0; i < 10 + round * 7; ++i)
            ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), 4);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeFds[0]);

        Prefs prefs(file);
        const int generation = prefs.GetInt("generation");
        EXPECT_GE(generation, reported);
        for (int k = 0; k < Keys; ++k)
            ASSERT_EQ(prefs.GetString("key" + std::to_string(k)), std::to_string(generation)) << "key" << k;
    }
}
