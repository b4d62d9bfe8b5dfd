#pragma once

#include "NoxPathElement.h"

#include <utility>

/// The path of something that is only drawn, and may stand for a path of the model.
class NOX_API NoxGraphicPathElement : public NoxPathElement {
    NOX_CLASS(NoxGraphicPathElement, NoxPathElement);

    NoxGraphicPathElement(const NoxPathElement& drawn, NoxHandle<NoxPathElement> modelPath)
        : NoxPathElement(drawn), _modelPath(std::move(modelPath)) {}

    /// May be null.
    NoxPathElement* GetModelPath() const { return _modelPath.get(); }

private:
    NoxHandle<NoxPathElement> _modelPath;
};
