#pragma once

#include "NoxBaseUnknown.h"
#include "NoxFileReader.h"
#include "NoxMathBox.h"
#include "NoxWeak.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a light-weight file holds besides its tree. From version 2 its second line is its header, and named containers
// of applicative data come before the tree:
//
//     NOXLGR 2
//     header [box LX LY LZ HX HY HZ]
//     container PARENT NAME_SIZE DATA_SIZE
//     NAME DATA
//
// The box bounds what the tree draws. The containers are numbered from 0 in the order of the file; PARENT is the
// number of an earlier one, or `-` for a container at the top, such as "MAIN". The name (not empty, and unique among
// its siblings) and the data are raw bytes of the given sizes, followed by a newline. A file of version 1 has neither.

/// The header of a light-weight file.
struct NoxLgrHeader {
    int version = 0;
    /// Bounds what the tree draws, in millimetres; empty when it draws nothing, or for a file of version 1.
    NoxMathBoxf box;
};

/// The header alone, without reading the tree; null for a file that is missing, damaged or of another format. The
/// setting and the mode are those of the callers. A failure is published through the "LGRErrorReporter" component.
NOX_API std::unique_ptr<NoxLgrHeader> NoxReadLgrHeader(std::string_view path, int setting, int mode);

/// The names from a container at the top down to one inside it.
class NOX_API NoxLGRContainerPath {
public:
    NoxLGRContainerPath() = default;
    NoxLGRContainerPath(std::initializer_list<std::string> names) : _names(names) {}

    const std::vector<std::string>& GetNames() const { return _names; }

private:
    std::vector<std::string> _names;
};

namespace nox_lgr {
class ContainerTable;
} // namespace nox_lgr

/// A light-weight file opened for its containers; the tree is not read. It keeps the file open, and its containers
/// read their data from it until they are made standalone.
class NOX_API NoxStorage final : public NoxBaseUnknown {
    NOX_CLASS(NoxStorage, NoxBaseUnknown);

    /// Gives a new storage, which the caller releases, or a failure and null for a file that is missing, damaged or
    /// of another format; that is published through the "LGRErrorReporter" component. The flags and the mode are
    /// those of the callers: a storage only reads.
    static HRESULT OpenRootStg(std::string_view path, int flags, NoxStorage*& storage, int mode);

    ~NoxStorage() override;

private:
    friend class NoxLGRContainer;

    NoxStorage();

    NoxFileReader _file;
    std::shared_ptr<const nox_lgr::ContainerTable> _table;
};

/// A named container of a light-weight file: applicative data, and the containers inside it.
///
/// One read from a storage is usable while the storage lives and, unless it was detached, while the container at the
/// top from which it was reached does; its data comes from the file. After MakeStandalone and Detach it holds all that
/// it needs, and outlives both.
class NOX_API NoxLGRContainer final : public NoxBaseUnknown {
    NOX_CLASS(NoxLGRContainer, NoxBaseUnknown);

    /// The container of that name at the top of the storage. Without one, or without a storage, it is not usable.
    /// The mode is that of the callers.
    NoxLGRContainer(std::string_view name, NoxStorage* storage, int mode);
    ~NoxLGRContainer() override;

    bool IsUsable() const;
    const std::string& GetName() const { return _name; }

    /// Gives a new reference on the container of that name inside this one, which the caller releases, or a failure
    /// and null.
    HRESULT GetChildContainer(std::string_view name, NoxLGRContainer*& child);

    /// The names of the containers inside, in the order of the file.
    std::vector<std::string> GetChildNames() const;

    /// Its data; a failure when it is not usable, or the file can no longer be read.
    HRESULT GetData(std::string& data) const;

    /// Reads its data and all that is inside it, so that it no longer needs the storage. The mode is that of the
    /// callers: everything inside is read.
    HRESULT MakeStandalone(int mode);

    /// Lets the container at the top go, so that it no longer needs it. A failure for a container at the top.
    HRESULT Detach();

private:
    /// Inside `parent`, and reached from the same container at the top.
    NoxLGRContainer(NoxLGRContainer& parent, std::size_t index);

    std::string _name;
    /// In the table; meaningless when there is none.
    std::size_t _index = 0;
    /// Shared with the storage, or the container's own once it is standalone.
    std::shared_ptr<const nox_lgr::ContainerTable> _table;
    NoxWeak<NoxStorage> _storage;
    /// Unless it is at the top or detached.
    NoxWeak<NoxLGRContainer> _top;
    bool _hasTop = false;
    bool _standalone = false;
};
