#pragma once

#include "NoxIDocumentLayersDefinition.h"
#include "NoxLayer.h"

#include <memory>

class NoxILayersAndFilters;

namespace nox::layers {
struct SharedLayers;
}

/// The layers of a document: its own when it keeps them, else those that every such document shares with the settings
/// "VisuFilters". In deferred mode changes are only marked on the layers, until ApplyPendingChanges.
///
/// Ownership as for the filters definition (docs/layers.md): the lists hold the creation references, the current
/// layers are handles, and the shared block lives while a definition holds it.
class NoxAfrDocumentLayersDefinition final : public NoxIDocumentLayersDefinition,
                                             public NoxIIniDocumentLayersDefinition {
    NOX_CLASS(NoxAfrDocumentLayersDefinition, NoxBaseUnknown, NoxIDocumentLayersDefinition,
              NoxIIniDocumentLayersDefinition);

    NoxAfrDocumentLayersDefinition();
    NoxAfrDocumentLayersDefinition(const NoxAfrDocumentLayersDefinition&) = delete;
    NoxAfrDocumentLayersDefinition& operator=(const NoxAfrDocumentLayersDefinition&) = delete;
    ~NoxAfrDocumentLayersDefinition() override;

    void ChangeComponentState(NoxComponentState state) override;

    HRESULT GetLocation(int& location) override;
    HRESULT GetListOfLayers(NoxListPtrNoxLayer*& list) override;
    HRESULT GetLayerFromNumber(int number, NoxLayer*& layer) override;
    HRESULT GetLayerFromName(const NoxUnicodeString& name, NoxLayer*& layer) override;
    HRESULT GetCurrentLayer(NoxLayer*& layer) override;
    HRESULT SetCurrentLayer(NoxLayer* layer) override;
    HRESULT GetGeneralLayer(NoxLayer*& layer) override;
    HRESULT AddLayer(NoxLayer*& layer, int number, const NoxUnicodeString& name,
                     const NoxUnicodeString& comment) override;
    HRESULT RemoveLayer(NoxLayer* layer) override;
    HRESULT SetImmediateMode(unsigned char immediate) override;
    HRESULT ApplyPendingChanges() override;
    HRESULT ReloadDefinition() override;

    // The same through the read interface of the layers.
    HRESULT GetListOfLayers(Layers*& list) override;
    HRESULT GetLayerFromNumber(int number, NoxHandle<NoxIIniLayer>& layer) override;
    HRESULT GetLayerFromName(const NoxUnicodeString& name, NoxHandle<NoxIIniLayer>& layer) override;
    HRESULT GetCurrentLayer(NoxHandle<NoxIIniLayer>& layer) override;
    HRESULT SetCurrentLayer(NoxIIniLayer* layer) override;
    HRESULT AddLayer(NoxHandle<NoxIIniLayer>& layer, int number, const NoxUnicodeString& name,
                     const NoxUnicodeString& comment) override;
    HRESULT RemoveLayer(NoxIIniLayer* layer) override;

private:
    void Initialize();
    void Clean();
    NoxListPtrNoxLayer* ListInUse();
    NoxHandle<NoxLayer>* CurrentInUse();
    void SaveList(const NoxListPtrNoxLayer& list);
    /// Saves at once, or marks the layer for ApplyPendingChanges.
    void Changed(NoxLayer& layer, NoxLayer::LayerStatus status, const NoxListPtrNoxLayer& list);
    /// Takes the layer out of the list; a current one leaves the none layer current.
    void Discard(NoxLayer& layer);
    NoxHandle<NoxILayersAndFilters> Store() const;

    std::unique_ptr<NoxListPtrNoxLayer> _own;
    NoxHandle<NoxLayer> _ownCurrent;
    int _mask = 0;
    bool _immediate = true;
    std::shared_ptr<nox::layers::SharedLayers> _shared;
};
