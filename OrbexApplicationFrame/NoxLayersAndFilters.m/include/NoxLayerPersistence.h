#pragma once

#include "NoxLayer.h"

class NoxDocument;

/// The filters of the settings repository "VisuFilters": "NumberOfFilters", then for i from 1 "LgFilterName" i,
/// "FilterName" i (whose lock is the filter's), "LgFilter" i, "Filter" i, and "CurrentFilter". Texts are stored as
/// chars, their byte length beside them. A damaged entry is passed over, and costs nothing to the others.
class NOX_API NoxFilterPersistence {
public:
    /// At most this many filters are written, counting from the list's second position.
    static constexpr int kMaxStored = 200;

    /// Into the list, or into the list in use for null (whose filters are then global). E_FAIL without a repository.
    static HRESULT LoadListFromSettings(NoxListPtrNoxLayersFilter* list);
    /// With `save`, the repository is saved too. An all-visible filter in first position is not written.
    static void WriteListInSettings(const NoxListPtrNoxLayersFilter* list, int save);
    static HRESULT ReadCurrentNameInSettings(NoxUnicodeString& name);
    /// The global filter of the stored current name, else the global all-visible filter.
    static NoxLayersFilter* ReadCurrentInSettings();
    /// Writes and saves; nothing for a null filter.
    static void WriteCurrentInSettings(const NoxLayersFilter* filter);
    static void LoadFromSettings();

    /// These four do nothing while NoxLayer::_ToInitialize is 1.
    static void Load(NoxDocument* document);
    static void Save(NoxDocument* document);
    static void SaveCurrentFilter();
    /// Hands the list in use to a document that keeps its own filters; writes nothing to the settings.
    static void SaveList();
};

/// The layers of "VisuFilters": "NumberOfLayers", then "LgLayerName" i, "LayerName" i, "LgLayerNumber" i,
/// "LayerNumber" i (whose lock is the layer's), and "CurrentLayer", -1 for none. The general layer is never stored.
class NOX_API NoxLayerPersistence {
public:
    static constexpr int kMaxStored = 1000;
    static constexpr int kNoneStored = -1;

    /// Into the list, or into the global list for null. E_FAIL without a repository.
    static HRESULT LoadListFromSettings(NoxListPtrNoxLayer* list);
    static void WriteListInSettings(const NoxListPtrNoxLayer* list, int save);
    /// The none number when nothing, or a negative number, is stored.
    static int ReadCurrentInSettings();
    /// Writes -1 for none and the maximum for a number above it, then saves.
    static void WriteCurrentInSettings(int number);
    static void LoadFromSettings();

    static void Load(NoxDocument* document);
    static void Save(NoxDocument* document);
    static void SaveCurrentLayer();
    static void SaveList();
};
