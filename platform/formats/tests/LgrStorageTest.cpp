/*
 * Checks the named containers that a version 2 file keeps between its header and its tree, and
 * what reading, writing and opening a storage make of them. Each test writes a text into a
 * temporary directory, then goes through NoxReadLgr and NoxWriteLgr for the tree, or through
 * NoxStorage and NoxLGRContainer for the containers. The storage is a raw pointer released by
 * hand, and the first two tests turn on the order of that release and the calls on containers. The
 * last test sets statuses and results ahead of the calls that use them up, so there the order of
 * calls matters as well.
 */
#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxLgrStorage.h"
#include "NoxRep.h"
#include "NoxWeak.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// One surface with one face: a normal, then three corners. It is spelled as the writer spells it,
// so that a file written back can be compared as text.
constexpr std::string_view kTree = "surface\nface 0 0 1 0 0 0 1 0 0 0 1 0\n";

/// The record of a container: its parent's number or "-", then its name and data.
std::string Container(std::string_view parent, std::string_view name, std::string_view data) {
    // Sizes in bytes let the data hold line breaks and zeros: "Notes" under 1 is "container 1 5
    // 9", a line break, then the name and the nine bytes of data run together. Records are
    // numbered from 0 in file order, so the parent 3 of "Bolt" is "Parts".
    return "container " + std::string(parent) + " " + std::to_string(name.size()) + " " + std::to_string(data.size()) +
           "\n" + std::string(name) + std::string(data) + "\n";
}

/// The containers of an application: "MAIN", then "Applicative Containers", then two of its own, one nested.
const std::string kContainers = Container("-", "MAIN", "") + Container("0", "Applicative Containers", "") +
                                Container("1", "Notes", "two\nlines") + Container("1", "Parts", "") +
                                Container("3", "Bolt", std::string("\0\xFF", 2));

struct LgrStorageTest : testing::Test {
    std::string Write(std::string_view text) {
        // The result of NoxReplaceFile is true on failure.
        EXPECT_FALSE(NoxReplaceFile(path, text));
        return path;
    }

    /// The container at the end of the names, from "MAIN" down; null when one is missing.
    static NoxHandle<NoxLGRContainer> Find(NoxLGRContainer& main, const std::vector<std::string>& names) {
        NoxHandle<NoxLGRContainer> container(&main);
        for (const std::string& name : names) {
            NoxLGRContainer* child = nullptr;
            if (container->GetChildContainer(name, child) != S_OK) {
                return {};
            }
            // The child arrives with a reference for the caller, which the handle takes over.
            // Assigning it lets go of the container above.
            container = NoxAdopt(child);
        }
        return container;
    }

    // Declared before the path, which is built from it.
    NoxTemporaryDirectory directory;
    std::string path = directory.PathOf("model.lgr");
};

TEST_F(LgrStorageTest, NamedContainersComeBeforeTheTreeAndOutliveTheirStorageOnceStandaloneAndDetached) {
    Write("NOXLGR 2\nheader\n" + kContainers + std::string(kTree));
    // The plain reader gets past the containers to the tree; the owner frees what it gives.
    EXPECT_TRUE(NoxOwnedRep<Nox3DRep>(NoxReadLgr(path, 7, 0x20)));

    NoxStorage* storage = nullptr;
    ASSERT_EQ(NoxStorage::OpenRootStg(path, 0, storage, 3), S_OK);
    // Watches the storage without keeping it alive, to see later whether anything else does.
    const NoxWeak<NoxStorage> watched = storage;
    NoxHandle<NoxLGRContainer> notes;
    NoxHandle<NoxLGRContainer> parts;
    {
        // The inner scope ends `main` and `applicative` before the storage is released, leaving
        // `notes` and `parts` as the containers still held.
        NoxLGRContainer main("MAIN", storage, 33);
        ASSERT_TRUE(main.IsUsable());
        const NoxHandle<NoxLGRContainer> applicative = Find(main, {"Applicative Containers"});
        ASSERT_TRUE(applicative);
        // Direct children in the order of the file; "Bolt", one level further down, is not among
        // them.
        EXPECT_THAT(applicative->GetChildNames(), ElementsAre("Notes", "Parts"));
        EXPECT_FALSE(Find(main, {"Applicative Containers", "Missing"}));

        notes = Find(main, {"Applicative Containers", "Notes"});
        parts = Find(main, {"Applicative Containers", "Parts"});
        ASSERT_TRUE(notes && parts);
        std::string data;
        ASSERT_EQ(notes->GetData(data), S_OK);
        EXPECT_EQ(data, "two\nlines");
        // Detaching a container at the top means nothing.
        EXPECT_NE(main.Detach(), S_OK);

        // "Parts" is only standalone: it needs "MAIN" still.
        ASSERT_EQ(notes->MakeStandalone(1), S_OK);
        // Both steps are needed to outlive the storage: this container is made standalone and then
        // detached, and still gives its data below.
        ASSERT_EQ(notes->Detach(), S_OK);
        ASSERT_EQ(parts->MakeStandalone(1), S_OK);
    }
    storage->Release();
    // Gone although `notes` and `parts` are still held: neither keeps the storage alive.
    EXPECT_FALSE(watched);

    std::string data;
    ASSERT_EQ(notes->GetData(data), S_OK);
    EXPECT_EQ(data, "two\nlines");
    // The handle still holds an object, but one that can no longer be used, so its calls fail with
    // a status.
    EXPECT_FALSE(parts->IsUsable());
    EXPECT_NE(parts->GetData(data), S_OK);
}

TEST_F(LgrStorageTest, AContainerReadsFromItsStorageUntilItIsStandalone) {
    Write("NOXLGR 2\nheader\n" + kContainers + std::string(kTree));
    NoxStorage* storage = nullptr;
    ASSERT_EQ(NoxStorage::OpenRootStg(path, 0, storage, 3), S_OK);
    const NoxHandle<NoxLGRContainer> main = NoxNew<NoxLGRContainer>("MAIN", storage, 33);
    const NoxHandle<NoxLGRContainer> bolt = Find(*main, {"Applicative Containers", "Parts", "Bolt"});
    ASSERT_TRUE(bolt);
    // Released while `main` and `bolt` are held, with nothing copied out of it yet.
    storage->Release();
    std::string data;
    EXPECT_NE(bolt->GetData(data), S_OK);
    // Too late: becoming standalone needs the storage as well.
    EXPECT_NE(bolt->MakeStandalone(1), S_OK);
    EXPECT_FALSE(NoxLGRContainer("MAIN", nullptr, 33).IsUsable());
}

TEST_F(LgrStorageTest, WritingOverAFileKeepsItsContainersAndWritesTheHeader) {
    Write("NOXLGR 2\nheader\n" + kContainers + std::string(kTree));
    const NoxOwnedRep<Nox3DRep> rep(NoxReadLgr(path, 7, 0x20));
    ASSERT_TRUE(rep);
    // Written over the file it was read from. The containers come from the file being replaced, as
    // the write to a fresh path below shows by having none.
    ASSERT_EQ(NoxWriteLgr(*rep, path, 7, nullptr, 0, 0x20), kLgrWritten);
    std::string written;
    ASSERT_FALSE(NoxReadFile(path, written));
    // The bare header has gained the box of the triangle, from 0 0 0 to 1 1 0, and the containers
    // are byte for byte as before.
    EXPECT_EQ(written, "NOXLGR 2\nheader box 0 0 0 1 1 0\n" + kContainers + std::string(kTree));

    const std::unique_ptr<NoxLgrHeader> header = NoxReadLgrHeader(path, 7, 32);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->version, 2);
    EXPECT_EQ(header->box, NoxMathBoxf({0, 0, 0}, {1, 1, 0}));

    // A file of the first version has neither header nor containers, and a new file no containers.
    Write("NOXLGR 1\n" + std::string(kTree));
    const std::unique_ptr<NoxLgrHeader> old = NoxReadLgrHeader(path, 7, 32);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->version, 1);
    EXPECT_TRUE(old->box.IsEmpty());
    NoxStorage* storage = nullptr;
    // The storage of a first-version file opens, but holds no "MAIN", so the container made on it
    // is not usable.
    ASSERT_EQ(NoxStorage::OpenRootStg(path, 0, storage, 3), S_OK);
    EXPECT_FALSE(NoxLGRContainer("MAIN", storage, 33).IsUsable());
    storage->Release();
    const std::string fresh = directory.PathOf("fresh.lgr");
    ASSERT_EQ(NoxWriteLgr(*rep, fresh, 7, nullptr, 0, 0x20), kLgrWritten);
    ASSERT_FALSE(NoxReadFile(fresh, written));
    EXPECT_EQ(written, "NOXLGR 2\nheader box 0 0 0 1 1 0\n" + std::string(kTree));
}

TEST_F(LgrStorageTest, AFaultInTheHeaderOrTheContainersRefusesTheWholeFile) {
    const std::string tree(kTree);
    const std::string main = Container("-", "MAIN", "");
    // In order: no header; a box whose least x exceeds its greatest; a box of five numbers; an
    // unknown word; a parent that does not come earlier; an empty name; the same name twice; a
    // size past the end of the file; a number too many; and a data size of 1, which takes the line
    // break that should end the record.
    const struct {
        std::string text;
        bool storageOpens;
    } cases[] = {
        {"NOXLGR 2\n" + tree, false},
        {"NOXLGR 2\nheader box 1 0 0 0 1 1\n" + tree, false},
        {"NOXLGR 2\nheader box 0 0 0 1 1\n" + tree, false},
        {"NOXLGR 2\nheader size 3\n" + tree, false},
        {"NOXLGR 2\nheader\n" + Container("0", "MAIN", "") + tree, false},
        {"NOXLGR 2\nheader\n" + Container("-", "", "") + tree, false},
        {"NOXLGR 2\nheader\n" + main + main + tree, false},
        {"NOXLGR 2\nheader\ncontainer - 4 99999999999\nMAIN\n" + tree, false},
        {"NOXLGR 2\nheader\ncontainer - 4 0 0\nMAIN\n" + tree, false},
        {"NOXLGR 2\nheader\ncontainer - 4 1\nMAIN\n" + tree, false},
        // A storage reads only up to the tree.
        {"NOXLGR 1\n" + main + tree, true},
        {"NOXLGR 2\nheader\n" + tree + main, true},
    };
    for (const auto& [text, storageOpens] : cases) {
        Write(text);
        int status = kLgrGood;
        // The owner would free a tree that was given after all.
        EXPECT_FALSE(NoxOwnedRep<Nox3DRep>(NoxReadLgrWithStatus(path, 7, 0x20, status))) << text;
        EXPECT_EQ(status, kLgrDamaged) << text;
        NoxStorage* storage = nullptr;
        // A refused storage must also leave the pointer null, which the next line checks.
        EXPECT_EQ(NoxStorage::OpenRootStg(path, 0, storage, 3) == S_OK, storageOpens) << text;
        EXPECT_EQ(storage != nullptr, storageOpens);
        if (storage) {
            storage->Release();
        }
    }
    NoxStorage* storage = nullptr;
    EXPECT_NE(NoxStorage::OpenRootStg(directory.PathOf("missing.lgr"), 0, storage, 3), S_OK);
    EXPECT_FALSE(NoxReadLgrHeader(directory.PathOf("missing.lgr"), 7, 32));
}

TEST_F(LgrStorageTest, TheHostForcesStatusesAndWriteResultsOneCallEach) {
    Write("NOXLGR 1\n" + std::string(kTree));
    const std::vector<std::string> paths = {path, path};
    const int statuses[] = {15};
    // One status for two paths: the first read uses it up and the second is not affected.
    NoxForceLgrReadStatuses(statuses);
    const std::vector<lgrFileStatus> records = NoxReadLgrWithStatus(paths, 7);
    // The forced status comes with what was read; the next read is as usual.
    EXPECT_EQ(records[0].status, 15);
    EXPECT_TRUE(records[0].rep);
    EXPECT_EQ(records[1].status, kLgrGood);
    // The records hold plain pointers, so the test takes over both trees.
    const NoxOwnedRep<Nox3DRep> first(records[0].rep);
    const NoxOwnedRep<Nox3DRep> second(records[1].rep);
    NoxForceLgrReadStatuses(statuses);
    // This reader has no status to give back, so a forced one shows as no tree at all.
    EXPECT_FALSE(NoxReadLgr(path, 7, 0x20));

    const int results[] = {20, 0};
    // One result for each write to come: 20 is handed back and no file is made, while 0 lets the
    // write go ahead.
    NoxForceLgrWriteResults(results);
    const std::string copy = directory.PathOf("copy.lgr");
    EXPECT_EQ(NoxWriteLgr(*first, copy, 7, nullptr, 0, 0x20), 20);
    // True here means that the file cannot be reached, so the refused write left nothing behind.
    EXPECT_TRUE(NoxFileAccess(copy));
    EXPECT_EQ(NoxWriteLgr(*first, copy, 7, nullptr, 0, 0x10), kLgrWritten);
    EXPECT_FALSE(NoxFileAccess(copy));
}

} // namespace
