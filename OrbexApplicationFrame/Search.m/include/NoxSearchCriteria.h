#pragma once

#include "NoxApfSearchTrace.h"
#include "NoxIIniSearchCriterion.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <optional>

class NoxPathElement;
class NoxSO;

/// A node of a query: it decides whether one object is selected, and writes itself back as query text.
///
/// Questions are answered S_OK for yes and E_FAIL for no. A leaf criterion overrides Selects and WriteQuery; the rest
/// is shared. Questions and texts recurse on the tree, so whoever builds one from outside input bounds its depth.
class NOX_API NoxSearchCriteria : public virtual NoxIIniSearchCriterion {
    NOX_CLASS(NoxSearchCriteria, NoxBaseUnknown, NoxIIniSearchCriterion);

    /// The two forms of a query text.
    enum class Reading { Localized, TransFormat };

    /// The topology type that stands for every kind of cell.
    static constexpr const char* kAnyTopologyType = "VmxTopology";

    /// No criterion exists before the type catalogue: the first one builds it.
    NoxSearchCriteria();

    /// Creates nothing and fails. Each kind of criterion has its own, with its own arguments.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, NoxHandle<NoxSearchCriteria>& criterion);

    virtual HRESULT GetQuery(NoxUnicodeString& query) { return GetNLSQuery(query); }
    HRESULT GetNLSQuery(NoxUnicodeString& query) override { return WriteQuery(Reading::Localized, query); }
    HRESULT GetTransFormatQuery(NoxUnicodeString& query) override { return WriteQuery(Reading::TransFormat, query); }

    HRESULT IsObjectMatching(const NoxBaseUnknown_var& object) override;
    virtual HRESULT IsSelected(const NoxBaseUnknown_var& object);

    /// The questions of the layer filters, which only layer criteria and their combinations can say yes to.
    virtual HRESULT IsLayerNumberMatching(int layer);
    virtual HRESULT IsLayerNumberMatching(const NoxBaseUnknown_var& object);

    /// A new set of the paths whose leaf is selected. E_FAIL when there is none, or when `output` is not null.
    virtual HRESULT GetSelectedList(NoxSO* input, NoxHandle<NoxSO>& output);

    /// S_OK when only topological cells can match, S_FALSE when other objects can too, E_FAIL when no cell can.
    virtual HRESULT IsTopologyCriterion();
    /// The kind of cell that can match; empty for none.
    virtual HRESULT GetTopologyType(NoxString& type);

    /// The texts of a criterion that writes none itself. The others never read them.
    HRESULT SetQuery(const NoxUnicodeString& query);
    HRESULT SetTransFormatQuery(const NoxUnicodeString& query);

protected:
    static constexpr HRESULT Answer(bool yes) { return yes ? S_OK : E_FAIL; }

    /// For criteria that take "=" and "!=" only. Any other comparison is a failed check, and counts as "=".
    static HRESULT ReadEquality(Comparison comparison, bool& different);

    /// A keyword of the query language: its key, or the text that the key has in the user's language.
    static NoxUnicodeString Keyword(Reading reading, const char* key, const char* localizedDefault);
    /// The form of a keyword that asks for a match with case.
    static NoxUnicodeString CaseSensitive(Reading reading, const NoxUnicodeString& keyword);
    static NoxUnicodeString Sign(Comparison comparison);
    static NoxUnicodeString Sign(bool different) { return Sign(different ? Comparison::Different : Comparison::Equal); }

    /// The decision behind IsSelected, which has dealt with a null object. By default nothing is selected.
    virtual bool Selects(NoxBaseUnknown& object);
    /// By default the stored texts.
    virtual HRESULT WriteQuery(Reading reading, NoxUnicodeString& query);
    /// Writes the criterion's fields before each decision, while traces are on.
    virtual void TraceFields() const {}
    /// The path under which GetSelectedList reports one that it keeps; null leaves it out.
    virtual NoxHandle<NoxPathElement> GetReportedPath(NoxPathElement& path);

private:
    std::optional<NoxUnicodeString> _query;
    std::optional<NoxUnicodeString> _transFormatQuery;
    NoxSearchLifeTrace _trace{this};
};
