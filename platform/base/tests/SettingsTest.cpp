#include "NoxCallbackManager.h"
#include "NoxSettingRepository.h"
#include "NoxSettingSession.h"
#include "ServicesFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Mode = NoxSettingRepository::Mode;

class Settings : public ServicesFixture {
protected:
    NoxSettingSession Open(Mode mode = Mode::User) const {
        return NoxSettingSession({PathOf("user"), PathOf("admin"), mode});
    }

    /// Runs in a process of its own, which then ends abruptly: only files can carry anything out of it.
    static void InAnotherProcess(const std::function<void()>& work) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            work();
            std::fflush(nullptr);
            _exit(HasFailure() ? 1 : 0);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
    }

    NoxSettingRepository& repository = *NoxSettingRepository::GetRepository("Test");
};

TEST_F(Settings, WhatOneProcessSavesTheNextReadsExactly) {
    const std::array reals = {0.1, -0.0, DBL_MAX, DBL_TRUE_MIN, -HUGE_VAL};
    const std::vector<NoxString> texts = {"", " \"é\" \\ \r\nend\n", std::string("\0\xFF", 2)};
    InAnotherProcess([&] {
        NoxSettingSession session = Open();
        EXPECT_EQ(repository.WriteSetting("Reals", reals), 5);
        EXPECT_EQ(repository.WriteSetting("Odd \"key\"\n", texts), 3);
        repository.WriteSetting("Float", FLT_MAX);
        repository.WriteSetting("Unsigned", UINT_MAX);
        EXPECT_EQ(repository.SaveRepository(), S_OK);
        repository.WriteSetting("NotSaved", 1);
        repository.Commit();
        _exit(HasFailure() ? 1 : 0);
    });

    const NoxSettingSession session = Open();
    std::array<double, 5> realsRead{};
    std::vector<NoxString> textsRead(3);
    EXPECT_EQ(repository.ReadSetting("Reals", realsRead), 5);
    EXPECT_EQ(realsRead, reals);
    EXPECT_TRUE(std::signbit(realsRead[1]));
    EXPECT_EQ(repository.ReadSetting("Odd \"key\"\n", textsRead), 3);
    EXPECT_EQ(textsRead, texts);
    EXPECT_EQ(repository.ReadSettingOr("Float", 0.0f), FLT_MAX);
    EXPECT_EQ(repository.ReadSettingOr("Unsigned", 0u), UINT_MAX);
    EXPECT_FALSE(repository.IsPresent("NotSaved"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Settings, TheSavesOfABatchAreOneWriteAtTheEndOfTheOutermost) {
    InAnotherProcess([&] {
        NoxSettingSession session = Open();
        repository.WriteSetting("Filter", "before");
        repository.SaveRepository();
        {
            const NoxSettingSaveBatch action;
            repository.WriteSetting("Filter", "new");
            EXPECT_EQ(repository.SaveRepository(), S_OK);
            {
                const NoxSettingSaveBatch part;
                repository.WriteSetting("Current", "new");
                repository.SaveRepository();
            }
            repository.Rollback();
            EXPECT_EQ(repository.ReadSettingAsText("Current"), "new") << "a save in a batch commits at once";
            EXPECT_THAT(Get("user/Test.settings"), AllOf(HasSubstr("before"), Not(HasSubstr("new"))));
        }
        _exit(HasFailure() ? 1 : 0);
    });
    const NoxSettingSession session = Open();
    EXPECT_EQ(repository.ReadSettingAsText("Filter"), "new");
    EXPECT_EQ(repository.ReadSettingAsText("Current"), "new");
}

TEST_F(Settings, TheEndOfASessionSavesOnlyWhatChanged) {
    InAnotherProcess([&] {
        const NoxSettingSession session = Open();
        repository.WriteSetting("Title", "only written");
        NoxSettingRepository::GetRepository("Untouched")->ReadSettingOr("Key", 0);
    });
    const NoxSettingSession session = Open();
    EXPECT_EQ(repository.ReadSettingAsText("Title"), "only written");
    EXPECT_THAT(List("user"), ElementsAre("Test.settings"));
}

TEST_F(Settings, OnlyTheAdministratorsLockRefusesAWrite) {
    InAnotherProcess([&] {
        const NoxSettingSession session = Open();
        repository.WriteSetting("Locked", 1);
        repository.Lock("Marked");
    });
    InAnotherProcess([&] {
        const NoxSettingSession session = Open(Mode::Administrator);
        repository.Lock("Locked");
        repository.Lock("LockedAtDefault");
        EXPECT_EQ(repository.WriteSetting("Locked", 2), 1);
        repository.WriteSetting("Free", 3);
        EXPECT_EQ(repository.GetLock("Locked"), NoxLockState::AdminLocked);
    });

    const NoxSettingSession session = Open();
    EXPECT_EQ(repository.WriteSetting("Locked", 4) + repository.WriteSetting("LockedAtDefault", 4), 0);
    EXPECT_EQ(repository.Unlock("Locked"), E_FAIL);
    EXPECT_EQ(repository.ReadSettingOr("Locked", 0), 2);
    EXPECT_EQ(repository.GetLock("Free"), NoxLockState::Free);
    EXPECT_EQ(repository.GetLock("Missing"), NoxLockState::Absent);
    EXPECT_EQ(repository.GetLock("Marked"), NoxLockState::Locked);
    EXPECT_EQ(repository.WriteSetting("Marked", 4), 1);
    EXPECT_EQ(repository.Unlock("Marked"), S_OK);
}

TEST_F(Settings, AFileCutAnywhereGivesTheDefaultsAndAMessageAndIsKeptAside) {
    Put("admin/Test.settings", "orbex-settings 1\n\"A\" int = 5\nend\n");
    InAnotherProcess([&] {
        const NoxSettingSession session = Open();
        repository.WriteSetting("A", 123);
        repository.WriteSetting("B", "end");
    });
    const std::string whole = Get("user/Test.settings");
    for (std::size_t size = 0; size < whole.size() - 1; ++size) {
        Put("user/Test.settings", whole.substr(0, size));
        const NoxSettingSession session = Open();
        EXPECT_EQ(repository.ReadSettingOr("A", 0), 5) << size;
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(PathOf("user/Test.settings:")), HasSubstr("kept as"))));
        EXPECT_THAT(List("user"), SizeIs(size + 1));
    }
    EXPECT_EQ(Get("user/Test.settings.damaged.21"), whole.substr(0, 20));
}

TEST_F(Settings, AFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
    Put("admin/Test.settings", "orbex-settings 1\n\"A\" int = 5\nend\n");
    const std::pair<const char*, std::function<bool(const std::string&)>> cases[] = {
        {"directory", [](const std::string& path) { return std::filesystem::create_directories(path); }},
        {"pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
    };
    for (const auto& [kind, make] : cases) {
        Put(std::string(kind) + "/unrelated", "");
        ASSERT_TRUE(make(PathOf(std::string(kind) + "/Test.settings")));
        NoxSettingSession session({PathOf(kind), PathOf("admin"), Mode::User});
        EXPECT_EQ(repository.ReadSettingOr("A", 0), 5) << kind;
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr(kind), HasSubstr("left as it is")))) << kind;

        repository.WriteSetting("A", 6);
        EXPECT_EQ(repository.SaveRepository(), E_FAIL) << kind;
        EXPECT_FALSE(session.End());
        EXPECT_THAT(TakeWarnings(), Each(HasSubstr("not saved"))) << kind;
        EXPECT_THAT(List(kind), UnorderedElementsAre("Test.settings", "unrelated")) << kind;
    }
}

TEST_F(Settings, AWrongLineIsNamedAndTheAdministratorsFileIsNeverMoved) {
    for (const std::string line : {"A int = 1", "\"A\" long = 1", "\"A\" int[2] = 1", "\"A\" int[99999999999] = 1",
                                   "\"A\" byte = 256", "\"A\" int =", "\"A\" text = a", "lock \"A\" \"B\"", "end"}) {
        Put("admin/Test.settings", "orbex-settings 1\n\"Good\" int = 1\n" + line + "\nend\n");
        const NoxSettingSession session = Open();
        EXPECT_FALSE(repository.IsPresent("Good")) << line;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("admin/Test.settings:3: "))) << line;
        EXPECT_THAT(List("admin"), ElementsAre("Test.settings"));
    }
}

TEST_F(Settings, ASaveThatFailsSaysSoAndIsTriedAgainAtTheEnd) {
    Put("user", "a file in place of the directory");
    NoxSettingSession session = Open();
    repository.WriteSetting("A", 1);
    EXPECT_EQ(repository.SaveRepository(), E_FAIL);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("could not be saved")));
    NoxDeleteFile(PathOf("user"));
    EXPECT_TRUE(session.End());
    EXPECT_THAT(Get("user/Test.settings"), HasSubstr("\"A\" int[1] = 1\n"));
}

TEST_F(Settings, NoNameLeadsOutOfTheDirectory) {
    NoxSettingSession session = Open();
    for (const char* name : {"../Up", "/a/b", "..", "%2E."}) {
        NoxSettingRepository::GetRepository(name)->WriteSetting("A", 1);
    }
    EXPECT_EQ(NoxSettingRepository::GetRepository(""), nullptr);
    EXPECT_EQ(NoxSettingRepository::GetRepository(std::string(300, 'a')), nullptr);
    EXPECT_TRUE(session.End());
    EXPECT_THAT(List(""), ElementsAre("user"));
    EXPECT_THAT(List("user"),
                UnorderedElementsAre("%2E.%2FUp.settings", "%2Fa%2Fb.settings", "%2E..settings", "%252E..settings"));
}

TEST_F(Settings, RollbackReturnsToTheCommitAndResetToTheAdministrator) {
    Put("admin/Test.settings", "orbex-settings 1\n\"A\" int = 5\nend\n");
    const NoxSettingSession session = Open();
    NoxSettingRepository copy = repository;
    copy.WriteSetting("A", 6);
    copy.Commit();
    copy.WriteSetting("New", 7);
    copy.ResetToAdminValues(std::array<std::string_view, 2>{"A", "Unknown"});

    NoxSettingInfo info;
    repository.GetInfo("A", &info);
    EXPECT_TRUE(info.GetLevel() == NoxSettingInfo::Level::Administrator && !info.IsChanged());
    EXPECT_EQ(repository.ReadSettingOr("A", 0) + repository.ReadSettingOr("New", 0), 5 + 7);

    repository.Rollback();
    repository.GetInfo("A", &info);
    EXPECT_TRUE(info.GetLevel() == NoxSettingInfo::Level::User && info.IsChanged());
    EXPECT_EQ(repository.ReadSettingOr("A", 0), 6);
    EXPECT_EQ(repository.GetInfo("New", &info), S_OK);
    EXPECT_FALSE(info.HasValue());
}

TEST_F(Settings, AReadOfAnotherKindOrThatDoesNotFitTouchesNothing) {
    const NoxSettingSession session = Open();
    repository.WriteSetting("Ints", std::array{1, -300});
    repository.WriteSetting("Huge", 1e300);
    short shorts[3] = {9, 9, 9};
    EXPECT_EQ(repository.ReadSetting("Ints", shorts), 2);
    EXPECT_THAT(shorts, ElementsAre(1, -300, 9));
    char chars[2] = {9, 9};
    EXPECT_EQ(repository.ReadSetting("Ints", chars), 0);
    EXPECT_THAT(chars, ElementsAre(9, 9));
    EXPECT_EQ(repository.ReadSettingOr("Ints", 9.0), 9.0);
    EXPECT_EQ(repository.ReadSettingOr("Huge", 9.0f), 9.0f);
    EXPECT_EQ(repository.ReadSettingOr<NoxUnicodeString>("Ints", "default"), "default");
}

TEST_F(Settings, TextKeepsTheTypeOfAnAttributeAndGuessesThatOfANewOne) {
    const NoxSettingSession session = Open();
    const struct {
        const char* key;
        const char* text;
        HRESULT result;
        NoxSettingType type;
        const char* read;
    } steps[] = {
        {"I", "1  2", S_OK, NoxSettingType::Int, "1 2"},
        {"I", "1.5", E_INVALIDARG, NoxSettingType::Int, "1 2"},
        {"I", "double = 3", S_OK, NoxSettingType::Double, "3"},
        {"D", "2.5", S_OK, NoxSettingType::Double, "2.5"},
        {"D", "4", S_OK, NoxSettingType::Double, "4"},
        {"D", "nan", E_INVALIDARG, NoxSettingType::Double, "4"},
        {"T", "Name=\"a b\"", S_OK, NoxSettingType::Text, "Name=\"a b\""},
        {"T", "5", S_OK, NoxSettingType::Text, "5"},
    };
    for (const auto& step : steps) {
        NoxUnicodeString error;
        EXPECT_EQ(repository.WriteSettingAsText(step.key, step.text, error), step.result) << step.text;
        EXPECT_EQ(error.IsEmpty(), step.result == S_OK);
        EXPECT_TRUE(repository.IsPresent(step.key, step.type)) << step.text;
        EXPECT_EQ(repository.ReadSettingAsText(step.key), step.read);
    }
}

TEST_F(Settings, ASubscriberSeesEveryChangeAndMayWrite) {
    const NoxSettingSession session = Open();
    NoxEventSubscriber subscriber;
    std::vector<int> seen;
    AddCallback(&subscriber, repository.GetPublisher(), NoxSettingRepository::kUpdatedEvent, [&] {
        seen.push_back(repository.ReadSettingOr("A", 0));
        if (seen.back() >= 10) {
            repository.WriteSetting("A", 10);
        }
    });
    repository.WriteSetting("A", 50);
    repository.SaveRepository();
    repository.ResetToAdminValues();
    repository.Rollback();
    EXPECT_THAT(seen, ElementsAre(50, 10, 10, 0, 10));
}

TEST_F(Settings, ACopiedInformationLocksThroughItsController) {
    struct Controller {
        HRESULT GetInfo(NoxSettingInfo* info) {
            const HRESULT result = repository.GetInfo("A", info);
            info->SetFunc(&Controller::GetInfo, &Controller::SetLock, this, "A");
            return result;
        }
        HRESULT SetLock(unsigned char locked) { return locked ? repository.Lock("A") : repository.Unlock("A"); }
        NoxSettingRepository& repository;
    } controller{repository};
    const NoxSettingSession session = Open(Mode::Administrator);
    NoxSettingInfo reused;
    controller.GetInfo(&reused);
    NoxSettingInfo copy = reused;
    repository.GetInfo("B", &reused);
    EXPECT_FALSE(reused.ApplyLock(true));
    EXPECT_TRUE(copy.ApplyLock(true));
    EXPECT_EQ(copy.GetLock(), NoxLockState::AdminLocked);
}

} // namespace
