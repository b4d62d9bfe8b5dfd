#pragma once

#include "NoxIDocumentFiltersDefinition.h"
#include "NoxLayersFilter.h"

#include <memory>

class NoxILayersAndFilters;

namespace nox::layers {
struct SharedFilters;
}

/// The filters of a document: its own when it keeps them (it answers NoxILayersAndFilters and its kind says so),
/// else those that every such document shares with the settings "VisuFilters". Once NoxApplyFilter or
/// NoxGetCurrentFilter has run, every document works on the shared ones.
///
/// Ownership (docs/layers.md): the own list holds one creation reference of each of its filters, the shared block
/// those of the shared list; each current filter is a handle. A definition holds the shared block while it uses it,
/// from its initialisation to its clean-up, so the shared filters live while any document uses them.
class NoxAfrDocumentFiltersDefinition final : public NoxIDocumentFiltersDefinition,
                                              public NoxIIniDocumentFiltersDefinition {
    NOX_CLASS(NoxAfrDocumentFiltersDefinition, NoxBaseUnknown, NoxIDocumentFiltersDefinition,
              NoxIIniDocumentFiltersDefinition);

    NoxAfrDocumentFiltersDefinition();
    NoxAfrDocumentFiltersDefinition(const NoxAfrDocumentFiltersDefinition&) = delete;
    NoxAfrDocumentFiltersDefinition& operator=(const NoxAfrDocumentFiltersDefinition&) = delete;
    ~NoxAfrDocumentFiltersDefinition() override;

    /// A document that closes gives its filters back.
    void ChangeComponentState(NoxComponentState state) override;

    /// Writes the filters as they stand, lock characters included, where they are kept.
    HRESULT SaveFilters();

    HRESULT GetLocation(int& location) override;
    HRESULT GetListOfFilters(NoxListPtrNoxLayersFilter*& list) override;
    HRESULT GetFilterFromName(const NoxUnicodeString& name, NoxLayersFilter*& filter) override;
    HRESULT GetCurrentFilter(NoxLayersFilter*& filter) override;
    HRESULT SetCurrentFilter(NoxLayersFilter* filter) override;
    HRESULT AddFilter(NoxLayersFilter*& filter, const NoxUnicodeString& name, const NoxUnicodeString& contents,
                      int mode, int flag) override;
    HRESULT RemoveFilter(NoxLayersFilter* filter) override;

    // The same through the read interface of the filters.
    HRESULT GetListOfFilters(Filters*& list) override;
    HRESULT GetFilterFromName(const NoxUnicodeString& name, NoxIIniLayersFilter*& filter) override;
    HRESULT GetCurrentFilter(NoxHandle<NoxIIniLayersFilter>& filter) override;
    HRESULT SetCurrentFilter(NoxIIniLayersFilter* filter) override;
    HRESULT AddFilter(NoxHandle<NoxIIniLayersFilter>& filter, const NoxUnicodeString& name,
                      const NoxUnicodeString& contents, int mode, unsigned char flag) override;
    HRESULT RemoveFilter(NoxIIniLayersFilter* filter) override;

private:
    void Initialize();
    void Clean();
    void LoadOwnFilters(NoxILayersAndFilters& store);

    /// The shared lists are in use: the settings-only switch is on, or the document keeps no filters of its own.
    bool UsesShared() const;
    /// The shared block, taken when this definition did not hold it yet.
    nox::layers::SharedFilters& Shared();
    NoxListPtrNoxLayersFilter* ListInUse();
    NoxHandle<NoxLayersFilter>* CurrentInUse();
    void SaveList(const NoxListPtrNoxLayersFilter& list);
    NoxHandle<NoxILayersAndFilters> Store() const;

    std::unique_ptr<NoxListPtrNoxLayersFilter> _own;
    NoxHandle<NoxLayersFilter> _ownCurrent;
    int _mask = 0;
    std::shared_ptr<nox::layers::SharedFilters> _shared;
    /// The read interfaces of the filters in use, one reference each.
    Filters _interfaces;

    static bool _initialising;
};
