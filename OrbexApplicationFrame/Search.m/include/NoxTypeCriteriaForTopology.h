#pragma once

#include "NoxSearchTypeCriteria.h"

#include <optional>

/// Selects the topological cells of one kind, or with "!=" those of the other kinds, by the classes of their
/// implementations. The engine asks it which kind it wants and gathers those cells from the topology service; the
/// parser builds it only through a search editor "Topology", and other libraries through the class factory.
class NOX_API NoxTypeCriteriaForTopology : public NoxSearchTypeCriteria, public virtual NoxIIniSearchTopologyCriterion {
    NOX_CLASS(NoxTypeCriteriaForTopology, NoxSearchTypeCriteria, NoxIIniSearchTopologyCriterion);

    static constexpr const char* kFace = "VmxFace";
    static constexpr const char* kEdge = "VmxEdge";
    static constexpr const char* kPoint = "VmxPoint";

    /// Without a kind, and without a localized text.
    NoxTypeCriteriaForTopology() = default;
    /// Another comparison than "=" and "!=" is a failed check, and counts as "=".
    NoxTypeCriteriaForTopology(const NoxString& alias, const NoxUnicodeString& nlsName, Comparison comparison);

    using NoxSearchTypeCriteria::SetParameters;
    /// Refuses an empty alias. A refused comparison keeps the new alias and the former localized name.
    HRESULT SetParameters(const NoxString& alias, Comparison comparison, NoxUnicodeString nlsName) override;

    HRESULT IsTopologyCriterion() override { return S_OK; }
    /// With "!=", every kind: the cells to ask about.
    HRESULT GetTopologyType(NoxString& type) override;
    HRESULT NoType() override;
    HRESULT MoreThanOneType() override { return S_OK; }
    /// Every kind of cell.
    HRESULT SetWildCard() override;

    NoxString GetTypeAlias() const { return TopologyAlias; }
    /// Whether it selects the cells of the other kinds.
    bool IsDifferent() const { return Different; }

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    NoxString TopologyAlias;
    NoxUnicodeString TopologyNLSName;
    bool Different = false;
    NoxSearchLifeTrace _trace{this};
};

/// Selects the objects of previous-generation models by the classes of their implementations: by name, or, once a name
/// holds "Nox_UGE", by derivation. The parser builds it only through a search editor "Q7Model".
class NOX_API NoxTypeCriteriaForQ7Model : public NoxSearchTypeCriteria, public virtual NoxIIniSearchQ7ModelCriterion {
    NOX_CLASS(NoxTypeCriteriaForQ7Model, NoxSearchTypeCriteria, NoxIIniSearchQ7ModelCriterion);

    /// Without names it selects nothing, and reports it.
    NoxTypeCriteriaForQ7Model() = default;
    /// Null stands for no names. Another comparison than "=" and "!=" is a failed check, and counts as "=".
    NoxTypeCriteriaForQ7Model(const NoxListValNoxString* names, const NoxString& nlsName, Comparison comparison);

    using NoxSearchTypeCriteria::SetParameters;
    /// Refuses an empty list. A refused comparison keeps the new names and the former name.
    HRESULT SetParameters(const NoxListValNoxUnicodeString& names, Comparison comparison,
                          NoxUnicodeString nlsName) override;

    HRESULT NoType() override;
    HRESULT MoreThanOneType() override;
    /// Changes nothing: S_FALSE.
    HRESULT SetWildCard() override { return S_FALSE; }

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    void SetNames(NoxListValNoxString names);
    bool IsListed(NoxBaseUnknown& implementation) const;

    std::optional<NoxListValNoxString> _Q7Types;
    NoxString Q7NLSName;
    bool KindOfMode = false;
    bool Different = false;
    NoxSearchLifeTrace _trace{this};
};
