/*
 * Drives the Statistics page and the extra panel of its themes with text commands, then compares
 * the widgets with the Statistics repository and the separate repository of each theme. A change
 * is stored as soon as the control is set; OK keeps it for the next opening and Cancel drops it.
 * The tests follow the rules between controls: which ones become sensitive, which input is
 * replaced or refused, and which parts appear only when an environment variable is set.
 */
#include "NoxDlgCombo.h"
#include "OptionsPageTest.h"

#include <cstdlib>
#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StatisticsPageTest : public OptionsPageTest {
protected:
    void ShowPage() {
        Execute(".start OpenSettings2");
        Execute(".node click SettingsTreegraph:Options/General");
        Execute(".set container Statistics");
    }

    static std::string Global(std::string_view key) { return Stored("Statistics", key); }

    /// How many widgets of that kind and name the dialog shows.
    int Count(std::string_view kind, std::string_view name) {
        const std::string shown = Execute(".dialog");
        // The closing quote is part of the pattern, so a widget whose name merely begins with this
        // one is not counted.
        const std::string line = std::string(kind) + " \"" + std::string(name) + "\"";
        int count = 0;
        for (std::size_t at = shown.find(line); at != std::string::npos; at = shown.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(StatisticsPageTest, AZeroBufferIsReplacedByFiftyAndAValueThatIsRefusedIsTold) {
    ShowPage();
    EXPECT_TRUE(Find("BufferSizeCheck").IsSensitive()) << "the page is editable with nothing stored";
    for (const char* const frame : {"StatSettings", "WORKBENCH", "FILEACCESS"}) {
        EXPECT_THAT(Find(frame).GetLayout().resizableColumns, ElementsAre(0)) << frame << " grows with the page";
    }
    EXPECT_EQ(Value("FileNumberEditor"), "5");
    // Nothing is stored yet, so switching the buffer on has to supply a size itself, and 50 is
    // written at once.
    Execute(".set BufferSizeCheck on");
    EXPECT_EQ(Value("BufferSizeEditor"), "50");
    EXPECT_EQ(Global("BufferSize"), "50");
    Execute(".set BufferSizeEditor 17");
    EXPECT_EQ(Global("BufferSize"), "17");

    EXPECT_THAT(Execute(".set BufferSizeEditor 0"), HasSubstr("the buffer is set to 50 KB"));
    EXPECT_EQ(Value("BufferSizeEditor"), "50");
    EXPECT_EQ(Global("BufferSize"), "50");

    // Unlike 0, which is replaced by 50, a refused number changes nothing in the repository: 50
    // stays stored, while the editor falls back to 0 and is greyed.
    EXPECT_THAT(Execute(".set BufferSizeEditor 200000"), HasSubstr("This value cannot be stored."));
    EXPECT_EQ(Value("BufferSizeEditor"), "0");
    EXPECT_FALSE(Find("BufferSizeEditor").IsSensitive());
    EXPECT_EQ(Global("BufferSize"), "50");
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(Global("BufferSize"), "none");
}

TEST_F(StatisticsPageTest, TheFileSettingsFollowTheirSizeAndTheChooserWritesTheDirectoryAsIfTyped) {
    ShowPage();
    EXPECT_FALSE(Find("DirPush").IsSensitive());
    // Switching the size on stores 1024 and wakes the directory button, which the rest of this
    // test needs.
    Execute(".set FileSizeCheck on");
    EXPECT_EQ(Global("MaxFileSize"), "1024");
    EXPECT_TRUE(Find("DirPush").IsSensitive());
    const std::string copies = Execute(".set FileNumberEditor 0");
    EXPECT_THAT(copies, HasSubstr("5 are kept"));
    EXPECT_EQ(Global("MaxCopyFiles"), "5");

    Execute(".press DirPush");
    Execute(".press DirPush");
    EXPECT_EQ(Count("file-box", "Statistics"), 1) << "a second press opens no second chooser";
    // The chooser bears the name Statistics, so this sets the path in the file box that DirPush
    // opened.
    Execute(".set Statistics \"" + GetScratchPath("stats") + "\"");
    Execute(".press Statistics/OK");
    EXPECT_EQ(Global("Directory"), GetScratchPath("stats"));
    EXPECT_EQ(Value("DirEditor"), GetScratchPath("stats"));
    EXPECT_THAT(Execute(".set DirEditor \"\""), HasSubstr("the statistics go to the temporary directory"));
    EXPECT_EQ(Global("Directory"), "");

    // Off is stored as a size of 0 rather than by removing the key.
    Execute(".set FileSizeCheck off");
    EXPECT_EQ(Global("MaxFileSize"), "0");
    EXPECT_FALSE(Find("FileNumberEditor").IsSensitive());
    EXPECT_EQ(Global("MaxCopyFiles"), "5") << "only the size is written";
}

TEST_F(StatisticsPageTest, TheErrorlogPanelWritesItsLevelsWhichOkSaves) {
    ShowPage();
    Execute(".set ERRORLOG/activated on");
    EXPECT_EQ(Stored("StatisticsERRORLOG", "Activation"), "1");
    Execute(".press ERRORLOG/ExtraPush");
    Execute(".press ERRORLOG/ExtraPush");
    EXPECT_EQ(Count("dialog", "ExtraPanel"), 1) << "a second press opens no second panel";
    Execute(".set Abend on");
    EXPECT_EQ(Stored("StatisticsERRORLOG", "Abend"), "1");
    Execute(".set DateCombo \"Numerical date\"");
    EXPECT_EQ(Stored("StatisticsERRORLOG", "DateFormat"), "1");
    // The panel is closed before OK, so its levels must outlive its widgets to be saved with the
    // dialog.
    Execute(".press ExtraPanel/WindowClose");
    Execute(".press NoxUserSettingsDialog/OK");

    ShowPage();
    Execute(".press ERRORLOG/ExtraPush");
    EXPECT_EQ(Value("Abend"), "on");
    EXPECT_EQ(Value("DateCombo"), "Numerical date");
    // The panel serves several themes, and what was set for ERRORLOG must not reach the repository
    // of another.
    EXPECT_EQ(Stored("StatisticsCOMMAND", "Abend"), "none");
}

TEST_F(StatisticsPageTest, TheFormatIsWrittenWithItsReservedArgumentWhichTheJournalRecords) {
    ShowPage();
    Execute(".press SESSION/ExtraPush");
    // Recording starts once the panel is open, because the journal is compared as a whole and must
    // hold just the one call.
    Execute(".journal on");
    Execute(".set ComboFormat NoFormat");
    EXPECT_EQ(Stored("StatisticsSESSION", "Format"), "0");
    EXPECT_EQ(Execute(".journal show"), "OrbexGeneralStatisticsSettingAtt.put_Format(False, 0) ' method 6\n");
}

TEST_F(StatisticsPageTest, TheTimeUnitIsOfferedWhileATimeFieldIsSetOnThePanel) {
    ShowPage();
    Execute(".press PCS/ExtraPush");
    EXPECT_FALSE(Find("TimeUnitCombo").IsSensitive());
    for (const char* field : {"ElapseButton", "ResponseButton", "CPUButton"}) {
        Execute(std::string(".set ") + field + " on");
    }
    // Elapse and response are still on, so the unit stays offered; it is greyed below once the
    // last of the three goes off.
    Execute(".set CPUButton off");
    EXPECT_TRUE(Find("TimeUnitCombo").IsSensitive());
    Execute(".set TimeUnitCombo Seconds");
    EXPECT_EQ(Stored("StatisticsPCS", "TimeUnit"), "1");
    Execute(".set ElapseButton off");
    Execute(".set ResponseButton off");
    EXPECT_FALSE(Find("TimeUnitCombo").IsSensitive());
    Execute(".set MemoryUse on");
    EXPECT_EQ(Stored("StatisticsPCS", "MemoryUse"), "1");
    Execute(".set ThemeButton off");
    EXPECT_FALSE(Find("OutputFormatCombo").IsSensitive());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(StatisticsPageTest, TheFileAccessThemeAndTheConsoleOutputAreOfferedOnlyUnderTheirVariables) {
    // The pass without the variables has to come first, since setenv changes the whole process. It
    // expects that the environment does not define them already.
    for (const bool offered : {false, true}) {
        if (offered) {
            setenv("NoxFileAccessStat", "1", 1);
            setenv("TOLMAOUTPUT", "1", 1);
        }
        // The dialog is opened anew in each pass, after the variables are set, so that its widgets
        // are built under them.
        ShowPage();
        EXPECT_EQ(Find("FILEACCESS").IsShown(), offered);
        Execute(".press PCS/ExtraPush");
        // The console adds a second line to the list, but File remains the chosen one in both
        // passes.
        EXPECT_EQ(Find<NoxDlgCombo>("ComboFile").GetLineCount(), offered ? 2 : 1);
        EXPECT_EQ(Value("ComboFile"), "File");
        Execute(".press ExtraPanel/WindowClose");
        Execute(".press NoxUserSettingsDialog/Cancel");
    }
    // Tests that run later in the same process would otherwise still find the variables. A failed
    // EXPECT does not leave the function, so this is reached even then.
    unsetenv("NoxFileAccessStat");
    unsetenv("TOLMAOUTPUT");
}

} // namespace
