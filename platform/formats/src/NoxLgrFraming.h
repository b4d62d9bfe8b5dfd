#pragma once

// The framing of the light-weight files, around their tree: the signature and version, the header and the named
// containers (NoxLgrStorage.h).

#include "NoxLgrStorage.h"
#include "NoxLgrText.h"

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NoxRep;

namespace nox_lgr {

/// The version written. Older ones are read too.
inline constexpr int kVersion = 2;
/// The first version with a header and containers.
inline constexpr int kFramedSince = 2;
inline constexpr std::string_view kContainerKeyword = "container";

/// Reads the signature line and, from version 2, the header line; nothing, with the status, when they are not good.
std::optional<NoxLgrHeader> ReadStart(Source& source, int& status);

/// The signature and the header of a file of the tree below `root`.
void WriteStart(NoxRep& root, std::string& text);

/// The named containers of a file, in its order.
class ContainerTable {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct Container {
        std::string name;
        std::size_t parent = kNone;
        std::map<std::string, std::size_t, std::less<>> children;
        /// Where the data lies in the file, for a table read from one.
        std::size_t offset = 0;
        std::size_t size = 0;
        /// The data itself, once read.
        std::optional<std::string> data;
    };

    /// Reads the rest of a `container` line and what follows it; false when it is damaged. With `keepData` the data
    /// is read, else only its place is noted.
    bool ReadRecord(Words& words, Source& source, bool keepData);

    std::size_t GetCount() const { return _containers.size(); }
    const Container& operator[](std::size_t index) const { return _containers[index]; }
    std::optional<std::size_t> FindChild(std::size_t parent, std::string_view name) const;

    /// The container and all that is inside it, data included, as a table of its own whose first is that container.
    /// `read` gives the data of a container that has none yet; nothing when it fails.
    template <class Read>
    std::optional<ContainerTable> CopyTree(std::size_t index, Read read) const;

    /// Appends the records of every container; each must have its data.
    void Write(std::string& text) const;

private:
    std::size_t Add(Container container);

    std::vector<Container> _containers;
    /// Those at the top, by name.
    std::map<std::string, std::size_t, std::less<>> _top;
};

template <class Read>
std::optional<ContainerTable> ContainerTable::CopyTree(std::size_t index, Read read) const {
    ContainerTable copy;
    // Parents come before their children, so a walk in the order of the table needs no stack, and a copied parent
    // is always found.
    std::vector<std::size_t> copied(_containers.size(), kNone);
    for (std::size_t original = index; original < _containers.size(); ++original) {
        const Container& container = _containers[original];
        const bool inside = original == index || (container.parent != kNone && copied[container.parent] != kNone);
        if (!inside) {
            continue;
        }
        Container duplicate;
        duplicate.name = container.name;
        duplicate.parent = original == index ? kNone : copied[container.parent];
        duplicate.data = container.data;
        if (!duplicate.data && !(duplicate.data = read(container))) {
            return std::nullopt;
        }
        copied[original] = copy.Add(std::move(duplicate));
    }
    return copy;
}

/// Reads the containers of a file, which come before its tree, and stops at the tree. False, with the status, when
/// the file is not good so far. With `keepData` their data is read too.
bool ReadContainers(Source& source, ContainerTable& table, int& status, bool keepData);

/// The containers of a file with their data, for a writer that keeps them; nothing, with the status, when the file
/// cannot be read so far.
std::optional<ContainerTable> ReadWholeContainers(std::string_view path, int& status);

/// Tells the user, through the "LGRErrorReporter" component, why a file could not be opened, where no answer can.
void ReportFailure(int status, std::string_view path);

/// What the host forced the next read or write to give, if it did; taken once.
std::optional<int> TakeForcedReadStatus();
std::optional<int> TakeForcedWriteResult();

} // namespace nox_lgr
