/*
 * Checks NoxPathElement, a chain of objects from a root to a leaf, and the ordered sets that hold
 * such paths. The first tests build paths in different ways and compare their content, cursor,
 * interface search and shared prefixes. The later ones put paths into sets and then change one or
 * the other, since a set must go on finding a path by its present content. The fixture supplies
 * three objects, of which the upper two share a type that answers IJoint, so that a search has a
 * choice to make.
 */
#include "NoxCallbackManager.h"
#include "NoxInteraction.h"
#include "NoxObject.h"
#include "NoxOrderedSet.h"
#include "NoxPathElement.h"
#include "NoxRegistration.h"
#include "NoxXSO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

NOX_DECLARE_INTERFACE(IJoint);
class IJoint : public virtual NoxBaseUnknown {
    NOX_INTERFACE(IJoint, NoxBaseUnknown);
};

namespace {

class Joint final : public IJoint {
    NOX_CLASS(Joint, NoxBaseUnknown, IJoint);
};

struct Paths : testing::Test {
    // Where a test writes Make(...).get(), the handle lives until the end of that statement, so a
    // set that receives the pointer must keep the path alive by itself.
    static NoxHandle<NoxPathElement> Make(std::initializer_list<NoxBaseUnknown*> elements) {
        return NoxNew<NoxPathElement>(elements);
    }

    // Two objects of the extended type stand above one of another type, so the deepest that
    // answers IJoint is middle and not the leaf.
    NoxObject top{"Jointed"};
    NoxObject middle{"Jointed"};
    NoxObject leaf{"Plain"};
};

} // namespace

NOX_BIND_CODE_EXTENSION(IJoint, Joint, "Jointed");

TEST_F(Paths, AreEqualByTheirObjectsWhicheverInterfaceTheyCameBy) {
    NoxPathElement built{&leaf};
    // Goes in through its extension, which is an object of its own, so the comparison has to look
    // through to middle. Fathers are put in front: leaf, then middle, leaf, then top, middle,
    // leaf.
    built.AddFatherElement(NoxQuery<IJoint>(&middle).get());
    built.AddFatherElement(&top);
    // Set on one of the two paths alone: neither equality nor the hash may depend on it.
    built.SetPickMark(NoxPickMark::Picked);
    const NoxPathElement listed{&top, &middle, &leaf};
    EXPECT_EQ(built, listed);
    EXPECT_EQ(built.Hash(), listed.Hash());

    NoxPathElement copy = listed;
    copy.RemoveChildElement();
    // The copy becomes top, middle, top: as long as the original, and different in its last
    // element alone.
    copy.AddChildElement(&top);
    EXPECT_NE(copy, listed);
    EXPECT_EQ(listed.GetLeaf(), &leaf) << "a copy shares its prefix, and must not change the original through it";
}

TEST_F(Paths, TheCursorGivesTheLeafFirstAndSearchesTakeTheDeepest) {
    NoxPathElement path{&top, &middle, &leaf};
    path.InitToLeafElement();
    // The call gives the element under the cursor and then steps up, so after the leaf at index 2
    // the position is 1. The search for a sub-path must leave it there.
    EXPECT_EQ(path.NextFatherElement(), &leaf);
    EXPECT_EQ(*path.GetSubPath("IJoint"), NoxPathElement({&top, &middle}));
    EXPECT_EQ(path.GetPosition(), 1);
    EXPECT_EQ(path.NextFatherElement(), &middle);
    EXPECT_EQ(path.NextFatherElement(), &top);
    EXPECT_EQ(path.NextFatherElement(), nullptr);

    EXPECT_FALSE(path.GetSubPath("Unheard"));
    // The cursor rests at -1 once top, at index 0, has been given.
    EXPECT_EQ(path.GetPosition(), -1);
    // Fails although top and middle answer IJoint: the path passes the question to its leaf, which
    // is of the plain type.
    EXPECT_FALSE(NoxQuery<IJoint>(&path));
    path.RemoveChildElement();
    EXPECT_TRUE(NoxSameObject(NoxQuery<IJoint>(&path).get(), &middle)) << "what the path lacks is asked of its leaf";
}

TEST_F(Paths, AChildPathSharesItsFathersElementsAndNothingOfAPick) {
    const NoxPathElement father{&top, &middle};
    // Copying and then extending makes a child path: the copy refers to the father's elements and
    // adds one. The checks below vary one condition at a time: the wrong leaf, no added element,
    // two added elements, equal content built apart, and no elements at all.
    NoxPathElement child = father;
    child.AddChildElement(&leaf);
    EXPECT_TRUE(child.IsChildPathOf(father, leaf));
    EXPECT_FALSE(child.IsChildPathOf(father, middle));
    EXPECT_FALSE(father.IsChildPathOf(father, middle));
    EXPECT_FALSE(child.IsChildPathOf(NoxPathElement{&top}, leaf)) << "a grandchild";
    EXPECT_FALSE(NoxPathElement({&top, &middle, &leaf}).IsChildPathOf(father, leaf)) << "equal, but made apart";
    EXPECT_FALSE(NoxPathElement().IsChildPathOf(NoxPathElement(), leaf));

    NoxPathElement picked = child;
    picked.SetPickMark(NoxPickMark::Picked);
    EXPECT_FALSE(picked.IsChildPathOf(father, leaf));
    NoxPathElement pickedFather = father;
    pickedFather.SetSubElementFlag(true);
    EXPECT_FALSE(child.IsChildPathOf(pickedFather, leaf));
}

TEST_F(Paths, AVeryDeepOneIsComparedIndexedAndFreedWithoutRecursion) {
    constexpr int kDepth = 100'000;
    // Built apart, so the comparison finds no shared prefix to stop at. Valid indices run from 0
    // to 99,999, and kDepth itself gives null. Both chains are freed at the end of the test.
    NoxPathElement first(&top);
    NoxPathElement second(&top);
    for (int level = 1; level < kDepth; ++level) {
        first.AddChildElement(&middle);
        second.AddChildElement(&middle);
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], &top);
    EXPECT_EQ(first[kDepth], nullptr);
}

TEST_F(Paths, APrefetchingPassReadsOnlyThePathsAheadThatItHoldsAndChangesNone) {
    // Under the sanitizers, a read past the end, of a null handle, an empty path or an object taken for a path shows.
    const NoxHandle<NoxPathElement> full = Make({&top, &middle, &leaf});
    std::vector<NoxBaseUnknown_var> elements;
    for (int round = 0; round < 8; ++round) {
        // Eight rounds of four give 32 entries: a path, a null handle, an object that is no path,
        // and a path without elements.
        elements.insert(elements.end(), {full, nullptr, &leaf, NoxNew<NoxPathElement>()});
    }
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, elements.size()}) {
        // The span may end before the vector does, and index runs up to its last entry, so looking
        // ahead has to be bounded by the span's size.
        const std::span<const NoxBaseUnknown_var> some(elements.data(), size);
        for (std::size_t index = 0; index < size; ++index) {
            NoxPathElement::PrefetchLeaves(some, index);
        }
    }
    EXPECT_EQ(*full, NoxPathElement({&top, &middle, &leaf}));
    EXPECT_EQ(full->GetPosition(), -1);
}

TEST_F(Paths, OneThatChangesInsideASetIsFoundByItsNewContent) {
    const auto held = Make({&top, &middle, &leaf});
    NoxSO set;
    set.AddElement(held.get());
    // Looked up before the change, so that the set has already answered by the old content when
    // held shrinks to top, middle.
    ASSERT_TRUE(set.IsMember(Make({&top, &middle, &leaf}).get()));
    held->RemoveChildElement();
    EXPECT_FALSE(set.IsMember(Make({&top, &middle, &leaf}).get()));
    EXPECT_TRUE(set.RemoveElement(Make({&top, &middle}).get()));
    // By now held has left the set, and changing it once more must work without that set.
    held->RemoveChildElement();
}

// The paths that a set hashes point back at it, so that a move must take them along.
TEST_F(Paths, AMovedSetStillFindsAPathThatChangesAfterTheMove) {
    const auto held = Make({&top, &middle, &leaf});
    NoxOrderedSet first;
    first.Append(held.get());
    ASSERT_TRUE(first.Contains(held.get()));
    NoxOrderedSet moved = std::move(first);
    held->RemoveChildElement();
    EXPECT_TRUE(moved.Contains(Make({&top, &middle}).get()));
    EXPECT_FALSE(moved.Contains(Make({&top, &middle, &leaf}).get()));
    EXPECT_TRUE(first.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved set is left empty.
}

// An empty set takes them without a lookup, and must still refuse them afterwards.
TEST_F(Paths, AHighlightTakesTheMembersOfASetWithoutDuplicatesAndThenRefusesThem) {
    const auto source = NoxNew<NoxHSO>();
    source->AddElement(Make({&top, &leaf}).get());
    source->AddElement(&middle);
    const auto set = NoxNew<NoxHSO>();
    set->Gather(*source);
    EXPECT_THAT(std::vector(set->begin(), set->end()), testing::ElementsAreArray(*source));
    EXPECT_FALSE(set->AddElement(Make({&top, &leaf}).get()));
    EXPECT_TRUE(set->RemoveElement(&middle));
    EXPECT_EQ(set->GetSize(), 1);
}

// Removals leave holes, which indices must skip and compaction must close.
TEST_F(Paths, AnOrderedSetAgreesWithAPlainListThroughAnyMixOfChanges) {
    std::vector<NoxBaseUnknown_var> objects(300);
    std::ranges::generate(objects, NoxNew<NoxBaseUnknown>);
    NoxOrderedSet set;
    // The plain list is the reference: it keeps the objects, while the set keeps a path from top
    // to each, at the same position. A new path is made at each step, so the set has to match it
    // by content.
    std::vector<NoxBaseUnknown*> list;
    std::mt19937 random(3);
    for (int step = 0; step < 6000; ++step) {
        NoxBaseUnknown* const object = objects[random() % objects.size()].get();
        const auto path = Make({&top, object});
        const auto place = std::ranges::find(list, object);
        ASSERT_EQ(set.IndexOf(path.get()), place == list.end() ? -1 : place - list.begin());
        // Growth and shrinkage alternate in blocks of 1000 steps: steps 0 to 999 append with a
        // chance of 8 in 10, steps 1000 to 1999 with 1 in 10.
        if (const bool growing = step / 1000 % 2 == 0; random() % 10 < (growing ? 8U : 1U)) {
            ASSERT_EQ(set.AppendUnique(path.get()), place == list.end());
            if (place == list.end()) {
                list.push_back(object);
            }
        } else {
            // The list holds an object at most once, so erase gives 0 or 1, which must agree with
            // what the set reports.
            ASSERT_EQ(static_cast<bool>(set.Remove(path.get())), std::erase(list, object) > 0);
        }
        if (!list.empty()) {
            const int index = static_cast<int>(random() % list.size());
            ASSERT_EQ(NoxCast<NoxPathElement>(set[index])->GetLeaf(), list[index]);
        }
    }
}

TEST_F(Paths, APlainSetKeepsDuplicatesAndCanGatherItself) {
    NoxSO set;
    set.AddElement(&top);
    set.AddElement(&leaf);
    // Source and target are the same set, so the end has to be fixed before appending starts: two
    // members become four.
    set.Gather(set);
    EXPECT_THAT(std::vector(set.begin(), set.end()), testing::ElementsAre(&top, &leaf, &top, &leaf));
}

TEST_F(Paths, AHighlightedSetAnnouncesEachRunOfChangesOnceAndInOrder) {
    const auto set = NoxNew<NoxHSO>();
    std::vector<std::string> heard;
    NoxEventSubscriber subscriber;
    AddCallback(&subscriber, set.get(), NoxXSO::GetConnexion(), [&](const NoxEvent& event) {
        const auto& change = *NoxCast<NoxCsoNotification>(event.notification);
        heard.push_back(change.IsA() + std::to_string(change.GetElements().size()));
    });
    {
        // While this object lives, changes are gathered and not announced. At the closing brace
        // they come out as two runs, the two additions and then the one removal; the refused
        // duplicate counts for nothing.
        const NoxInteraction interaction;
        set->AddElement(&top);
        set->AddElement(&middle);
        EXPECT_FALSE(set->AddElement(&top));
        set->RemoveElement(&top);
        EXPECT_THAT(heard, testing::IsEmpty());
    }
    set->Empty();
    // The first call removes the one member left, middle; the second finds the set empty and
    // announces nothing.
    set->Empty();
    EXPECT_THAT(heard, testing::ElementsAre("NoxAddElements2", "NoxRemoveElements1", "NoxEmptyElements1"));
}
