#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxFileReader.h"
#include "NoxJournal.h"
#include "NoxTrace.h"
#include "ServicesFixture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Files = ServicesFixture;

TEST_F(Files, AReplacementThatFailsLeavesTheOldFileAndNothingElse) {
    Put("file", "old");
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    const rlimit fullDisk{4, former.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const std::error_code failure = NoxReplaceFile(PathOf("file"), "more than fits");
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_EQ(failure, std::errc::file_too_large);
    EXPECT_EQ(Get("file"), "old");
    EXPECT_THAT(List(""), ElementsAre("file"));
}

TEST_F(Files, AReplacementKilledWhileItWritesLeavesTheOldFileOrTheNewWhole) {
    constexpr std::size_t kSize = std::size_t{4} << 20;
    constexpr int kKills = 8;
    constexpr useconds_t kPause = 3000;
    const std::string versions[] = {std::string(kSize, 'a'), std::string(kSize, 'b')};
    Put("file", versions[0]);
    for (int attempt = 0; attempt < kKills; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int round = 1;; ++round) {
                (void)NoxReplaceFile(PathOf("file"), versions[round % 2]);
            }
        }
        // At moments spread over the time that a save takes.
        usleep(kPause * (attempt + 1));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string contents = Get("file");
        EXPECT_TRUE(contents == versions[0] || contents == versions[1]) << contents.size() << " bytes";
        for (const std::string& name : List("")) {
            if (name != "file") {
                fs::remove(PathOf(name));
            }
        }
    }
}

/// Whether the process holds a file open in the directory, as a save does while it writes.
bool IsWritingIn(pid_t process, const fs::path& directory) {
    std::error_code gone;
    for (const auto& descriptor : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", gone)) {
        if (fs::read_symlink(descriptor.path(), gone).parent_path() == directory) {
            return true;
        }
    }
    return false;
}

TEST_F(Files, AReplacementKilledWhileItWritesLeavesNothingBesideTheOldFile) {
    constexpr std::size_t kSize = std::size_t{64} << 20;
    const std::string contents(kSize, 'b');
    Put("file", "old");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        (void)NoxReplaceFile(PathOf("file"), contents);
        _exit(0);
    }
    const fs::path watched = fs::canonical(directory.GetPath());
    while (!IsWritingIn(saver, watched)) {
        ASSERT_NE(waitpid(saver, nullptr, WNOHANG), saver) << "the save was over before it was seen";
    }
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_EQ(Get("file"), "old");
    EXPECT_THAT(List(""), ElementsAre("file"));
}

TEST_F(Files, AReplacementFollowsLinksAndKeepsPermissions) {
    const fs::perms shared = fs::perms::owner_all | fs::perms::group_write;
    Put("file", "old");
    fs::permissions(PathOf("file"), shared);
    fs::create_symlink("file", PathOf("link"));
    Put("link", "new");
    EXPECT_EQ(Get("file"), "new");
    EXPECT_EQ(fs::status(PathOf("file")).permissions(), shared);
}

TEST_F(Files, ANewFileTakesTheUsersMask) {
    const mode_t before = umask(027);
    Put("new", "first");
    umask(before);
    EXPECT_EQ(fs::status(PathOf("new")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(Files, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
    Put("file", "old");
    mkfifo(PathOf("pipe").c_str(), S_IRWXU);
    fs::create_symlink("loop", PathOf("loop"));
    std::string contents;
    for (const std::string& path : {PathOf("pipe"), PathOf("loop"), PathOf(""), PathOf("file") + '\0', std::string()}) {
        EXPECT_TRUE(NoxReadFile(path, contents)) << path;
        EXPECT_TRUE(NoxReplaceFile(path, "new")) << path;
        EXPECT_TRUE(NoxFileReader().Open(path)) << path;
    }
    EXPECT_EQ(NoxReadFile(PathOf("file"), contents, 2), std::errc::file_too_large);
    EXPECT_EQ(NoxFileReader().Open(PathOf("file"), 2), std::errc::file_too_large);
}

TEST_F(Files, AFileReadInPiecesGivesEachPieceAndNotesThatItShrank) {
    Put("file", "one two");
    NoxFileReader reader;
    ASSERT_FALSE(reader.Open(PathOf("file")));
    EXPECT_EQ(reader.GetSize(), 7U);
    std::string piece(3, ' ');
    ASSERT_FALSE(reader.ReadAt(4, piece.data(), piece.size()));
    EXPECT_EQ(piece, "two");
    ASSERT_EQ(truncate(PathOf("file").c_str(), 5), 0);
    EXPECT_TRUE(reader.ReadAt(4, piece.data(), piece.size()));
}

TEST_F(Files, ASearchPathFindsTheFirstFileBelowItsDirectories) {
    Put("a/one", "");
    Put("b/one", "");
    Put("b/two", "");
    const std::string searchPath = ":" + PathOf("a") + ":" + PathOf("b");
    EXPECT_EQ(NoxFindPath("one", searchPath), PathOf("a/one"));
    EXPECT_EQ(NoxFindPath("two", searchPath), PathOf("b/two"));
    for (const char* name : {"", "../b/two", "/one"}) {
        EXPECT_EQ(NoxFindPath(name, searchPath), std::nullopt) << name;
    }
}

TEST(Environment, OnlyVariablesThatAreSetExpandAndOnlyOnce) {
    setenv("NOX_TEST", "<$NOX_TEST>", 1);
    EXPECT_EQ(NoxExpandString("a${NOX_TEST}b/$NOX_TEST/"), "a<$NOX_TEST>b/<$NOX_TEST>/");
    EXPECT_EQ(NoxExpandString("$NOX_TESTS ${NOX_TEST ${} $$ ${"), "$NOX_TESTS ${NOX_TEST ${} $$ ${");
}

TEST(Environment, ExitFunctionsRunOnceByPriorityThenLatestFirst) {
    const auto session = [] {
        NoxCallOnExit([] { std::fputs("c", stderr); }, 3);
        NoxCallOnExit([] { std::fputs("a", stderr); }, 1);
        NoxCallOnExit([] { std::fputs("b", stderr); }, 3);
        std::exit(0);
    };
    EXPECT_EXIT(session(), testing::ExitedWithCode(0), "^abc$");
}

TEST(Environment, SessionEndFunctionsRunAtEachEndLatestFirst) {
    // The functions stay registered: they write only while the test lives.
    const auto ran = std::make_shared<std::string>();
    for (const char name : {'a', 'b'}) {
        NoxCallAtSessionEnd([name, written = std::weak_ptr(ran)] {
            if (const auto text = written.lock()) {
                *text += name;
            }
        });
    }
    NoxRunSessionEndFunctions();
    NoxRunSessionEndFunctions();
    EXPECT_EQ(*ran, "baba");
}

TEST(Trace, OnlyTheChannelsNamedInTheEnvironmentWrite) {
    setenv("NOX_TRACE", "Other, Layers", 1);
    testing::internal::CaptureStderr();
    NoxTrace("Layer").Print("off\n");
    NoxTrace("Layers", "About layers").Print("%s[%d]\n", "on", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Layers: About layers\non[1]\n");
}

TEST(Journal, RecordsOneCallALineUnlessForbidden) {
    const NoxLogItem call{{"Selection"}, "Search", {"a\"\nb", true, 2, 0.1, NoxLogObject{"Base", "Plate"}}};
    const auto journal = std::make_shared<NoxJournal>();
    EXPECT_FALSE(NoxIExecLogEnv::QueryActiveLog2());
    NoxIExecLogEnv::SetJournal(journal);
    NoxIExecLogEnv::LogForbidden();
    NoxIExecLogEnv::LogForbidden();
    NoxIExecLogEnv::LogAuthorized();
    NoxIExecLogEnv::InsertLogItem(call);
    NoxIExecLogEnv::LogAuthorized();
    NoxIExecLogEnv::InsertLogItem(NoxIExecLogEnv::QueryActiveLog2().value());
    NoxIExecLogEnv::InsertLogItem(call);
    NoxIExecLogEnv::SetJournal(nullptr);
    EXPECT_THAT(journal->GetLines(), ElementsAre(R"(Selection.Search("a\"\nb", True, 2, 0.1, Base("Plate")))"));
}

} // namespace
