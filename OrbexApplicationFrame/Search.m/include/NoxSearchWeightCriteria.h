#pragma once

#include "NoxSearchCriteria.h"

/// Compares the width index of a line, or its thickness in millimetres, with any of the six comparisons. An object
/// that has no width of its own counts as index 0; a criterion on index 0 or on 0mm selects nothing.
class NOX_API NoxSearchWeightCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchWeightCriterion {
    NOX_CLASS(NoxSearchWeightCriteria, NoxSearchCriteria, NoxIIniSearchWeightCriterion);

    /// A width index, else the millimetres.
    static constexpr int kInMillimetres = -1;

    /// Selects nothing until it is set.
    NoxSearchWeightCriteria() = default;
    NoxSearchWeightCriteria(const NoxUnicodeString& text, Comparison comparison, float millimetres, int index);
    /// "=" on the width index of the object that carries it on the path; nothing when it has none.
    explicit NoxSearchWeightCriteria(NoxPathElement* path);

    /// `criterion` must be null. The text is a width index, or a number followed by "mm".
    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

    /// `corrected` is the text without quotes or blanks. `index` is kInMillimetres for millimetres.
    static HRESULT RetrieveMMValueIndexAndCorrectString(NoxUnicodeString text, double& millimetres, int& index,
                                                        NoxUnicodeString& corrected);

    HRESULT SetParameters(int index, Comparison comparison) override;
    HRESULT SetParameters(float millimetres, Comparison comparison) override;
    HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) override;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    Comparison _Operator{};
    int _indexValue = 0;
    NoxUnicodeString _weightName;
    float _mmValue = 0;
    NoxSearchLifeTrace _trace{this};
};
