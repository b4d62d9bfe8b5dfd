#pragma once

#include "NoxFile.h"
#include "NoxHandle.h"
#include "Session.h"
#include "User.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A session, its user, and the file of a model: by default groups of 100 boxes, all laid out side by side on one
/// plane.
///
/// Every benchmark opens its document here, so that each runs with the whole library loaded: the document in a window
/// with its tree, its compass, and the graphic-properties toolbar following the selection.
class Workload : public orbex::User {
public:
    /// Each box line ends with `boxAttributes`, such as " Holes=2".
    explicit Workload(std::int64_t boxCount, std::string_view boxAttributes = {});
    /// The model that the file describes in the `.prt` form.
    struct Model {
        std::string description;
    };
    explicit Workload(const Model& model);

    /// Throws unless the tree, the compass and the toolbar all listen to the document.
    NoxFrmEditor& Open();
    /// Opens a second, small document beside the first; its editor becomes the current one.
    NoxFrmEditor& OpenOther();
    void Close() { _session.Close(GetEditor()); }

    /// Of every box of the open document.
    std::vector<NoxHandle<NoxPathElement>> GetBoxPaths() const;
    /// Replaces the selection with every box, at once.
    void SelectEveryBox() const;
    /// Adds the boxes to the selection one by one, bypassing the Select command and its history.
    void AddEveryBoxToSelection() const;

    /// Runs the work and checks that the viewer redrew exactly once during it (`what` names the work if not);
    /// returns the count of redraws.
    double CountRedraws(const std::function<void()>& work, std::string_view what) const;

    /// Pixels at which a box shows, from all over the viewer.
    std::vector<NoxPixel> FindHits() const;

private:
    NoxTemporaryDirectory _directory;
    std::string _file = _directory.PathOf("boxes.prt");
    orbex::Session _session{{}};
};

/// What is allocated now, with the allocator's own overhead.
double GetBytesInUse();

/// How many times the program has called operator new so far.
std::uint64_t GetAllocationCount();

/// Gives free memory back to the system, so that a small job has to fault its pages in just as a large one does.
void ReleaseFreeMemory();
