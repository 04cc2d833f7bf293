/*
 * Tests the key-value store against real files in a temporary folder: typed access, flush,
 * reopening, salvage of damaged files, refusal to open, failed writes and a kill in mid-flush. The
 * usual pattern is to write through one Prefs in an inner scope, let it close, and check through a
 * second one on the same path. The scope matters, because a store that is still open refuses
 * another holder. Setters and deletes change only what the open object sees, and Flush carries
 * them to disk. Several tests fork a child to act as a second process or to be killed.
 */
#include "engine/Io/Prefs.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::Prefs;
using Engine::PrefsError;

namespace {

// Each test gets a new fixture and so its own folder. dir has to be declared before file, since
// file's initializer uses it.
class PrefsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(PrefsTest, FlushedValuesSurviveReopenWithTheirTypes) {
    {
        Prefs prefs(file);
        prefs.SetInt("si", 3);
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int
        // literal.
        prefs.SetInt("neg", -2147483647 - 1);
        prefs.SetString("uid", "a-b-c");
        prefs.SetString("empty", "");
        // The explicit length of 6 keeps the embedded zero byte and the x after it; without it the
        // string would end after four bytes.
        prefs.SetString("bytes", std::string("\xd0\x9f\xd1\x80\0x", 6));
        prefs.Flush();
    }
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("si"), 3);
    EXPECT_EQ(reopened.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetString("uid"), "a-b-c");
    EXPECT_TRUE(reopened.HasKey("empty"));
    // A stored empty string must win over the default, so empty and absent stay distinct.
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
        // Two sets and this delete are all pending when the store closes. Reading back 1 below
        // shows that closing writes none of them.
        prefs.DeleteKey("kept");
        EXPECT_TRUE(prefs.HasPendingChanges());
    }
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_FALSE(reopened.HasKey("lost"));
}

// A getter of the wrong type returns the caller's default and leaves the value in place, while
// HasKey ignores the type.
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
        // This is a new store object, so the missing "a" shows the deletion reached disk. The
        // comparison also depends on the order of the keys.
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
    // Keys go in as uid, si, hs, the reverse of the expected order, so insertion order cannot pass
    // for sorting.
    prefs.SetString("uid", "u");
    prefs.SetInt("si", 1);
    prefs.SetInt("hs", 0);
    const auto snapshot = prefs.Snapshot();
    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot[0], (std::pair<std::string, Prefs::Value>{"hs", 0}));
    EXPECT_EQ(snapshot[1], (std::pair<std::string, Prefs::Value>{"si", 1}));
    EXPECT_EQ(snapshot[2], (std::pair<std::string, Prefs::Value>{"uid", std::string("u")}));
}

TEST_F(PrefsTest, FileThatIsNotAStoreIsKeptAsideUntouched) {
    const std::string garbage(4096, 'z');
    // The temporary stream is closed at the end of this statement, so all 4096 bytes are in the
    // file before Prefs opens it.
    std::ofstream(file, std::ios::binary) << garbage;
    Prefs prefs(file);
    ASSERT_TRUE(prefs.WasDamaged());
    EXPECT_EQ(ReadWhole(prefs.DamagedCopy()), garbage);
    EXPECT_NE(prefs.DamagedCopy().filename().string().find("prefs.db.damaged-"), std::string::npos);
    EXPECT_TRUE(prefs.AllKeys().empty());
}

namespace {

// A store of many values over several pages, closed cleanly (everything in the main file).
std::map<std::string, std::string> WriteManyValues(const std::filesystem::path& file) {
    std::map<std::string, std::string> values;
    Prefs prefs(file);
    for (int k = 0; k < 400; ++k) {
        // Starting at 1000 keeps the keys at four digits, key1000 to key1399, clear of the
        // separate key9999.
        const std::string key = "key" + std::to_string(1000 + k);
        // Letters repeat every 26 keys, so k = 0 and k = 26 both hold 'a'. A value salvaged under
        // a neighbouring key would still show up as wrong.
        values[key] = std::string(60, static_cast<char>('a' + k % 26));
        prefs.SetString(key, values[key]);
    }
    // Longer than a page: the salvage follows its overflow pages.
    values["key9999"] = std::string(9000, 'Z');
    prefs.SetString("key9999", values["key9999"]);
    prefs.Flush();
    // The map is the reference for later comparison. The local store closes on return, so callers
    // can damage the file with nobody holding it.
    return values;
}

// Opening for both reading and writing changes bytes in place; output mode alone would truncate
// the file first. The file must already exist.
void Overwrite(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out << bytes;
}

// When someValuesReadable is false only the minimum key count is skipped; any key that does come
// over is still checked.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    bool someValuesReadable;
};

} // namespace

// Damage is found when the store opens, the damaged file is kept aside unchanged, every value
// that can still be read comes over with its own value, and the fresh store takes writes.
TEST_F(PrefsTest, DamagedStoreIsSetAsideAndItsReadableValuesCarriedOver) {
    // Offsets count in pages of 4096 bytes. The truncation removes 4096 + 1500 = 5596 bytes, the
    // last page and part of the one before, so the file no longer ends on a page boundary.
    const std::vector<DamageCase> cases = {
        {"truncated mid-page",
         [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 4096 - 1500); },
         true},
        {"page 2 zeroed", [](const auto& f) { Overwrite(f, 4096, std::string(4096, '\0')); }, true},
        {"a leaf page overwritten",
         [](const auto& f) { Overwrite(f, 3 * 4096 + 8, std::string(3000, '\xab')); }, true},
        {"header overwritten", [](const auto& f) { Overwrite(f, 0, std::string(100, 'x')); }, false},
        {"a folder in its place",
         [](const auto& f) {
             // The file has to go first, since a folder cannot be created under a name already
             // taken.
             std::filesystem::remove(f);
             std::filesystem::create_directories(f / "inside");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps copies set aside by one case out of the next.
        TempDir caseDir;
        const auto path = caseDir / "prefs.db";
        const auto original = WriteManyValues(path);
        c.damage(path);
        // This and the bytes are taken before Prefs opens, because opening moves the damaged item
        // away and puts a fresh store at the path.
        const bool folder = std::filesystem::is_directory(path);
        const std::string damagedBytes = folder ? "" : ReadWhole(path);
        {
            Prefs prefs(path);
            ASSERT_TRUE(prefs.WasDamaged());
            ASSERT_TRUE(std::filesystem::exists(prefs.DamagedCopy()));
            if (!folder) {
                EXPECT_EQ(ReadWhole(prefs.DamagedCopy()), damagedBytes);
            }
            const auto keys = prefs.AllKeys();
            if (c.someValuesReadable) {
                // 401 values were written, so at least 301 must survive damage to a page or two.
                EXPECT_GT(keys.size(), 300u);
            }
            for (const auto& key : keys) {
                // Stops on an invented key before at() below would throw for it.
                ASSERT_TRUE(original.count(key)) << key;
                EXPECT_EQ(prefs.GetString(key), original.at(key)) << key;
            }
            prefs.SetInt("after", 7);
            prefs.Flush();
        }
        Prefs reopened(path);
        // The damage is reported only by the open that found it; the replacement store opens as a
        // normal one.
        EXPECT_FALSE(reopened.WasDamaged());
        EXPECT_EQ(reopened.GetInt("after"), 7);
    }
}

TEST_F(PrefsTest, StoreThatCannotBeUsedSaysWhy) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(TempDir&)> setUp;
        PrefsError::Reason reason;
    };
    // Lives outside the cases so that the store opened by the first setUp is still held when the
    // loop tries the same path.
    std::unique_ptr<Prefs> holder;
    const std::vector<Case> cases = {
        {"held by another store",
         [&](TempDir& d) {
             holder = std::make_unique<Prefs>(d / "prefs.db");
             return d / "prefs.db";
         },
         PrefsError::Reason::InUse},
        {"data folder is a file",
         [](TempDir& d) {
             std::ofstream(d / "data") << "x";
             return d / "data" / "prefs.db";
         },
         PrefsError::Reason::FolderIsAFile},
        {"data folder below a file",
         [](TempDir& d) {
             std::ofstream(d / "data") << "x";
             return d / "data" / "sub" / "prefs.db";
         },
         PrefsError::Reason::FolderIsAFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const auto path = c.setUp(caseDir);
        try {
            Prefs prefs(path);
            // Records the failure without leaving the test, so the holder is still released and
            // the remaining cases run.
            ADD_FAILURE() << "opened";
        } catch (const PrefsError& e) {
            EXPECT_EQ(e.WhyNot(), c.reason) << e.what();
        }
        // Closes the held store while its folder still exists; caseDir goes at the end of this
        // iteration.
        holder.reset();
    }
}

// Permissions do not bind root, so as root the check runs in a child that gives up its rights.
TEST_F(PrefsTest, ReadOnlyFolderIsReportedAsSuch) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "ro");
    // The child that gave up root is neither owner nor necessarily in the group, so it needs the
    // "others" bits to pass through this folder to the one below.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // Gives the reason as a number so that it can travel through an exit status; -1 means the
    // store opened.
    const auto reason = [&]() -> int {
        try {
            Prefs prefs(dir / "ro" / "prefs.db");
            return -1;
        } catch (const PrefsError& e) {
            return static_cast<int>(e.WhyNot());
        }
    };
    int seen = 0;
    if (geteuid() != 0) {
        seen = reason();
    } else {
        const pid_t child = fork();
        // The group is dropped first, because after setuid the process no longer has the right to
        // change it. _exit skips the destructors of objects copied from the parent. An exit status
        // carries 8 bits, hence the mask, and 200 marks a failure to drop rights.
        if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? reason() & 0xff : 200);
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status to read.
        ASSERT_TRUE(WIFEXITED(status));
        seen = WEXITSTATUS(status);
    }
    EXPECT_EQ(seen, static_cast<int>(PrefsError::Reason::ReadOnly));
    // Without write permission a user other than root could not remove anything from this folder.
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

// With writes refused (a file-size limit standing in for a full disk) a flush fails, keeps every
// change pending and says so; the next flush once there is room writes them all.
TEST_F(PrefsTest, FailedFlushKeepsItsChangesForTheNextOne) {
    {
        Prefs prefs(file);
        prefs.SetInt("before", 1);
        prefs.Flush();
        // The default action of SIGXFSZ ends the process. Ignored, it lets the oversized write
        // return an error that Flush can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        // Leaves 4096 bytes of growth, while the 50 values below need about 100000, so the flush
        // cannot fit.
        tight.rlim_cur = std::filesystem::file_size(file) + 4096;
        setrlimit(RLIMIT_FSIZE, &tight);
        for (int k = 0; k < 50; ++k)
            prefs.SetString("big" + std::to_string(k), std::string(2000, 'q'));
        // Changes a key already on disk, so the final check can tell the retried flush from the
        // first one.
        prefs.SetInt("before", 2);
        EXPECT_THROW(prefs.Flush(), PrefsError);
        EXPECT_TRUE(prefs.SaveFailing());
        EXPECT_TRUE(prefs.HasPendingChanges());
        // Only the soft limit was lowered, so the process may raise it again.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_NO_THROW(prefs.Flush());
        EXPECT_FALSE(prefs.SaveFailing());
    }
    Prefs reopened(file);
    EXPECT_FALSE(reopened.WasDamaged());
    EXPECT_EQ(reopened.GetInt("before"), 2);
    EXPECT_EQ(reopened.GetString("big49"), std::string(2000, 'q'));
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
    // The refused attempt must not have cost the first holder its access.
    first.SetInt("k", 2);
    EXPECT_NO_THROW(first.Flush());
}

TEST_F(PrefsTest, StoreHeldByAnotherProcessIsRefused) {
    // One pipe tells the parent that the child holds the store, the other tells the child to
    // finish.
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
        // Ends the process without running the Prefs destructor, so the hold is given up by
        // process exit alone.
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has opened the store; trying earlier could win the race and open it
    // here.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_THROW(Prefs second(file), PrefsError);
    ASSERT_EQ(write(done[1], &c, 1), 1);
    // The child must be gone before the reopening below, or it might still hold the store.
    waitpid(child, nullptr, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        close(fd);
    EXPECT_NO_THROW(Prefs again(file)); // released with the process
}

TEST_F(PrefsTest, CurrentStoreIsClearedWhenItCloses) {
    {
        Prefs prefs(file);
        // Registers a pointer to a local object, so the store has to withdraw it on closing or
        // Current would refer to a dead object.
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
    // All rounds share one file, so each child continues from the generation the previous one
    // left. They are killed after 10, 17, 24 and 31 reports.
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
                // The flush comes before the report, so a generation the parent has read is
                // already on disk.
                prefs.Flush();
                if (write(pipeFds[1], &generation, sizeof generation) != sizeof generation) _exit(1);
            }
        }
        // With the parent's write end closed, a child that dies early makes read return 0 instead
        // of blocking forever.
        close(pipeFds[1]);
        int reported = 0;
        for (int i = 0; i < 10 + round * 7; ++i)
            ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), 4);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeFds[0]);

        Prefs prefs(file);
        const int generation = prefs.GetInt("generation");
        // The child may have finished more flushes than the parent read. If 10 was the last report
        // read, 11 or 12 may be stored.
        EXPECT_GE(generation, reported);
        for (int k = 0; k < Keys; ++k)
            ASSERT_EQ(prefs.GetString("key" + std::to_string(k)), std::to_string(generation)) << "key" << k;
    }
}
