#pragma once

#include "NoxApi.h"
#include "NoxDlgContainers.h"
#include "NoxLayer.h"
#include "NoxList.h"

class NoxDlgLabel;
class NoxDlgMultiList;

/// A frame in which the user defines a filter the simplest way: by switching layers between shown and hidden in a list.
/// The caller gives the layers and the visible numbers, in that order, builds the frame into its own dialog and reads
/// the visible numbers back at any time. The frame works on copies of the layers, so the caller's are never changed.
///
/// Ownership: the frame's own list holds the creation reference of each copy, and the frame gives them all back when
/// it dies. A copy of the frame makes copies of its own, so that neither frame gives back the other's.
class NOX_API NoxFrameBasicFilterDefinition : public NoxDlgFrame {
    NOX_CLASS(NoxFrameBasicFilterDefinition, NoxDlgFrame);

    NoxFrameBasicFilterDefinition(NoxDialog* parent, const NoxString& name, NoxDlgStyle style);
    /// A frame beside the other, under the same parent, name and style, with the same layers and flags. When the other
    /// is built, so is the copy, with widgets of its own.
    NoxFrameBasicFilterDefinition(const NoxFrameBasicFilterDefinition& other);
    /// Takes the other's layers, flags and texts; the widgets stay this frame's own, and are built when the other's
    /// are.
    NoxFrameBasicFilterDefinition& operator=(const NoxFrameBasicFilterDefinition& other);
    ~NoxFrameBasicFilterDefinition() override;

    /// Copies the layers in place of the frame's, and keeps the shown flags as they are. E_FAIL for null.
    HRESULT SetDocumentLayerList(const NoxListPtrNoxLayer* layers);
    /// One flag per own layer; a visible number without a layer gets a placeholder layer, and a number outside 0 to
    /// the maximum is ignored. E_FAIL for null, or when the flags do not match the layers.
    HRESULT SetVisibleLayerList(const NoxRawCollint* visibleNumbers);
    /// Builds the widgets the first time, and refills the list every time.
    void BuildDefinitionFrame();
    /// The numbers of the shown layers, in the order of the layers. A null pointer receives a new list, which the
    /// caller then owns.
    HRESULT GetVisibleLayerList(NoxRawCollint*& visibleNumbers) const;

    /// A click in the status column of one row switches that layer.
    void OnLayerSelection();
    /// Does nothing before the frame is built, or while there are fewer flags than layers.
    void RefreshFrame();

private:
    void ReleaseLayers();
    /// The frame's own layers become copies of these.
    void CopyLayers(const NoxListPtrNoxLayer& layers);
    void TakeDefinition(const NoxFrameBasicFilterDefinition& other);
    void BuildLayerList();
    bool IsShown(int position) const;

    NoxDialog* _parentDialog;
    NoxDlgMultiList* _layerList = nullptr;
    NoxDlgLabel* _visibleCount = nullptr;
    bool _built = false;
    int _statusColumn = 2;
    NoxListPtrNoxLayer _layers;
    NoxRawCollint _shown;
    NoxUnicodeString _shownText;
    NoxUnicodeString _hiddenText;
};
