/*
 * Writes box models as text files, opens them in a session, and supplies selections, redraw
 * checks, pick samples and heap figures for measuring them. The constructor only writes the file;
 * Open then loads it, and the selecting, counting and picking methods work on whatever editor and
 * viewer are current. Those that need boxes walk the tree from the active path. The replaced
 * operator new feeds a process-wide counter, so allocation counts cover the whole program and are
 * meaningful as differences between two readings.
 */
#include "Workload.h"

#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxGraphicPropertiesToolbarManager.h"
#include "NoxINavigateObject.h"
#include "NoxInteraction.h"
#include "NoxSO.h"
#include "NoxViewer.h"
#include "NoxVizViewer.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr int kBoxesPerRow = 10;
constexpr int kBoxesPerGroup = kBoxesPerRow * kBoxesPerRow;
constexpr int kBoxPitch = 20;
constexpr int kGroupPitch = kBoxesPerRow * kBoxPitch;

std::string DescribeBoxes(std::int64_t boxCount, std::string_view boxAttributes) {
    // Only whole groups are written: 250 boxes give 2 groups, hence 200 boxes, and fewer than 100
    // give a bare root.
    const std::int64_t groupCount = boxCount / kBoxesPerGroup;
    // Rounding the root up keeps the groups in a near-square grid. 1,000 boxes make 10 groups, 4
    // to a row, so group 9 lies at 200,400. With no groups this is 0, but the loop that divides by
    // it does not run.
    const auto groupsPerRow = static_cast<std::int64_t>(std::ceil(std::sqrt(groupCount)));
    std::ostringstream text;
    text << "Part \"Root\"\n";
    for (std::int64_t group = 0; group < groupCount; ++group) {
        text << "  Group \"Group." << group << "\" at=" << group % groupsPerRow * kGroupPitch << ','
             << group / groupsPerRow * kGroupPitch << ",0\n";
        for (int box = 0; box < kBoxesPerGroup; ++box) {
            // Box 37 lies at 140,60. A size of 10 on a pitch of 20 leaves a gap between
            // neighbours. Names repeat in each group, so a box is identified only together with
            // its group.
            text << "    Box \"Box." << box << "\" at=" << box % kBoxesPerRow * kBoxPitch << ','
                 << box / kBoxesPerRow * kBoxPitch << ",0 size=10,10,10 color=" << box << ",90,160" << boxAttributes
                 << '\n';
        }
    }
    return text.str();
}

std::vector<NoxHandle<NoxPathElement>> GetChildPaths(const NoxPathElement& father) {
    std::vector<NoxHandle<NoxPathElement>> paths;
    for (const NoxBaseUnknown_var& child : NoxQuery<NoxINavigateObject>(father.GetLeaf())->GetChildren()) {
        // Each child extends its own clone, which leaves the father's path as it was.
        paths.emplace_back(father.Clone())->AddChildElement(child.get());
    }
    return paths;
}

} // namespace

Workload::Workload(std::int64_t boxCount, std::string_view boxAttributes)
    : Workload(Model{DescribeBoxes(boxCount, boxAttributes)}) {}

// The file must exist before Open reads it. Its name comes from the temporary directory, so that
// member has to stay declared before the name.
Workload::Workload(const Model& model) {
    if (const std::error_code error = NoxReplaceFile(_file, model.description)) {
        throw std::system_error(error, _file);
    }
}

NoxFrmEditor& Workload::Open() {
    NoxFrmEditor& editor = _session.Open(_file);
    // The cast yields null for another kind of window, so one test covers both a wrong window and
    // a missing tree.
    const auto* const window = NoxCast<NoxFrmNavigGraphicWindow>(&GetWindow());
    if (!window || !window->GetNavigViewer()) {
        throw std::logic_error("the document opened without its tree");
    }
    if (!editor.GetCompass()) {
        throw std::logic_error("the document opened without its compass");
    }
    if (!NoxGraphicPropertiesToolbarManager::GetManager()) {
        throw std::logic_error("the document opened without the graphic-properties toolbar");
    }
    return editor;
}

NoxFrmEditor& Workload::OpenOther() {
    const std::string other = _directory.PathOf("other.prt");
    // The count is exactly one group; a smaller one would round down to an empty model.
    if (const std::error_code error = NoxReplaceFile(other, DescribeBoxes(kBoxesPerGroup, {}))) {
        throw std::system_error(error, other);
    }
    return _session.Open(other);
}

std::vector<NoxHandle<NoxPathElement>> Workload::GetBoxPaths() const {
    std::vector<NoxHandle<NoxPathElement>> paths;
    // Descends exactly two levels, groups and then boxes, so the active path has to end at the
    // object that holds the groups.
    for (const NoxHandle<NoxPathElement>& group : GetChildPaths(GetEditor().GetActivePath())) {
        const std::vector<NoxHandle<NoxPathElement>> boxes = GetChildPaths(*group);
        paths.insert(paths.end(), boxes.begin(), boxes.end());
    }
    return paths;
}

void Workload::SelectEveryBox() const {
    const NoxHandle<NoxSO> set = NoxNew<NoxSO>();
    for (const NoxHandle<NoxPathElement>& path : GetBoxPaths()) {
        set->AddElement(path.get());
    }
    // The set is filled first and handed over in a single call, unlike the one-by-one additions of
    // AddEveryBoxToSelection.
    GetEditor().GetCSO()->AddSO(*set, NoxCSO::AddMode::Replace);
} // NOLINT(clang-analyzer-unix.Malloc): the analyzer sees that operator new below mallocs, but not the handle's release

void Workload::AddEveryBoxToSelection() const {
    // Lives until the method returns, so that all the additions fall within one interaction.
    const NoxInteraction interaction;
    for (const NoxHandle<NoxPathElement>& path : GetBoxPaths()) {
        GetEditor().GetCSO()->AddElement(path.get());
    }
}

double Workload::CountRedraws(const std::function<void()>& work, std::string_view what) const {
    int redraws = 0;
    const auto watcher = NoxNew<NoxCallbackManager>();
    // The callback writes to a local by reference; the counter is declared before the watcher and
    // therefore outlives it.
    AddCallback(watcher.get(), &GetViewer().GetVizViewer(), NoxVizViewer::VIEWER_UPDATE, [&] { ++redraws; });
    work();
    // No redraw is as much an error as two, so a normal return always yields 1.
    if (redraws != 1) {
        throw std::logic_error(std::string(what) + " did not redraw exactly once");
    }
    return redraws;
}

std::vector<NoxPixel> Workload::FindHits() const {
    constexpr int kStep = 17;
    const NoxViewer& viewer = GetViewer();
    std::vector<NoxPixel> hits;
    // Samples a grid rather than each pixel: a width of 100 is tried at x = 0, 17, 34, 51, 68 and
    // 85. The hits come out row by row.
    for (int y = 0; y < viewer.GetGraphicSize().height; y += kStep) {
        for (int x = 0; x < viewer.GetGraphicSize().width; x += kStep) {
            if (viewer.PickModel({x, y})) {
                hits.push_back({x, y});
            }
        }
    }
    return hits;
}

double GetBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so both
    // are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

namespace {
// Initialized at compile time, so allocations made by other static constructors are counted
// correctly. Relaxed order suffices, since the count guards no other data.
std::atomic<std::uint64_t> allocations{0};
}

std::uint64_t GetAllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// The program's own allocation functions, which count. The array and nothrow forms come here too.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for a size of 0, which would be taken for exhausted memory; operator
    // new must return a real pointer.
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

// free finds the size of the block by itself, so the sized form can ignore its argument.
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
