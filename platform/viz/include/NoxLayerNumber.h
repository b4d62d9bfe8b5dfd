#pragma once

#include "NoxBaseUnknown.h"

class NoxLayerNumber {
public:
    /// Layers are numbered from 0 to this.
    static constexpr unsigned GetMaxLayerNumber() { return 1000; }

    /// The number of what lies on no layer.
    static constexpr unsigned GetNoneLayerNumber() { return 1023; }
};

/// The current layer. With `save` it also becomes that of the current document, through the manager's NoxIVisuFilter.
NOX_API void NoxSetLayer(unsigned layer, bool save);

/// The current document's when the manager's NoxIVisuFilter knows it, else the one last set. None at first.
NOX_API unsigned NoxGetLayer();

NOX_DECLARE_INTERFACE(NoxILayer);

/// For an object that keeps its layer itself. It wins over the layer of the graphic properties.
class NOX_API NoxILayer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILayer, NoxBaseUnknown);

    virtual unsigned GetLayer() = 0;
    virtual void SetLayer(unsigned layer) = 0;
};
