/*
 * Exercises the file helpers against a real file system, mostly inside a temporary folder made per
 * test. Writes are checked for replacing content as a whole and for leaving nothing extra behind,
 * also when they fail half way. Reads are checked for giving no value, with an optional reason,
 * when a file is missing or too large. The tests of default and configured folders change
 * process-wide state, namely an environment variable and the folder settings, and put it back at
 * the end.
 */
#include "engine/Io/Files.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace Files = Engine::Files;

TEST(Files, TextAndBytesRoundTripAndReplaceWholly) {
    TempDir dir;
    const auto file = dir / "nested/deeper/a.txt";
    // Neither parent folder exists yet, so the write has to create them.
    ASSERT_TRUE(Files::WriteText(file, "first, longer content"));
    // Shorter than the first text, so any leftover tail of the old content would show in the read.
    ASSERT_TRUE(Files::WriteText(file, "second"));
    EXPECT_EQ(Files::ReadText(file), "second");
    // Zero bytes, a line feed and a carriage return would reveal string termination or newline
    // translation.
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0};
    ASSERT_TRUE(Files::WriteBytes(dir / "b.bin", bytes));
    EXPECT_EQ(Files::ReadBytes(dir / "b.bin"), bytes);
    ASSERT_TRUE(Files::WriteText(dir / "empty", ""));
    EXPECT_EQ(Files::ReadText(dir / "empty"), "");
}

TEST(Files, WritesLeaveNoTemporaryFilesBehind) {
    TempDir dir;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Files::WriteText(dir / "f.json", std::to_string(i)));
    // Comparing the whole listing, not just looking for f.json, is what would expose a leftover
    // file.
    EXPECT_EQ(Files::ListFiles(dir.Path()), std::vector<std::filesystem::path>{dir / "f.json"});
}

// A write cut short (here by a file-size limit, as a full disk would) leaves
// the old content and no temporary file.
TEST(Files, FailedWriteKeepsTheOldContent) {
    TempDir dir;
    const auto file = dir / "f.txt";
    ASSERT_TRUE(Files::WriteText(file, "old"));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 33 bytes
    // of new content don't fit in 8.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = Files::WriteText(file, "new content longer than the limit");
    // The limit holds for the whole process, so it is lifted before anything else may need to
    // write.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_EQ(Files::ListFiles(dir.Path()), std::vector<std::filesystem::path>{file});
}

TEST(Files, MissingFilesReadAsNone) {
    TempDir dir;
    EXPECT_EQ(Files::ReadText(dir / "nope"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "nope"), std::nullopt);
    // A folder exists but has no text to read, so it counts as none too.
    EXPECT_EQ(Files::ReadText(dir.Path()), std::nullopt);
    EXPECT_FALSE(Files::Exists(dir / "nope"));
}

TEST(Files, ReadsAreCappedAndSayWhy) {
    TempDir dir;
    const auto file = dir / "ten";
    ASSERT_TRUE(Files::WriteText(file, "0123456789"));
    // The cap is inclusive: 10 bytes pass with a cap of 10 and are refused with 9.
    EXPECT_EQ(Files::ReadText(file, 10), "0123456789");
    std::string error;
    EXPECT_EQ(Files::ReadText(file, 9, &error), std::nullopt);
    EXPECT_EQ(error, "larger than 9 bytes");
    EXPECT_EQ(Files::ReadBytes(file, 9), std::nullopt);
    // A device without an end is cut at the cap instead of filling memory.
    EXPECT_EQ(Files::ReadText("/dev/zero", 1000, &error), std::nullopt);
    EXPECT_EQ(error, "larger than 1000 bytes");
    // The same string is reused, so this also shows that an earlier message is replaced.
    EXPECT_EQ(Files::ReadText(dir / "nope", 10, &error), std::nullopt);
    EXPECT_EQ(error, "No such file or directory");
}

TEST(Files, FoldersAreCreatedListedAndDeletedRecursively) {
    TempDir dir;
    ASSERT_TRUE(Files::CreateFolders(dir / "cache/packs/en"));
    ASSERT_TRUE(Files::WriteText(dir / "cache/b.txt", "b"));
    ASSERT_TRUE(Files::WriteText(dir / "cache/a.txt", "a"));
    ASSERT_TRUE(Files::WriteText(dir / "cache/packs/en/1.json", "{}"));
    // The listing is sorted, though b.txt was written first, and holds only files directly in the
    // folder: packs and the 1.json below it are left out.
    EXPECT_EQ(Files::ListFiles(dir / "cache"),
              (std::vector<std::filesystem::path>{dir / "cache/a.txt", dir / "cache/b.txt"}));
    EXPECT_TRUE(Files::DeleteFile(dir / "cache/a.txt"));
    EXPECT_TRUE(Files::DeleteFile(dir / "cache/a.txt")); // already gone is fine
    EXPECT_TRUE(Files::DeleteFolder(dir / "cache"));
    EXPECT_FALSE(Files::Exists(dir / "cache"));
    // Listing a folder that is gone gives an empty list, not an exception.
    EXPECT_TRUE(Files::ListFiles(dir / "cache").empty());
}

TEST(Files, CreateFoldersFailsWhenAFileIsInTheWay) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteText(dir / "file", "x"));
    EXPECT_FALSE(Files::CreateFolders(dir / "file"));
    // A regular file can't serve as a parent folder, so the write reports failure.
    EXPECT_FALSE(Files::WriteText(dir / "file/inner.txt", "y"));
}

TEST(Files, DefaultDataDirFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; after that, savedXdg only
    // tells whether the variable was set.
    const std::string keepXdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Files::DefaultDataDir(), std::filesystem::path("/tmp/xdg-test/quadrix"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultDataDir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/quadrix");
    if (savedXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
}

TEST(Files, DefaultAssetsDirIsTheRepositoryContentFolder) {
    // Both sides are normalised, so symbolic links or dot-dot parts in either spelling don't
    // matter.
    EXPECT_EQ(std::filesystem::weakly_canonical(Files::DefaultAssetsDir()),
              std::filesystem::weakly_canonical(std::filesystem::path(QUADRIX_SOURCE_DIR) / "content"));
}

TEST(Files, ConfiguredFoldersOverrideDefaults) {
    Files::SetDataDir("/tmp/data-x");
    Files::SetAssetsDir("/tmp/assets-x");
    EXPECT_EQ(Files::DataDir(), std::filesystem::path("/tmp/data-x"));
    EXPECT_EQ(Files::AssetsDir(), std::filesystem::path("/tmp/assets-x"));
    // The folders are shared by the whole process, so later tests must find the defaults again.
    Files::SetDataDir(Files::DefaultDataDir());
    Files::SetAssetsDir(Files::DefaultAssetsDir());
}

// What a write killed before its rename leaves is removed at start; the cache's own files and
// other hidden or .tmp names stay.
TEST(Files, StaleTemporaryFilesOfCutWritesAreRemoved) {
    TempDir dir;
    const auto levels = dir / "levels" / "en" / "1.0";
    std::filesystem::create_directories(levels);
    // Each name is paired with whether it must go. Removal needs a leading dot and a .tmp followed
    // by digits, a dash and digits: notes.tmp lacks the dot, and .x.tmp12-ab has letters after the
    // dash.
    const std::vector<std::pair<std::string, bool>> files = {
        {".1.vxl.tmp4242-123456", true},
        {".en.json.tmp7-0", true},
        {"1.vxl", false},
        {".hidden", false},
        {"notes.tmp", false},
        {".x.tmp12-ab", false},
    };
    for (const auto& [name, stale] : files)
        ASSERT_TRUE(Engine::Files::WriteText(levels / name, "x"));
    // The scan starts three folders above the files, so it has to descend; it returns how many
    // files it removed.
    EXPECT_EQ(Engine::Files::DeleteStaleTempFiles(dir.Path()), 2);
    for (const auto& [name, stale] : files)
        EXPECT_EQ(std::filesystem::exists(levels / name), !stale) << name;
}
