/*
 * Drives the console through its command lines and checks what they print, select, draw and store;
 * the option tests need no frame and call the parser directly. Most console tests open a small
 * model written as text, execute lines that begin with a dot, and compare the output or the state
 * of the library behind it. Where a command has to wait for something, or a count has to start
 * from zero, the order of the lines in a test matters.
 */
#include "FrameTest.h"
#include "HostError.h"
#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxDlgButtons.h"
#include "NoxDlgDialog.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxFrmEditor.h"
#include "NoxFrmPowerInput.h"
#include "NoxJournal.h"
#include "NoxLayerNumber.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"
#include "Options.h"
#include "Replacements.h"

#include <png.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace orbex;
using testing::ElementsAre;
using testing::MatchesRegex;

using ConsoleTest = FrameTest;

Options Parse(const std::vector<std::string_view>& arguments) {
    return ParseOptions(arguments);
}

/// Red, green and blue at a pixel of a PNG file.
std::array<int, 3> ReadPixel(const std::string& path, NoxPixel pixel) {
    png_image png{};
    // libpng refuses an image structure whose version is not set before the first call.
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
    // Set after the header is read, because that call fills in the file's own format.
    // PNG_IMAGE_SIZE depends on it, so the buffer is sized afterwards.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr));
    // A stride of 0 above leaves no gap between rows, so at a width of 100 the pixel x=2, y=1
    // begins at byte 3 * (1 * 100 + 2) = 306.
    const std::size_t first = 3 * (static_cast<std::size_t>(pixel.y) * png.width + static_cast<std::size_t>(pixel.x));
    return {bytes[first], bytes[first + 1], bytes[first + 2]};
}

TEST(Options, TheSettingsLieWhereTheUserKeepsThem) {
    setenv("HOME", "/home/ann", 1);
    // An empty variable counts as unset, so the directory under HOME is expected.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Parse({}).session.settingsDirectory, "/home/ann/.config/orbex");
    setenv("XDG_CONFIG_HOME", "/config", 1);
    EXPECT_EQ(Parse({}).session.settingsDirectory, "/config/orbex");
    // The option wins although XDG_CONFIG_HOME is still set, and its value is taken without adding
    // a directory.
    EXPECT_EQ(Parse({"a.prt", "--settings", "mine"}).session.settingsDirectory, "mine");
}

TEST(Options, BadOnesAreRefused) {
    // In turn: an unknown option, one without its value, an empty value, a number that is not
    // accepted, and a number with text after it.
    const std::vector<std::string_view> cases[] = {
        {"--nonsense"}, {"--script"}, {"--settings", ""}, {"--ui-class", "4"}, {"--look-level", "2x"}};
    for (const auto& arguments : cases) {
        EXPECT_THROW(Parse(arguments), HostError) << arguments[0];
    }
}

TEST_F(ConsoleTest, APathIsFoundAmongNamesakesAndNamesThatHoldASlash) {
    Open(R"(
        Part "P"
          Group "G"
            Box "First" layer=1
          Group "G"
            Box "1/2 inch" layer=2
            Box "First" layer=3)");
    // Both groups hold a First, and the earlier one wins. The next path exists in the second group
    // only, so the search must not stop at the first G.
    EXPECT_THAT(Execute(".show P/G/First"), testing::HasSubstr("layer=1"));
    EXPECT_THAT(Execute(R"(.show P/G/"1/2 inch")"), testing::HasSubstr("layer=2"));
    // An empty path, one that does not begin at the root, one that ends in a slash, part of a
    // name, and a face that the box does not have.
    for (const char* const wrong : {"", "G", "P/", "P/G/Firs", "P/G/First/Face.7"}) {
        EXPECT_THROW(GetPath(wrong), HostError) << wrong;
    }
}

TEST_F(ConsoleTest, AFaceIsAPlaceAndPrintsUnderTheSameName) {
    Open("Part \"P\"\n  Box \"Father\"\n    Box \"Child\" at=150,0,0");
    const std::vector<std::string> faces = {"P/Father/Face.6", "P/Father/Child/Face.2"};
    for (const std::string& face : faces) {
        // Goes from name to pixel to picked element, so the comparison below covers both
        // directions of the naming.
        GetEditor().GetCSO()->AddElement(GetViewer().PickModel(GetPixel(face)).get());
    }
    EXPECT_EQ(GetSelection(), faces);
    EXPECT_THROW(GetPixel("P/Father/Face.5"), HostError) << "the underside";
}

TEST_F(ConsoleTest, ASnapshotShowsEachBodyWhereItIsPicked) {
    Open(R"(
        Part "P"
          Sphere "High" at=0,0,30 color=255,0,0
          Box "Low" size=40,40,4 color=0,0,255)");
    const std::string file = GetScratchPath("picture.png");
    Execute(".snapshot " + file);
    const auto high = ReadPixel(file, GetPixel("P/High"));
    const auto low = ReadPixel(file, GetPixel("P/Low"));
    // Compares channels instead of exact colours, which leaves room for shading: 180, 40, 40 would
    // still pass as red, since 180 is more than 80.
    EXPECT_GT(high[0], 2 * high[2]);
    EXPECT_GT(low[2], 2 * low[0]);
}

TEST_F(ConsoleTest, DialogsArePrintedAndOperatedAndTheirBoxesAnswered) {
    auto* const dialog = new NoxDlgDialog(NoxApplicationFrame::GetFrame()->GetMainWindow(), "Panel");
    dialog->OfferButtons({NoxDlgDialog::Button::OK});
    auto* const check = new NoxDlgCheckButton(dialog, "Snap");
    check->SetTitle("Snap to grid");
    (new NoxDlgPushButton(dialog, "Reset"))->SetSensitive(false);
    // Starts as something other than Yes, so the last check also proves that the callback ran.
    auto answer = NoxDlgNotify::Answer::Dismissed;
    dialog->AddAnalyseNotificationCB(dialog, dialog->GetOKNotification(), [&] {
        // Blocks inside the press of OK until the box is answered. That is why .answer has to come
        // before .press below.
        answer = (new NoxDlgNotify(dialog, "Box", NoxDlgNotify::kYesOrNo))->DisplayBlocked("Sure?", "Panel");
    });
    // A dialog that exists but is not yet shown is not printed.
    EXPECT_EQ(Execute(".dialog"), "");

    dialog->SetVisibility(NoxDialog::Visibility::Shown);
    Execute(".set Snap on");
    EXPECT_EQ(Execute(".dialog"), R"(dialog "Panel"
  check-button "Snap" title="Snap to grid" value="on"
  button "Reset" insensitive
  button "WindowClose"
  button "OK"
)");
    EXPECT_THROW(Execute(".press Reset"), HostError);
    Execute(".answer yes");
    EXPECT_EQ(Execute(".press OK"), "[Panel] Sure?\n");
    EXPECT_EQ(answer, NoxDlgNotify::Answer::Yes);
}

TEST_F(ConsoleTest, AnyOtherLineIsTypedIntoThePowerInputAsItStands) {
    NoxEventSubscriber listener;
    std::vector<std::string> typed;
    AddCallback(&listener, NoxFrmPowerInput::GetFrmPowerInput(), NoxFrmPowerInput::PowerInputEvent(),
                [&](const NoxEvent& event) {
                    typed.push_back(NoxCast<NoxPowerInputNotification>(event.notification)->GetText().Str());
                });
    // The first line has an open quote and a trailing blank, and both must arrive unchanged. The
    // comment and the blank lines must raise no event.
    for (const char* const line : {"n:\"a  b ", "# comment", "", "  "}) {
        Execute(line);
    }
    EXPECT_THAT(typed, ElementsAre("n:\"a  b "));
}

TEST_F(ConsoleTest, TheJournalKeepsWhatWasDoneWhileItWasOn) {
    const NoxLogItem item{{"OrbexSelection"}, "Clear"};
    Execute(".journal on");
    NoxIExecLogEnv::InsertLogItem(item);
    Execute(".journal off");
    // The same item again, so a journal that was still on would show the line twice.
    NoxIExecLogEnv::InsertLogItem(item);
    EXPECT_EQ(Execute(".journal show"), "OrbexSelection.Clear()\n");
}

TEST_F(ConsoleTest, TheTimerTimesTheLinesBetweenOnAndOff) {
    EXPECT_EQ(Execute(".timer on"), "");
    // The time follows the output of the timed line; the two .timer lines themselves print none.
    EXPECT_THAT(Execute(".print x"), MatchesRegex("x\ntime: [0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(Execute(".timer off"), "");
}

TEST_F(ConsoleTest, ASettingIsStoredAsSoonAsItIsWritten) {
    Execute(".setting Demo Color 0 217 0");
    EXPECT_EQ(Execute(".setting Demo Color"), "0 217 0\n");
    // No command to save comes before this check; reading the value back would not by itself show
    // that it reached a file.
    EXPECT_FALSE(NoxFileAccess(GetScratchPath("settings/Demo.settings")));
}

// A process killed between the two writes would keep the new layer in the list but not current.
TEST_F(ConsoleTest, ALayerMadeInTheDocumentAndMadeCurrentReplacesTheStoredLayersOnce) {
    Open("Part \"P\"\n  Box \"On7\" layer=7");
    const Replacements replacements(GetScratchPath("settings"));
    // Discards what opening the document may have counted, so that the next Take covers .layer 7
    // alone.
    replacements.Take("VisuFilters.settings");
    Execute(".layer 7");
    EXPECT_EQ(replacements.Take("VisuFilters.settings"), 1);
    const NoxSettingRepository* const stored = NoxSettingRepository::GetRepository("VisuFilters");
    // Both values must be there after the single replacement: the one layer in the list, and 7 as
    // the current one.
    EXPECT_EQ(stored->ReadSettingOr("NumberOfLayers", 0), 1);
    EXPECT_EQ(stored->ReadSettingOr("CurrentLayer", 0), 7);
}

} // namespace
