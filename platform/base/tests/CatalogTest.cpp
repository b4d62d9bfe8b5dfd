#include "NoxMsgCatalog.h"
#include "NoxResources.h"
#include "NoxRscCatalog.h"
#include "ServicesFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const bool kFoundResourcesWhileLoading = NoxFindResource("", "README.md").has_value();
const NoxUnicodeString kBuiltWhileLoading = NoxMsgCatalog::BuildMessage("NoSuchCatalog", "Key", {}, "default");

class Catalog : public ServicesFixture {
protected:
    Catalog() {
        NoxAddResourceDirectory(PathOf("first"));
        NoxAddResourceDirectory(PathOf("second"));
    }
    ~Catalog() override {
        NoxMsgCatalog::SetLanguage("");
        NoxRemoveResourceDirectory(PathOf("first"));
        NoxRemoveResourceDirectory(PathOf("second"));
    }
};

TEST_F(Catalog, WorksDuringStaticInitialisation) {
    EXPECT_TRUE(kFoundResourcesWhileLoading);
    EXPECT_EQ(kBuiltWhileLoading, "default");
}

TEST_F(Catalog, KeepsBlanksAndTreatsParametersAsData) {
    Put("first/msgcatalog/A.msg", "\xEF\xBB\xBF# Comment\r\n"
                                  "Odd key = \" {2} \\\"%s\\\"\\n\"\r\n"
                                  "          \"{1}{3}{0}{ \"");
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "Odd key", {"%n", "{1}"}), " {1} \"%s\"\n%n{3}{0}{ ");
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "Missing", {"x"}, "{1}"), "{1}");
}

TEST_F(Catalog, LaterDirectoriesAndTranslationsWinKeyByKey) {
    Put("first/msgcatalog/A.msg", "One = \"1\"\nTwo = \"2\"\nThree = \"3\"\n");
    Put("second/msgcatalog/A.msg", "Two = \"two\"\nThree = \"three\"\n");
    Put("first/msgcatalog/fr/A.msg", "Three = \"trois\"\n");
    NoxMsgCatalog::SetLanguage("fr");
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "One"), "1");
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "Two"), "two");
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "Three"), "trois");
    EXPECT_EQ(NoxMsgCatalog::BuildEnglishMessage("A", "Three"), "three");
    NoxRemoveResourceDirectory(PathOf("second"));
    EXPECT_EQ(NoxMsgCatalog::BuildMessage("A", "Two"), "2");
}

TEST_F(Catalog, TellsMissingFromEmptyAndStaysInItsFolder) {
    Put("first/rsccatalog/A.rsc", "Empty = \"\"\n");
    Put("first/Outside.rsc", "");
    NoxRscCatalog catalog;
    ASSERT_TRUE(catalog.LoadRscCatalog("A"));
    EXPECT_EQ(catalog.GetCatalogRsc("Empty"), "");
    EXPECT_EQ(catalog.GetCatalogRsc("Missing"), std::nullopt);
    EXPECT_FALSE(catalog.LoadRscCatalog("../Outside"));
    EXPECT_TRUE(catalog.GetError().Contains("Outside"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Catalog, AMalformedFileIsLeftOutAndReportedOnceWithItsLine) {
    int number = 0;
    for (const std::string line : {"Key", "= \"a\"", "Key = a", "Key = \"a", "Key = \"a\\", "Key = \"\\q\"",
                                   "Key = \"\\x4\"", "Key = \"a\" b", "Good = \"again\"", "Key = \"\xFF\""}) {
        const std::string name = "Bad" + std::to_string(++number);
        const std::string file = "first/msgcatalog/" + name + ".msg";
        Put(file, "Good = \"good\"\n\n" + line + "\n");
        NoxMsgCatalog catalog;
        EXPECT_FALSE(catalog.LoadMsgCatalog(name)) << line;
        EXPECT_THAT(catalog.GetError().Str(), StartsWith(PathOf(file) + ":3: "));
        EXPECT_EQ(NoxMsgCatalog::BuildMessage(name, "Good", {}, "default"), "default");
        EXPECT_THAT(TakeWarnings(), ElementsAre(catalog.GetError()));
    }
}

} // namespace
