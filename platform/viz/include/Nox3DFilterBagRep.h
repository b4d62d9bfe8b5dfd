#pragma once

#include "Nox3DBagRep.h"
#include "NoxApi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

/// The filter of bags that hides their children by layer.
class NOX_API NoxVisLayerFilter {
public:
    static constexpr int GetFilterType() { return 1; }
};

/// A bag that filters its own children, not their descendants: walks skip a child that its filter hides, in both
/// spaces, as though it were not there. Its filters are numbered by type; only the layer filter filters here.
class NOX_API Nox3DFilterBagRep : public Nox3DBagRep {
    NOX_CLASS(Nox3DFilterBagRep, Nox3DBagRep);

public:
    /// One byte a layer number, 0 when its children are hidden.
    static constexpr std::size_t kLayerCount = 1024;
    using LayerTable = std::array<std::uint8_t, kLayerCount>;

    /// 0 when it has no filter of the type.
    int GetFilterNumber(int filterType) const;
    /// 0 takes the filter away.
    void SetFilterNumber(int filterType, int number);

    /// Copies the table, or shows every child when it is null. A child on no layer, on a negative one or on one above
    /// NoxLayerNumber::GetMaxLayerNumber is never hidden. It asks for a new picture.
    void UpdateLayerFilter(const std::uint8_t* table);
    /// Null when it shows every child.
    const LayerTable* GetLayerFilter() const { return _layers.get(); }

protected:
    bool LetsThrough(const NoxRep& child) const override;

private:
    std::vector<std::pair<int, int>> _filterNumbers;
    std::unique_ptr<const LayerTable> _layers;
};
