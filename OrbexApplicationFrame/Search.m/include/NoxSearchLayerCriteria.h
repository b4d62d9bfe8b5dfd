#pragma once

#include "NoxSearchCriteria.h"

/// Selects objects by the number of their layer, with any of the six comparisons; the none layer by its title, and
/// "*" for every layer. The layer filters also ask it about bare layer numbers.
class NOX_API NoxSearchLayerCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchLayerCriterion {
    NOX_CLASS(NoxSearchLayerCriteria, NoxSearchCriteria, NoxIIniSearchLayerCriterion);

    /// Selects nothing until it is set.
    NoxSearchLayerCriteria() = default;
    /// A text that is no layer is a failed check, and leaves a criterion that takes every object.
    NoxSearchLayerCriteria(const NoxUnicodeString& text, Comparison comparison);
    /// "=" on the layer of the object that carries it on the path.
    explicit NoxSearchLayerCriteria(NoxPathElement* path);

    /// `criterion` must be null. The text is a number from 0 to the last layer, the none layer's number or title, or
    /// "*"; the last two with "=" only.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

    HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) override {
        return Init(text, comparison);
    }

    /// The comparisons other than "=" and "!=" take no object on the none layer.
    HRESULT IsLayerNumberMatching(int layer) override;
    /// Every object on the none layer is accepted.
    HRESULT IsLayerNumberMatching(const NoxBaseUnknown_var& object) override;

    /// The number of the layer that the object keeps itself, else of its graphic properties, else the none layer's.
    static int GetLayerNumber(NoxBaseUnknown& object);

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    HRESULT Init(const NoxUnicodeString& text, Comparison comparison);
    bool TakesEveryLayer() const { return _WildSearch && _Operator == Comparison::Equal; }

    Comparison _Operator{};
    int _LayerNumber = 0;
    NoxUnicodeString _LayerString;
    bool _WildSearch = false;
    NoxSearchLifeTrace _trace{this};
};
