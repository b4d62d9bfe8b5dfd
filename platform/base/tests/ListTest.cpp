#include "NoxBaseUnknown.h"
#include "NoxCheck.h"
#include "NoxList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

TEST(List, PositionsCountFromOne) {
    NoxListValNoxUnicodeString list = {"b", "a", "b"};
    list.InsertAt(4, "c");
    list.InsertAt(1, list[4]);
    EXPECT_THAT(list, ElementsAre("c", "b", "a", "b", "c"));
    EXPECT_EQ(list.Locate("b", 3), 4);
    EXPECT_EQ(list.Locate("x"), 0);
    EXPECT_EQ(list.RemoveValue("b"), 2);
    list.RemovePosition(4, 100);
    list.Swap(1, 3);
    EXPECT_THAT(list, ElementsAre("b", "a", "c"));
    list.QuickSort();
    EXPECT_THAT(list, ElementsAre("a", "b", "c"));
}

TEST(List, AWrongPositionIsAFailedCheckAndChangesNothing) {
    NoxTakeCheckFailures();
    NoxRawCollint list = {1, 2};
    list[0] = 9;
    EXPECT_EQ(list[3], 0);
    list.InsertAt(4, 9);
    list.RemovePosition(0);
    EXPECT_THAT(list, ElementsAre(1, 2));
    EXPECT_EQ(NoxTakeCheckFailures().size(), 4u);
}

TEST(List, SetOperationsKeepTheOrderAndAcceptTheListItself) {
    const auto a = NoxNew<NoxBaseUnknown>();
    const auto b = NoxNew<NoxBaseUnknown>();
    NoxListValNoxBaseUnknown_var list = {b, nullptr, a, b};
    list.Append(list);
    EXPECT_EQ(list.RemoveNulls(), 2);
    EXPECT_EQ(list.Intersection({a}).Size(), 2);
    EXPECT_EQ(list.RemoveDuplicates(), 4);
    EXPECT_THAT(list, ElementsAre(b, a));
    EXPECT_EQ(list.Remove(list), 2);
}

} // namespace
