/*
 * Checks that Store converts values between types, keeps them in a save folder, and loses no more
 * than it must when the disk is full, the file is damaged or the process is killed. Most tests
 * close one Store and open another on the same folder, because a second one is refused while the
 * first lives. Changes reach the disk on commit() or when the Store ends, and takeProblem() hands
 * over a trouble once.
 */
#include "engine/app/Runtime.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives no file can be written, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        // Without this the first write beyond the limit would kill the process by signal; ignored,
        // the write fails with an error that the Store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Sets just the soft limit to 0. The hard limit stays, so the destructor may raise the
        // soft one again.
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }

private:
    rlimit m_limit{};
};

/// While it lives, files are made as most systems make them unless told otherwise.
class UsualFileModes {
public:
    // With 022, files usually come out as 644 and folders as 755. The tighter modes expected below
    // must then come from Store, not from the machine's settings. The mask belongs to the whole
    // process.
    UsualFileModes() : m_mask(umask(022)) {}
    ~UsualFileModes() { umask(m_mask); }

private:
    mode_t m_mask;
};

/// In octal, by name; the folder itself has the empty name.
std::map<std::string, std::string> modesIn(const std::filesystem::path& folder)
{
    const auto modeOf = [](const std::filesystem::path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return formatText("%o", status.st_mode & 07777);
    };
    std::map<std::string, std::string> modes{{"", modeOf(folder)}};
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        modes[entry.path().filename()] = modeOf(entry.path());
    return modes;
}

class Save : public testing::Test {
protected:
    // Must stay above m_folder, whose initialiser uses it.
    TempFolder m_temp;
    // Characters that mean something in SQLite's file addresses.
    std::filesystem::path m_folder = m_temp.path() / "my 100%41 save?#";
};

TEST(StoreValues, AValueWrittenAsOneTypeReadsAsAnother)
{
    Store values;
    values.setInt("int", -12);
    values.setBool("bool", true);
    values.setFloat("float", 3e7f);
    values.setString("text", "42 coins");
    values.setString("rubbish", "\xff");
    EXPECT_EQ(values.getString("int"), "-12");
    EXPECT_TRUE(values.getBool("int"));
    EXPECT_EQ(values.getInt("bool"), 1);
    EXPECT_EQ(values.getInt("float"), 30'000'000);
    EXPECT_EQ(values.getFloat("text"), 42);
    // The fallback is for absent keys. A value that is there but holds no number reads as 0.
    EXPECT_EQ(values.getInt("rubbish", 5), 0);
    EXPECT_EQ(values.getInt("absent", 5), 5);
    values.setInt64("seconds", 4'102'444'800);
    EXPECT_EQ(values.getInt64("seconds"), 4'102'444'800);
    // Too large for an int, so it stops at the highest one instead of wrapping.
    EXPECT_EQ(values.getInt("seconds"), INT_MAX);
    EXPECT_EQ(values.getInt64("int"), -12);
    EXPECT_TRUE(values.getBool("absent", true));
    values.setBool("bool", false);
    EXPECT_FALSE(values.getBool("bool", true));
}

TEST_F(Save, ComesBackByteForByte)
{
    // The length is given because the zero byte in the middle would otherwise end the text. The
    // string serves as key and value alike.
    const std::string odd("'; DROP TABLE store; \0\xff 007", 27);
    {
        Store first(m_folder);
        first.setString(odd, odd);
        first.setString("padded", "007");
        first.setString("blank", "");
        first.setFloat("float", 0.1f);
    }
    Store second(m_folder);
    EXPECT_EQ(second.getString(odd), odd);
    EXPECT_EQ(second.getString("padded"), "007");
    EXPECT_EQ(second.getString("blank", "fallback"), "");
    EXPECT_EQ(second.getFloat("float"), 0.1f);
    EXPECT_EQ(second.takeProblem(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "save.db"));
}

TEST_F(Save, ASecondCopyIsRefusedUntilTheFirstEnds)
{
    {
        const Store first(m_folder);
        EXPECT_THROW(Store{m_folder}, SaveInUse);
        // The refused second Store must not have replaced the first as the one that store()
        // returns.
        EXPECT_EQ(&store(), &first);
    }
    EXPECT_NO_THROW(Store{m_folder});
}

TEST_F(Save, IsKeptFromOtherUsersAndAnOlderFolderIsTightened)
{
    const UsualFileModes usual;
    const auto expectPrivate = [this] {
        Store open(m_folder);
        open.setInt("gold", 1);
        open.commit();
        const auto modes = modesIn(m_folder);
        // Without this the loop could pass simply because SQLite's side files were not there to
        // check.
        EXPECT_TRUE(modes.contains("save.db-wal") && modes.contains("save.db-shm"));
        for (const auto& [name, mode] : modes)
            EXPECT_EQ(mode, name.empty() ? "700" : "600") << name;
    };
    expectPrivate();

    // As an older version left it.
    std::filesystem::remove_all(m_folder);
    Store(m_folder).setInt("gold", 2);
    chmod(m_folder.c_str(), 0755);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        chmod(entry.path().c_str(), 0644);
    std::ofstream(m_folder / "save-damaged-1.db") << "kept";
    expectPrivate();
}

TEST_F(Save, EveryDamagedSaveIsSetAsideUntouchedAndReported)
{
    {
        Store healthy(m_folder);
        for (int key = 0; key < 500; ++key)
            healthy.setString(std::to_string(key), std::string(40, 'x'));
    }
    const std::string good = contentsOf(m_folder / "save.db");
    // Complete nonsense, a file cut in half, and one with 4096 bytes overwritten in the middle,
    // whose header is intact. The 500 keys hold 20,000 bytes of values, so the file reaches past
    // that stretch.
    const std::vector<std::string> damaged{"not a database at all", good.substr(0, good.size() / 2),
                                           std::string(good).replace(8192, 4096, 4096, '\x55')};
    for (const std::string& bytes : damaged) {
        std::ofstream(m_folder / "save.db", std::ios::binary) << bytes;
        Store fresh(m_folder);
        EXPECT_EQ(fresh.takeProblem(), Store::Problem::SetAside);
        EXPECT_FALSE(fresh.contains("1"));
        fresh.setInt("gold", 1);
        fresh.commit();
        EXPECT_EQ(fresh.takeProblem(), std::nullopt);
    }
    // Set-aside files are numbered from 1 in the order of the damage, and a later one does not
    // replace an earlier.
    for (int number = 1; const std::string& bytes : damaged)
        EXPECT_TRUE(contentsOf(m_folder / formatText("save-damaged-%d.db", number++)) == bytes);
}

TEST_F(Save, AFullDiskIsReportedOnceAndLeavesTheLastGoodState)
{
    Store(m_folder).setInt("gold", 100);
    {
        std::optional<Store> failing(m_folder);
        const FullDisk full;
        for (int gold : {90, 80}) {
            failing->setInt("gold", gold);
            failing->commit();
        }
        EXPECT_EQ(failing->getInt("gold"), 80);
        EXPECT_EQ(failing->takeProblem(), Store::Problem::CannotWrite);
        EXPECT_EQ(failing->takeProblem(), std::nullopt);
        // Closes the Store while the disk is still full. Left to the end of the block it would
        // close after FullDisk, which is destroyed first, and could then write 80.
        failing.reset();
    }
    EXPECT_EQ(Store(m_folder).getInt("gold"), 100);
}

TEST_F(Save, WhatCouldNotBeWrittenGoesWithTheNextChange)
{
    {
        Store saved(m_folder);
        saved.setInt("gold", 0);
        {
            const FullDisk full;
            saved.commit();
        }
        // Changes another key. The gold that failed to be written has to go along, and reading
        // with -1 as fallback tells a saved 0 from a lost one.
        saved.setInt("role", 2);
    }
    EXPECT_EQ(Store(m_folder).getInt("gold", -1), 0);
}

TEST_F(Save, OpensOnAFullDiskWithItsProgress)
{
    Store(m_folder).setInt("gold", 100);
    const FullDisk full;
    EXPECT_EQ(Store(m_folder).getInt("gold"), 100);
}

TEST_F(Save, AFolderThatCannotBeMadeStillLetsThePlayerPlay)
{
    // The parent of the folder is a plain file, so making the folder fails whatever rights the
    // user has.
    Store homeless(m_temp.write("file", "") / "save");
    homeless.setInt("gold", 5);
    homeless.commit();
    EXPECT_EQ(homeless.getInt("gold"), 5);
    EXPECT_EQ(homeless.takeProblem(), Store::Problem::CannotWrite);
}

/// Pays for one item in every frame, and writes a byte to the pipe after each.
[[noreturn]] void shopForEver(const std::filesystem::path& folder, int pipe)
{
    Runtime runtime({.saveFolder = folder});
    do {
        store().setInt("gold", store().getInt("gold") - 1);
        // Runs later, within frame(). A commit between the two halves of the purchase would leave
        // gold and items unequal in the save.
        director().post([] { store().setInt("items", store().getInt("items") + 1); });
        runtime.frame();
    } while (write(pipe, "f", 1) == 1);
    // Leaves without destructors, so the child does not delete the temporary folder that the
    // parent still uses.
    _exit(1);
}

TEST_F(Save, KilledAtAnyInstantItOpensAtTheEndOfAFrame)
{
    int framesFinished = 0;
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            shopForEver(m_folder, ends[1]);
        // With the parent's copy closed, read() returns 0 if the child dies early, instead of
        // waiting for ever.
        close(ends[1]);
        char byte = 0;
        for (int frame = 0; frame < round * 7; ++frame)
            framesFinished += static_cast<int>(read(ends[0], &byte, 1));
        kill(game, SIGKILL);
        // The child must be gone before the save is reopened, as its Store would still hold the
        // folder.
        waitpid(game, nullptr, 0);
        close(ends[0]);

        Store reopened(m_folder);
        ASSERT_EQ(reopened.takeProblem(), std::nullopt);
        ASSERT_EQ(reopened.getInt("gold"), -reopened.getInt("items"));
        // A byte is sent after its frame is finished, so the save holds at least the frames
        // counted over the rounds so far. It may hold more, from frames that finished before the
        // kill.
        ASSERT_GE(reopened.getInt("items"), framesFinished);
    }
    EXPECT_GT(framesFinished, 0);
}

} // namespace
