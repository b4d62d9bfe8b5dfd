#include "NoxType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// A type finds an attribute as its list has it: an inherited one before its own of the same name.
TEST(TypeTest, FindsAnAttributeAsTheListHasIt) {
    const auto solid = NoxNew<NoxType>("Solid", "Solid");
    solid->AddAttribute({"Mass", "Mass of the solid", nullptr});
    const auto box = NoxNew<NoxType>("Box", "Box", NoxQuery<NoxIType>(solid));
    box->AddAttribute({"Holes", "Holes", nullptr});
    box->AddAttribute({"Mass", "Mass of the box", nullptr});

    for (const char* const name : {"Holes", "Mass", "Finish"}) {
        const std::vector<NoxAttributeInfos> listed = box->ListAttributes();
        const auto inList = std::ranges::find(listed, NoxUnicodeString(name), &NoxAttributeInfos::Name);
        const std::optional<NoxAttributeInfos> found = box->FindAttribute(name);
        ASSERT_EQ(found.has_value(), inList != listed.end()) << name;
        if (found) {
            EXPECT_EQ(found->NLSName(), inList->NLSName()) << name;
        }
    }
    EXPECT_EQ(box->FindAttribute("Mass")->NLSName(), "Mass of the solid");
}

} // namespace
