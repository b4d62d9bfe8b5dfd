#include "NoxBaseUnknown.h"
#include "NoxCheck.h"
#include "NoxError.h"
#include "NoxObject.h"
#include "NoxRegistration.h"
#include "NoxWeak.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

NOX_DECLARE_INTERFACE(IVoice);
class IVoice : public virtual NoxBaseUnknown {
    NOX_INTERFACE(IVoice, NoxBaseUnknown);
    virtual std::string Speak() = 0;
};

NOX_DECLARE_INTERFACE(ISong, "837E2CD7-5A7B-0000-0280-030B27000001");
class ISong : public virtual IVoice {
    NOX_INTERFACE(ISong, IVoice);
};

NOX_DECLARE_INTERFACE(IPlain);
class IPlain : public virtual IUnknown {
    NOX_INTERFACE(IPlain, IUnknown);
};

namespace {

class Dog : public IVoice {
    NOX_CLASS(Dog, NoxBaseUnknown, IVoice);
    std::string Speak() override { return "own"; }
    using NoxBaseUnknown::SetLateType;
};

class Puppy : public Dog {
    NOX_CLASS(Puppy, Dog);
};

/// It answers both interfaces as its class inherits them, no module binds them, and neither starts the object.
class Parrot : public virtual NoxBaseUnknown, public IPlain, public IVoice {
    NOX_CLASS(Parrot, NoxBaseUnknown, IPlain, IVoice);
    std::string Speak() override { return "parrot"; }
};

class Aviary : public Parrot {
    NOX_CLASS(Aviary, Parrot);
};

class Collar : public IVoice, public IPlain {
    NOX_CLASS(Collar, NoxBaseUnknown, IVoice, IPlain);
    Collar() : wearer(GetImpl()) {}
    std::string Speak() override { return IsNull() && heardRemoval ? "removed" : "collar"; }
    void ChangeComponentState(NoxComponentState) override { heardRemoval = true; }

    NoxBaseUnknown* wearer;
    bool heardRemoval = false;
};

class Singer : public ISong {
    NOX_CLASS(Singer, NoxBaseUnknown, ISong);
    std::string Speak() override { return "song"; }
};

class DogMaker : public NoxICreateInstance {
    NOX_CLASS(DogMaker, NoxBaseUnknown, NoxICreateInstance);
    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override {
        instance = NoxNew<Dog>();
        return S_OK;
    }
};

/// Finds itself, through the object, while it is being made.
class Echo : public virtual NoxBaseUnknown, public IPlain {
    NOX_CLASS(Echo, NoxBaseUnknown, IPlain);
    Echo() : foundItself(NoxQuery<IPlain>(GetImpl()).get() == this) {}

    bool foundItself;
};

/// An Echo with more to it, so its Echo lies elsewhere: what a whole Echo taught must not mislead the one being made.
class Cavern : public Echo {
    NOX_CLASS(Cavern, Echo);
    char depth[48] = {};
};

/// Counts the changes of state that it hears of, and lets the base pass them on.
class Tag : public NoxBaseUnknown {
    NOX_CLASS(Tag, NoxBaseUnknown);
    void ChangeComponentState(NoxComponentState state) override {
        ++changesHeard;
        NoxBaseUnknown::ChangeComponentState(state);
    }

    int changesHeard = 0;
};

class Chip : public Tag {
    NOX_CLASS(Chip, Tag);
};

/// Asks for its voice while it is being made and destroyed, when the object has the layout of this part alone.
class Throat : public IVoice {
    NOX_CLASS(Throat, NoxBaseUnknown, IVoice);
    Throat() : heardWhileMade(NoxQuery<IVoice>(GetImpl()).get() == this) {}
    ~Throat() override { EXPECT_EQ(NoxQuery<IVoice>(GetImpl()).get(), this) << "while destroyed"; }
    std::string Speak() override { return "throat"; }

    bool heardWhileMade;
};

/// Places its Throat, and their shared NoxBaseUnknown, elsewhere than a Throat alone does.
struct Lungs {
    virtual ~Lungs() = default;
    char air[40] = {};
};

class Chorister : public Lungs, public Throat {
    NOX_CLASS(Chorister, Throat);
    char breath[24] = {};
};

/// Without a meta class of its own, it passes for a Throat with another layout.
struct Tenor : Throat {
    char range[56] = {};
};

/// Its voice is its own, a Singer's or none, as a module's maker chooses for each one: see MimicVoice.
class Mimic : public Lungs, public IVoice {
    NOX_CLASS(Mimic, NoxBaseUnknown, IVoice);
    explicit Mimic(std::string_view way) : way(way) {}
    std::string Speak() override { return "mimic"; }

    std::string_view way;
};

NoxBaseUnknown* MimicVoice(NoxBaseUnknown& object) {
    const std::string_view way = NoxCast<Mimic>(&object)->way;
    return way == "own" ? &object : way == "borrowed" ? &object.GetExtensionAdapter<Singer>() : nullptr;
}

/// Its maker gives it a Singer at the first call, and its Collar at every later one: see FickleVoice.
class Burrow : public Lungs, public NoxBaseUnknown {
    NOX_CLASS(Burrow, NoxBaseUnknown);
    int calls = 0;
};

NoxBaseUnknown* FickleVoice(NoxBaseUnknown& object) {
    return NoxCast<Burrow>(&object)->calls++ == 0 ? &object.GetExtensionAdapter<Singer>()
                                                  : &object.GetExtensionAdapter<Collar>();
}

std::string VoiceOf(NoxBaseUnknown* object) {
    const IVoice_var voice = NoxQuery<IVoice>(object);
    return voice ? voice->Speak() : "none";
}

} // namespace

NOX_BIND_DATA_EXTENSION(IVoice, Collar, "Pet");
NOX_BIND_DATA_EXTENSION(IPlain, Collar, "Pet");
NOX_BIND(IVoice, Dog);
NOX_BIND_CODE_EXTENSION(IPlain, Echo, "Hall");
NOX_BIND_CODE_EXTENSION(IPlain, Cavern, "Cave");
NOX_BIND_CODE_EXTENSION(ISong, Singer, "Bird");
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, DogMaker, "Dog");

TEST(ObjectModel, AnExtensionSharesIdentityAndCountWithItsObject) {
    auto object = NoxNew<NoxObject>("Pet");
    const NoxWeak<NoxObject> watched = object;
    IVoice_var voice = NoxQuery<IVoice>(object);
    EXPECT_EQ(NoxCast<Collar>(voice.get())->wearer, object.get());
    EXPECT_EQ(NoxQuery<IVoice>(NoxQuery<IPlain>(voice)), voice) << "one extension serves all its interfaces";
    EXPECT_TRUE(NoxSameObject(voice.get(), object.get()));
    EXPECT_STREQ(voice->IsA(), "Collar");
    EXPECT_STREQ(voice->GetImpl()->IsA(), "Pet");

    object.reset();
    EXPECT_TRUE(watched);
    voice.reset();
    EXPECT_FALSE(watched);
    EXPECT_THROW(voice->Speak(), NoxInternalError);
}

TEST(ObjectModel, TheNearestBindingWins) {
    ASSERT_TRUE(fct_FindMetaObject("Lapdog")->AddSupertype(*fct_FindMetaObject("Pet")));
    EXPECT_FALSE(fct_FindMetaObject("Pet")->AddSupertype(*fct_FindMetaObject("Lapdog")));
    const std::pair<const char*, const char*> cases[] = {
        {"Stray", "own"}, {"Pet", "collar"}, {"Lapdog", "collar"}, {"Bird", "own"}};
    for (const auto& [lateType, expected] : cases) {
        Puppy puppy;
        puppy.SetLateType(lateType);
        EXPECT_EQ(VoiceOf(&puppy), expected) << lateType;
        EXPECT_TRUE(puppy.IsAKindOf("Dog") && puppy.IsAKindOf(lateType) && puppy.IsAKindOf(IID_IVoice));
    }
}

TEST(ObjectModel, AVariantIsAKindOfItsKindUnderTheNameOfItsType) {
    NoxMetaClass& stray = *fct_FindMetaObject("Stray");
    NoxMetaClass& variant = stray.GetVariant(*fct_FindMetaObject("Pet"));
    EXPECT_EQ(&stray.GetVariant(*fct_FindMetaObject("Pet")), &variant);
    EXPECT_EQ(NoxMetaClass::Find("Stray"), &stray);

    Dog collared;
    collared.SetLateType(variant);
    Dog plain;
    plain.SetLateType("Stray");
    EXPECT_STREQ(collared.IsA(), "Stray");
    EXPECT_TRUE(collared.IsAKindOf("Pet") && collared.IsAKindOf("Stray"));
    EXPECT_EQ(VoiceOf(&collared), "collar");
    EXPECT_FALSE(plain.IsAKindOf("Pet"));
    EXPECT_EQ(VoiceOf(&plain), "own");
}

TEST(ObjectModel, AQueryGivesTheInterfaceWhereTheObjectHoldsIt) {
    // Those that live by value are never known to be whole; those from NoxNew are, and their second query is learned.
    Puppy puppy;
    Parrot parrot;
    Aviary aviary;
    const auto wholeParrot = NoxNew<Parrot>();
    const auto wholeAviary = NoxNew<Aviary>();
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(NoxQuery<IVoice>(&puppy).get(), static_cast<IVoice*>(&puppy));
        for (Parrot* const one : {&parrot, wholeParrot.get()}) {
            EXPECT_EQ(NoxQuery<IVoice>(one).get(), static_cast<IVoice*>(one));
        }
        for (Aviary* const one : {&aviary, wholeAviary.get()}) {
            EXPECT_EQ(NoxQuery<IVoice>(one).get(), static_cast<IVoice*>(one));
            EXPECT_EQ(NoxQuery<IPlain>(one).get(), static_cast<IPlain*>(one));
            EXPECT_EQ(NoxQuery<IUnknown>(one).get(), static_cast<IUnknown*>(one));
            EXPECT_EQ(NoxQuery<NoxBaseUnknown>(one).get(), static_cast<NoxBaseUnknown*>(one));
        }
    }
    EXPECT_EQ(VoiceOf(&aviary), "parrot");
}

TEST(ObjectModel, AQueryWhileAPartIsMadeOrDestroyedFindsThatPart) {
    const auto expectOwnVoice = [](Throat* singer) {
        EXPECT_EQ(NoxQuery<IVoice>(singer).get(), static_cast<IVoice*>(singer)) << typeid(*singer).name();
    };
    // Its Throat asks while nothing whole has been asked yet, and then after whole ones have.
    for (int round = 0; round < 2; ++round) {
        auto chorister = NoxNew<Chorister>();
        EXPECT_TRUE(chorister->heardWhileMade) << round;
        expectOwnVoice(chorister.get());
        chorister.reset();

        // The Tenor before the Throat, whose learning is then what the next Chorister's Throat could misread.
        const auto tenor = NoxNew<Tenor>();
        const auto throat = NoxNew<Throat>();
        for (int repeat = 0; repeat < 2; ++repeat) {
            expectOwnVoice(tenor.get());
            expectOwnVoice(throat.get());
        }
        EXPECT_TRUE(throat->heardWhileMade && tenor->heardWhileMade);
    }
}

TEST(ObjectModel, ADerivedInterfaceServesWhenNothingElseDoes) {
    NoxObject bird("Bird");
    EXPECT_EQ(VoiceOf(&bird), "song");
    EXPECT_EQ(bird.FindAdapter("ISong"), bird.FindAdapter(IID::Parse("837E2CD7-5A7B-0000-0280-030B27000001")));
    EXPECT_NE(bird.FindAdapter("ISong"), nullptr);
    EXPECT_EQ(bird.FindAdapter("Unheard"), nullptr);
}

TEST(ObjectModel, AClassNameAsLateTypeGivesItsExtensionsOnly) {
    EXPECT_FALSE(NoxQueryLateType<IVoice>("Dog"));
    EXPECT_EQ(NoxInstantiateComponent<IVoice>("Dog")->Speak(), "own");
    EXPECT_FALSE(NoxInstantiateComponent<ISong>("Dog"));
    EXPECT_FALSE(NoxInstantiateComponent<IVoice>("Cat"));
}

TEST(ObjectModel, ARegistrationReachesTypesAlreadyQueriedAndEndsWithItsLibrary) {
    // Twice each, by value and whole, so that what the first query learned is there for the second.
    NoxObject stone("Stone");
    Dog dog;
    const auto wholeStone = NoxNew<NoxObject>("Stone");
    const auto wholeDog = NoxNew<Dog>();
    // Whole and of one class, which lacks the voice: what the first tells of the class must not give its own extension
    // to the second, nor outlive the registration.
    const NoxHandle<Tag> tags[] = {NoxNew<Tag>(), NoxNew<Tag>()};
    const auto expectVoices = [&](const char* stoneSays, const char* when) {
        for (int repeat = 0; repeat < 2; ++repeat) {
            EXPECT_EQ(VoiceOf(&stone), stoneSays) << when;
            EXPECT_EQ(VoiceOf(wholeStone.get()), stoneSays) << when;
            EXPECT_EQ(VoiceOf(&dog), "own") << when;
            EXPECT_EQ(VoiceOf(wholeDog.get()), "own") << when;
            for (const NoxHandle<Tag>& tag : tags) {
                const IVoice_var voice = NoxQuery<IVoice>(tag);
                EXPECT_EQ(voice ? voice->Speak() : "none", stoneSays) << when;
                EXPECT_TRUE(!voice || voice->GetImpl() == tag.get()) << when;
                EXPECT_EQ(tag->FindAdapter(IID_IVoice), voice ? static_cast<NoxBaseUnknown*>(voice.get()) : nullptr)
                    << when;
            }
        }
    };
    expectVoices("none", "before");
    {
        const auto create = [](NoxBaseUnknown& object) -> NoxBaseUnknown* { return &object.GetExtension<Singer>(); };
        const NoxRegistration onEveryObject("", *Singer::MetaObject(), *IVoice::MetaObject(), create,
                                            NoxMetaClass::Kind::CodeExtension, "NoxBaseUnknown");
        expectVoices("song", "while registered");
        EXPECT_THAT(NoxMetaClass::ListOfSupportedClass("IVoice"), testing::ElementsAre("Collar", "Dog", "Singer"));
    }
    EXPECT_THAT(NoxMetaClass::ListOfSupportedClass("IVoice"), testing::ElementsAre("Collar", "Dog"));
    // The extension's other bindings must not serve every object after it.
    expectVoices("none", "after");
}

TEST(ObjectModel, AMakerThatChoosesByObjectIsAskedForEachObject) {
    // Whole objects of one class, asked in every order: what one gave must not place the answer of the next.
    const NoxRegistration chooser("", *Mimic::MetaObject(), *IVoice::MetaObject(), MimicVoice);
    const auto expected = [](Mimic& mimic) -> std::pair<NoxBaseUnknown*, IVoice*> {
        if (mimic.way == "own") {
            return {&mimic, &mimic};
        }
        if (mimic.way == "borrowed") {
            return {&mimic.GetExtensionAdapter<Singer>(), &mimic.GetExtension<Singer>()};
        }
        return {nullptr, nullptr};
    };
    const char* const orders[][3] = {
        {"borrowed", "own", "mute"}, {"own", "mute", "borrowed"}, {"mute", "borrowed", "own"}};
    for (const auto& order : orders) {
        const NoxHandle<Mimic> mimics[] = {NoxNew<Mimic>(order[0]), NoxNew<Mimic>(order[1]), NoxNew<Mimic>(order[2])};
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (const NoxHandle<Mimic>& mimic : mimics) {
                const IVoice_var voice = NoxQuery<IVoice>(mimic);
                const auto [adapter, answer] = expected(*mimic);
                ASSERT_EQ(voice.get(), answer) << mimic->way << " after " << order[0];
                EXPECT_EQ(mimic->FindAdapter(IID_IVoice), adapter) << mimic->way << " after " << order[0];
            }
        }
    }
}

TEST(ObjectModel, AMakerThatChoosesAnotherAdapterAtTheNextCallIsServedByWhatItGives) {
    // The first query of the class keeps what its adapter gave; the second object's maker gives its Collar at once.
    const NoxRegistration fickle("", *Burrow::MetaObject(), *IVoice::MetaObject(), FickleVoice);
    const NoxHandle<Burrow> burrows[] = {NoxNew<Burrow>(), NoxNew<Burrow>()};
    burrows[1]->calls = 1;
    EXPECT_EQ(VoiceOf(burrows[0].get()), "song");
    for (const NoxHandle<Burrow>& burrow : burrows) {
        ASSERT_EQ(NoxQuery<IVoice>(burrow).get(), static_cast<IVoice*>(&burrow->GetExtension<Collar>()));
    }
}

TEST(ObjectModel, RemovalReachesExtensions) {
    NoxObject pet("Pet");
    EXPECT_EQ(VoiceOf(&pet), "collar");
    pet.ChangeComponentState(NoxComponentState::Removed);
    EXPECT_EQ(VoiceOf(&pet), "removed");
}

TEST(ObjectModel, AnExtensionCanQueryItselfInItsConstructor) {
    NoxObject hall("Hall");
    const IPlain_var echo = NoxQuery<IPlain>(&hall);
    ASSERT_TRUE(echo);
    EXPECT_TRUE(static_cast<Echo*>(echo.get())->foundItself);
    EXPECT_EQ(NoxQuery<IPlain>(&hall), echo);
}

TEST(ObjectModel, AnExtensionFindsItselfWhileItsBaseIsMade) {
    // A whole Echo is asked first, so that what it taught is there when a Cavern's Echo is made.
    for (const char* const place : {"Hall", "Cave"}) {
        const auto object = NoxNew<NoxObject>(place);
        const IPlain_var echo = NoxQuery<IPlain>(object);
        ASSERT_TRUE(echo) << place;
        EXPECT_TRUE(static_cast<Echo*>(echo.get())->foundItself) << place;
        EXPECT_EQ(NoxQuery<IPlain>(object), echo) << place;
    }
}

TEST(ObjectModel, RemovalThroughAnExtensionReachesTheObjectAndEachExtensionOnce) {
    NoxObject pet("Pet");
    EXPECT_EQ(VoiceOf(&pet), "collar");
    Tag& first = pet.GetExtension<Tag>();
    Chip& second = pet.GetExtension<Chip>();
    first.ChangeComponentState(NoxComponentState::Removed);
    EXPECT_TRUE(pet.IsNull());
    EXPECT_TRUE(second.IsNull());
    EXPECT_EQ(first.changesHeard, 1);
    EXPECT_EQ(second.changesHeard, 1);
    EXPECT_EQ(VoiceOf(&pet), "removed");
}

TEST(ObjectModel, ADestructorMayHoldItsOwnObject) {
    struct Vain : NoxObject {
        Vain() : NoxObject("Pet") {}
        ~Vain() override { EXPECT_EQ(VoiceOf(NoxBaseUnknown_var(this).get()), "collar"); }
    };
    NoxNew<Vain>();
}

TEST(Check, ReportsTheExpressionAndItsPlaceAndGoesOn) {
    const int* const path = nullptr;
    EXPECT_FALSE(NOX_CHECK(path));
    const auto failures = NoxTakeCheckFailures();
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].text, "ExpressionCheck:path");
    EXPECT_THAT(failures[0].file, testing::EndsWith("ObjectModelTest.cpp"));
}
