#pragma once

#include "NoxExtISelectShow.h"

/// The select-show adapters of the objects of previous-generation models. An object of the space type
/// (kSpaceTypeName) stands for all that lies below it: where a path holds one, that object is hidden or shown.
namespace nox::show {
inline constexpr const char* kSpaceTypeName = "Nox_28_1";
inline constexpr const char* kMasterTypeName = "Nox_1000_1";
inline constexpr const char* kWorkspaceTypeName = "Nox_1000_4";
} // namespace nox::show

/// On an object of the space type: that object, whatever the path.
class NoxDittoSpaceSelectShow final : public NoxExtISelectShow {
    NOX_CLASS(NoxDittoSpaceSelectShow, NoxExtISelectShow);

    NoxBaseUnknown* GetElement(NoxPathElement* path) override;
};

/// On a master object: the space object nearest the leaf; else the leaf when it has graphic properties of the older
/// kind, or else its father.
class NoxQ7MasterSelectShow final : public NoxExtISelectShow {
    NOX_CLASS(NoxQ7MasterSelectShow, NoxExtISelectShow);

    NoxBaseUnknown* GetElement(NoxPathElement* path) override;
};

/// On a workspace: the space object nearest the leaf; else the leaf when it is an element, or else its father.
class NoxWspSelectShow final : public NoxExtISelectShow {
    NOX_CLASS(NoxWspSelectShow, NoxExtISelectShow);

    NoxBaseUnknown* GetElement(NoxPathElement* path) override;
};
