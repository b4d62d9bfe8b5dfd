/*
 * Checks the search criteria that test one attribute of an object: boolean, integer, real,
 * enumerated, dimensioned, text and user-defined. Each test opens a small model and judges a
 * criterion by the names of the objects that it selects and by the two texts that it writes, one
 * with internal names such as ShpHoles and one with localized names such as Holes. Criteria come
 * from their constructors, from SetParameters or from a decoded query, and some written texts are
 * decoded again to see that they select the same. A criterion learns from the objects that it is
 * asked about, so the order of calls matters.
 */
#include "ModelObject.h"
#include "NoxDlgNotify.h"
#include "NoxPathElement.h"
#include "NoxRecord.h"
#include "NoxSO.h"
#include "NoxSearchAttributeCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "SearchTest.h"

#include <functional>

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using Comparison = NoxSearchCriteria::Comparison;

class AttributeCriteria : public SearchTest {
protected:
    /// Maker, Rank and Turn are the user's attributes: no type declares them.
    AttributeCriteria() {
        // The values differ in ways that the tests rely on. Material is Steel and steel, equal but
        // for case. Rank is the whole number 3 on Plate, 2.5 on Ball.1 and 7 on Bolt-1. Turn is a
        // length on Bolt-1 and an angle on Pin. Ball.1 and Pin have none of the box attributes, so
        // a missing value can be told from an unequal one.
        Open(R"(
            Part "Frame"
              Box "Plate" Length=100mm Holes=4 Ratio=1.5 Material="Steel" Hollow=true Finish=Rough Rank=3
              Box "Top Plate" Length=20mm Holes=0 Ratio=1 Material="steel" Hollow=false Finish=Polished
              Sphere "Ball.1" Maker="Smith and Son" Rank=2.5
              Rod "Bolt-1" Length=3cm Maker="Smith" Rank=7 Turn=5mm
              Sphere "Pin" Turn=2deg)");
    }

    /// The names of the objects that it selects, joined by commas.
    std::string Select(NoxIIniSearchCriterion& criterion) {
        std::string names;
        // This list fixes the order of the names in each expected string. An object added to the
        // model is not asked about until its name stands here too.
        for (const char* name : {"Plate", "Top Plate", "Ball.1", "Bolt-1", "Pin"}) {
            const NoxHandle<NoxPathElement> path = GetPath(std::string("Frame/") + name);
            // Only S_OK counts as selected; S_FALSE would be taken for a refusal.
            if (criterion.IsObjectMatching(path->GetLeaf()) == S_OK) {
                names += (names.empty() ? "" : ",") + std::string(name);
            }
        }
        return names;
    }

    std::string Select(const std::string& query) {
        const Analyser::Criteria criteria = Analyser::DecodeStringToCriteria(query, true);
        // The messages are taken whether or not the query was decoded. When it was not, the first
        // message is returned in place of the names, so that a failed comparison shows the reason.
        const auto messages = NoxDlgNotify::TakeMessages();
        return criteria ? Select(*criteria) : messages.empty() ? "no message" : messages.front().text.Str();
    }
};

/// A criterion that another library makes and sets through its interface.
struct Component {
    // Shown by SCOPED_TRACE, to tell which row of the table failed.
    const char* what;
    // Builds the criterion when the loop reaches the row, so that a failure inside it is reported
    // under that row's trace.
    std::function<NoxBaseUnknown_var()> make;
    // The expected selection, in the order of the list in Select.
    const char* names;
    const char* transFormat;
    /// Once an object with the attribute has been asked about.
    const char* localized;
};

// Criterion and Interface are named by the caller, and the types of the arguments are deduced. The
// result makes a new criterion on each call.
template <class Criterion, class Interface, class... Arguments>
std::function<NoxBaseUnknown_var()> Set(Arguments... arguments) {
    // The arguments are captured by value, because the lambda runs long after the temporary
    // strings passed to Set are gone.
    return [=] {
        NoxBaseUnknown_var criterion = NoxNew<Criterion>();
        const auto parameters = NoxQuery<Interface>(criterion);
        // An ASSERT macro returns from its function without a value, so it cannot stand in this
        // lambda, which has to return the criterion.
        EXPECT_EQ(parameters->SetParameters(arguments...), S_OK);
        return criterion;
    };
}

TEST_F(AttributeCriteria, AComponentSetThroughItsInterfaceSelectsAndWritesItself) {
    using Boolean = NoxSearchBooleanAttributeCriteria;
    using Integer = NoxSearchIntAttributeCriteria;
    using Real = NoxSearchRealAttributeCriteria;
    using Listing = NoxSearchEnumereAttributeCriteria;
    using Dimension = NoxSearchDimensionedAttributeCriteria;
    using String = NoxSearchStringAttributeCriteria;
    using User = NoxSearchUserAttributeCriteria;
    const NoxUnicodeString none;
    // A missing attribute is selected by != for a boolean, but not for a number or a text, except
    // for the pattern *. A range includes its bounds: '10mm;3cm' takes Bolt-1, whose 3cm is the
    // upper one. Bounds are not swapped: no number is both at least 7 and at most 3, so !='7;3'
    // takes Plate with 4 as well as Top Plate with 0. For Rank>2, Plate comes first with the whole
    // number 3, and Ball.1 is left out although 2.5 is greater than 2.
    const Component cases[] = {
        {"boolean !=, also without the attribute",
         Set<Boolean, NoxIIniSearchBooleanCriterion>(NoxUnicodeString("ShpHollow"), static_cast<unsigned char>(1),
                                                     Comparison::Different, none),
         "Top Plate,Ball.1,Bolt-1,Pin", "ShpHollow!=TRUE", "Hollow!=TRUE"},
        {"integer range",
         Set<Integer, NoxIIniSearchIntegerCriterion>(NoxUnicodeString("ShpHoles"), 3, 7, Comparison::Equal,
                                                     NoxUnicodeString("Holes")),
         "Plate", "ShpHoles='3;7'", "Holes='3;7'"},
        {"integer range the wrong way round",
         Set<Integer, NoxIIniSearchIntegerCriterion>(NoxUnicodeString("ShpHoles"), 7, 3, Comparison::Different, none),
         "Plate,Top Plate", "ShpHoles!='7;3'", "Holes!='7;3'"},
        {"integer value",
         Set<Integer, NoxIIniSearchIntegerCriterion>(NoxUnicodeString("ShpHoles"), 4, Comparison::Less, none),
         "Top Plate", "ShpHoles<4", "Holes<4"},
        {"real, exactly",
         Set<Real, NoxIIniSearchRealCriterion>(NoxUnicodeString("ShpRatio"), 1.5, Comparison::Equal, none), "Plate",
         "ShpRatio=1.5", "Ratio=1.5"},
        {"real range",
         Set<Real, NoxIIniSearchRealCriterion>(NoxUnicodeString("ShpRatio"), 0.5, 1.25, Comparison::Equal, none),
         "Top Plate", "ShpRatio='0.5;1.25'", "Ratio='0.5;1.25'"},
        {"enumeration by its internal value",
         Set<Listing, NoxIIniSearchListingCriterion>(NoxUnicodeString("ShpFinish"), NoxUnicodeString("Polished"),
                                                     Comparison::Equal, none, NoxUnicodeString("Polished")),
         "Top Plate", "ShpFinish=Polished", "Finish=Polished"},
        {"magnitude",
         Set<Dimension, NoxIIniSearchDimensionCriterion>(NoxUnicodeString("ShpLength"), NoxUnicodeString("50mm"),
                                                         Comparison::Less, none),
         "Top Plate,Bolt-1", "ShpLength<50mm", "Length<50mm"},
        {"magnitude range",
         Set<Dimension, NoxIIniSearchDimensionCriterion>(NoxUnicodeString("ShpLength"), NoxUnicodeString("10mm"),
                                                         NoxUnicodeString("3cm"), Comparison::Equal,
                                                         NoxUnicodeString("Length")),
         "Top Plate,Bolt-1", "ShpLength='10mm;3cm'", "Length='10mm;3cm'"},
        {"angle: lengths are not compared with it",
         Set<User, NoxIIniSearchUserCriterion>(NoxUnicodeString("Turn"), NoxUnicodeString("1deg"), Comparison::Greater),
         "Pin", "Turn>1deg", "Turn>1deg"},
        {"text without case",
         Set<String, NoxIIniSearchStringCriterion>(NoxUnicodeString("ShpMaterial"), NoxUnicodeString(" st* "),
                                                   static_cast<unsigned char>(0), Comparison::Equal, none),
         "Plate,Top Plate", "ShpMaterial=st*", "Material=st*"},
        {"text with case, !=, not without the attribute",
         Set<String, NoxIIniSearchStringCriterion>(NoxUnicodeString("ShpMaterial"), NoxUnicodeString("s*"),
                                                   static_cast<unsigned char>(1), Comparison::Different, none),
         "Plate", "ShpMaterial_CAP!=s*", "MATERIAL!=s*"},
        {"any text, also without the attribute",
         Set<String, NoxIIniSearchStringCriterion>(NoxUnicodeString("ShpMaterial"), NoxUnicodeString("*"),
                                                   static_cast<unsigned char>(0), Comparison::Different,
                                                   NoxUnicodeString("Material")),
         "Plate,Top Plate,Ball.1,Bolt-1,Pin", "ShpMaterial!=*", "Material!=*"},
        {"a user's text with an inner blank",
         Set<User, NoxIIniSearchUserCriterion>(NoxUnicodeString("Maker"), NoxUnicodeString("Smith and*"),
                                               Comparison::Equal),
         "Ball.1", "Maker=Smith' 'and*", "Maker=Smith' 'and*"},
        {"a user's number is read as the first object has it",
         Set<User, NoxIIniSearchUserCriterion>(NoxUnicodeString("Rank"), NoxUnicodeString("2"), Comparison::Greater),
         "Plate,Bolt-1", "Rank>2", "Rank>2"},
    };
    for (const Component& component : cases) {
        SCOPED_TRACE(component.what);
        const auto criterion = NoxQuery<NoxIIniSearchCriterion>(component.make());
        // The lines below dereference the criterion, so a failed query for the interface has to
        // end the test here.
        ASSERT_TRUE(criterion);
        EXPECT_EQ(Text(*criterion, false), component.transFormat);
        // Select has to run between the two texts. Many rows give no localized name, and the
        // criterion then takes it from an object that it has been asked about.
        EXPECT_EQ(Select(*criterion), component.names);
        EXPECT_EQ(Text(*criterion, true), component.localized);
    }
}

TEST_F(AttributeCriteria, AComponentHasNoLocalizedTextBeforeItHasMetTheAttribute) {
    const auto criterion = NoxNew<NoxSearchIntAttributeCriteria>();
    ASSERT_EQ(criterion->SetParameters("ShpHoles", 0, Comparison::Equal, ""), S_OK);
    EXPECT_EQ(Text(*criterion, true), "none");
    EXPECT_EQ(criterion->IsObjectMatching(GetPath("Frame/Ball.1")->GetLeaf()), E_FAIL);
    // Ball.1 could not supply the name, as it lacks the attribute. Asking about Top Plate does,
    // and the text is complete from then on.
    EXPECT_EQ(Text(*criterion, true), "none");
    EXPECT_EQ(criterion->IsObjectMatching(GetPath("Frame/Top Plate")->GetLeaf()), S_OK);
    EXPECT_EQ(Text(*criterion, true), "Holes=0");
}

TEST_F(AttributeCriteria, ADefaultComponentSelectsNothingUntilItIsSet) {
    const NoxBaseUnknown_var defaults[] = {
        NoxNew<NoxSearchIntAttributeCriteria>(), NoxNew<NoxSearchRealAttributeCriteria>(),
        NoxNew<NoxSearchEnumereAttributeCriteria>(), NoxNew<NoxSearchDimensionedAttributeCriteria>(),
        NoxNew<NoxSearchUserAttributeCriteria>()};
    // The boolean and the text criterion are not in this list. The default text criterion selects
    // all five objects, and of the default boolean only the text is checked.
    for (const NoxBaseUnknown_var& criterion : defaults) {
        EXPECT_EQ(Select(*NoxQuery<NoxIIniSearchCriterion>(criterion)), "");
    }
    // Until it is set, a number criterion has no sign either: its text says so.
    EXPECT_EQ(Text(*NoxNew<NoxSearchIntAttributeCriteria>(), false), "Problem0");
    const auto boolean = NoxNew<NoxSearchBooleanAttributeCriteria>();
    EXPECT_EQ(Text(*boolean, false), "=TRUE");
    EXPECT_EQ(Select(*NoxNew<NoxSearchStringAttributeCriteria>()), "Plate,Top Plate,Ball.1,Bolt-1,Pin");
}

// One criterion is used for a number and then for a text. A kind of value kept from Rank would
// make it compare smith as a number.
TEST_F(AttributeCriteria, AUserCriterionSetAgainReadsItsValueAnew) {
    const auto user = NoxNew<NoxSearchUserAttributeCriteria>();
    EXPECT_EQ(user->SetParameters("", "2", Comparison::Greater), E_FAIL);
    ASSERT_EQ(user->SetParameters("Rank", "2", Comparison::Greater), S_OK);
    EXPECT_EQ(Select(*user), "Plate,Bolt-1");
    // The comparison ignores case and takes the whole text: smith selects Bolt-1, whose Maker is
    // Smith, but not Ball.1, whose Maker is Smith and Son.
    ASSERT_EQ(user->SetParameters("Maker", "smith", Comparison::Equal), S_OK);
    EXPECT_EQ(Select(*user), "Bolt-1");
    // The value is written as it was given, not as the selected object spells it.
    EXPECT_EQ(Text(*user, false), "Maker=smith");
}

TEST_F(AttributeCriteria, SetParametersRefusesWhatTheCriterionCannotHold) {
    const auto integer = NoxNew<NoxSearchIntAttributeCriteria>();
    EXPECT_EQ(integer->SetParameters("", 1, Comparison::Equal, ""), E_FAIL);
    // A range can be combined with Equal or Different only, since "less than 1 to 5" has no single
    // meaning. The real and the dimensioned criterion refuse an order in the same way below.
    EXPECT_EQ(integer->SetParameters("ShpHoles", 1, 5, Comparison::Less, ""), E_FAIL);
    const auto real = NoxNew<NoxSearchRealAttributeCriteria>();
    EXPECT_EQ(real->SetParameters("", 1.0, Comparison::Equal, ""), S_OK);
    EXPECT_EQ(real->SetParameters("ShpRatio", 1.0, 2.0, Comparison::GreaterOrEqual, ""), E_FAIL);
    const auto boolean = NoxNew<NoxSearchBooleanAttributeCriteria>();
    // A boolean has no order, so it takes only Equal and Different. The same goes for the
    // enumeration below, which refuses Greater.
    EXPECT_EQ(boolean->SetParameters("ShpHollow", 1, Comparison::Less, ""), E_FAIL);
    const auto listing = NoxNew<NoxSearchEnumereAttributeCriteria>();
    EXPECT_EQ(listing->SetParameters("ShpFinish", "", Comparison::Equal, "", ""), E_FAIL);
    EXPECT_EQ(listing->SetParameters("ShpFinish", "Rough", Comparison::Greater, "", ""), E_FAIL);

    const auto magnitude = NoxNew<NoxSearchDimensionedAttributeCriteria>();
    EXPECT_EQ(magnitude->SetParameters("", "10mm", Comparison::Equal, ""), E_FAIL);
    // An unknown unit and a malformed number are refused when they are set, and not first when an
    // object is compared.
    EXPECT_EQ(magnitude->SetParameters("ShpLength", "10furlongs", Comparison::Equal, ""), E_FAIL);
    EXPECT_EQ(magnitude->SetParameters("ShpLength", "1.2.3mm", Comparison::Equal, ""), E_FAIL);
    EXPECT_EQ(magnitude->SetParameters("ShpLength", "1mm", "2mm", Comparison::Less, ""), E_FAIL);
    // Unlike the parser, SetParameters takes a range whose bounds are equal.
    EXPECT_EQ(magnitude->SetParameters("ShpLength", "20mm", "2cm", Comparison::Equal, ""), S_OK);
    // 20mm and 2cm are one length, so the range holds a single value. Top Plate has it, while the
    // 100mm of Plate and the 30mm of Bolt-1 lie outside.
    EXPECT_EQ(Select(*magnitude), "Top Plate");
}

TEST_F(AttributeCriteria, AMagnitudeOfAnotherKindThanTheUnitTypedIsNeverSelected) {
    // Box lengths of 100mm and 20mm are not compared with 1deg at all, so the second query selects
    // nothing, whatever the numbers are.
    const std::pair<const char*, const char*> cases[] = {
        {"Shapes.Rod.Length<1m", "Bolt-1"},
        {"Shapes.Box.Length>1deg", ""},
        {"Shapes.Box.Length>=20mm", "Plate,Top Plate"},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Select(query), names);
        NoxUnicodeString written;
        ASSERT_EQ(Analyser::ConvertFromNLSToTransFormat(query, written), S_OK);
        // The converted text is decoded again and must select the same objects, including none for
        // the angle.
        EXPECT_EQ(Select(written.Str()), names) << written.Str();
    }
}

// The same two queries are run in three states of the record: while it is captured, replayed
// without a stored level, and replayed with level 1. Only the replay without a level compares the
// bare numbers.
TEST_F(AttributeCriteria, ARecordMadeBeforeMagnitudesWereCheckedIsReplayedAsItWasMade) {
    const char* const otherKind = "Shapes.Box.Length>1deg";
    const char* const sameStep = "Shapes.Box.Length<20.0005mm";
    NoxRecord& record = *NoxRecord::GetMain();
    record.SetMode(NoxRecord::Mode::Capture);
    EXPECT_EQ(Select(otherKind), "");
    EXPECT_EQ(Select(sameStep), "") << "20mm lies in the step of the accuracy that 20.0005mm is in";
    int level = 0;
    // Capturing stores the level that the search worked at, so that a later replay can tell which
    // rule was in force.
    EXPECT_TRUE(record.GetSoftwareRecordLevel("SearchIncludingDimension", level));
    EXPECT_EQ(level, 1);

    // A fresh record drops the level stored above. The replay then looks like one of a record that
    // was made before the level existed.
    record = NoxRecord();
    record.SetMode(NoxRecord::Mode::Replay);
    EXPECT_EQ(Select(otherKind), "Plate,Top Plate") << "compared by number";
    // By number alone, 20 is less than 20.0005, so Top Plate is selected here, though not while
    // capturing.
    EXPECT_EQ(Select(sameStep), "Top Plate");
    record.SetSoftwareRecordLevel("SearchIncludingDimension", 1);
    EXPECT_EQ(Select(otherKind), "");
    EXPECT_EQ(Select(sameStep), "");
    // GetMain gives a shared record, so a mode or level left in it could change how a later search
    // compares.
    record = NoxRecord();
}

TEST_F(AttributeCriteria, AUserAttributeIsReadAsTheFirstObjectHasItAndItsTextReadsBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"Shapes.Solid.Maker=Smith*", "Ball.1,Bolt-1"},
        {"Shapes.Solid.Maker='Smith and Son'", "Ball.1"},
        {"Shapes.Solid.Rank>2", "Plate,Bolt-1"},
        {"Shapes.Solid.Turn>1deg", "Pin"},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Select(query), names);
        // User attributes have the same name in both forms, so the typed query is valid input for
        // either conversion, and both results must select the same objects.
        for (const auto convert : {Analyser::ConvertFromNLSToTransFormat, Analyser::ConvertFromTransFormatToNLS}) {
            NoxUnicodeString written;
            ASSERT_EQ(convert(query, written), S_OK);
            EXPECT_EQ(Select(written.Str()), names) << written.Str();
        }
    }
}

TEST_F(AttributeCriteria, ANumberOrAnEnumeratedValueIsWrittenSoThatItReadsBack) {
    // Six significant digits, the default of C++ streams, would lose these values: 2.5000001 would
    // become 2.5, 1234567 would become 1.23457e+06 and 0.00001 would become 1e-05.
    const std::pair<double, const char*> reals[] = {
        {1.5, "ShpRatio>1.5"},
        {2.5000001, "ShpRatio>2.5000001"},
        {1234567, "ShpRatio>1234567"},
        {0.00001, "ShpRatio>0.00001"},
    };
    for (const auto& [value, text] : reals) {
        NoxSearchRealAttributeCriteria criterion("Ratio", "ShpRatio", Comparison::Greater, value);
        EXPECT_EQ(Text(criterion, false), text);
    }
    // A value with a hyphen, an equals sign or a semicolon is written in quotes, while the blank
    // and the point in Grade 2.5 need none.
    const std::pair<const char*, const char*> values[] = {
        {"Semi-gloss", "ShpFinish='Semi-gloss'"},
        {"Grade 2.5", "ShpFinish=Grade 2.5"},
        {"Matt=1", "ShpFinish='Matt=1'"},
        {"Wet;Dry", "ShpFinish='Wet;Dry'"},
    };
    for (const auto& [value, text] : values) {
        NoxSearchEnumereAttributeCriteria criterion("Finish", "ShpFinish", Comparison::Equal, value, value);
        EXPECT_EQ(Text(criterion, false), text);
    }
    // With 1.0000001 shortened to 1, Top Plate would be lost, as its Ratio of 1 is not less than
    // 1. The second number checks that a large bound is written in a form that the parser reads.
    for (const char* const query : {"Shapes.Box.Ratio<1.0000001", "Shapes.Box.Ratio<1234567"}) {
        SCOPED_TRACE(query);
        NoxUnicodeString written;
        ASSERT_EQ(Analyser::ConvertFromNLSToTransFormat(query, written), S_OK);
        EXPECT_EQ(Select(written.Str()), Select(query)) << written.Str();
    }
}

} // namespace
