#pragma once

#include "NoxIApfFilterSettingAtt.h"
#include "NoxIVisuFilter.h"

class NoxDocument;

/// The visualization manager's layer filter: which representations are drawn and picked, by the current filter and
/// current layer of the document that each belongs to.
///
/// IsVisible runs for every representation of every picture. It allocates nothing: the document comes from a cache
/// that holds while the editors, the current editor and its UI-active path stay the same, and the filter answers
/// from a table made once for each change of its contents.
class NOX_API NoxVisMgrVisuFilter final : public NoxIVisuFilter {
    NOX_CLASS(NoxVisMgrVisuFilter, NoxBaseUnknown, NoxIVisuFilter);

    NoxVisMgrVisuFilter();

    /// S_OK when visible. A negative layer is read from the object.
    HRESULT IsVisible(const NoxBaseUnknown* object, int layer) override;
    /// Makes the layer of that number current in the current document; the none number makes none current, and
    /// another unknown one changes nothing. The answer is that of the look-up by number.
    HRESULT SaveCurrentLayer(unsigned number) override;
    /// Brings the class-wide current layer in line with the current document's, and gives its number.
    HRESULT LoadCurrentLayer(unsigned* number) override;
    void SetModelFilter(std::vector<std::uint8_t> table) override;
    HRESULT GetModelFilter(std::span<const std::uint8_t>& table) override;

    /// The document whose filter and current layer apply to the object; for null, that of the current context. No
    /// reference is added.
    static NoxDocument* GetDocument(const NoxBaseUnknown* object);

private:
    static int GetLayerNumber(const NoxBaseUnknown* object);

    NoxHandle<NoxIApfFilterSettingAtt> _settings;
    std::vector<std::uint8_t> _modelFilter;
};

/// The visible layers, for the documents that filter their own representations.
class NOX_API NoxVisMgrVisuFilterOnLGR final : public NoxIVisuFilterOnLGR {
    NOX_CLASS(NoxVisMgrVisuFilterOnLGR, NoxBaseUnknown, NoxIVisuFilterOnLGR);

    /// Under a filter the list is emptied first. The none layer's number alone means every layer.
    HRESULT GetVisibleLayerList(NoxRawCollint* list) override;
};
