#pragma once

#include "NoxSearchCriteria.h"

/// What tells the criteria on numbered styles apart: where the names of the first styles are, how far the numbers go,
/// and the words of the queries.
struct NoxSearchStyle {
    const char* catalog;
    const char* key; ///< Followed by the style's number minus 1.
    unsigned namedCount;
    unsigned lastIndex;
    const char* keyword;
    const char* localizedKeyword;
    const char* problemKey;
    const char* problemText;
    bool checksIndex; ///< Whether an index out of range given to SetParameters is a failed check.
};

/// Selects objects whose style, a number from 1 on, equals ("=") or differs from ("!=") the one given by its number
/// or by its name. An object whose style cannot be read is never selected.
template <class Interface>
class NOX_API NoxSearchStyleCriteria : public NoxSearchCriteria, public virtual Interface {
public:
    HRESULT SetParameters(unsigned int index, Comparison comparison) override;
    HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) override;

    /// Matches the text as a pattern with the names, then reads it as a number.
    static HRESULT FindStyle(const NoxSearchStyle& style, const NoxUnicodeString& text, NoxUnicodeString& name,
                             unsigned& index);

protected:
    explicit NoxSearchStyleCriteria(const NoxSearchStyle& style) : _style(style) {}
    /// Another comparison than "=" and "!=" is a failed check, and counts as "=".
    NoxSearchStyleCriteria(const NoxSearchStyle& style, const NoxUnicodeString& name, Comparison comparison,
                           unsigned index);

    static HRESULT GetNLSNameAndIndexFromNameString(const NoxSearchStyle& style, const NoxUnicodeString& text,
                                                    NoxUnicodeString& name, unsigned& index);
    /// A number from 1 on. One past the last still sets `index`.
    static HRESULT GetNLSNameAndIndexFromIndexString(const NoxSearchStyle& style, const NoxUnicodeString& text,
                                                     NoxUnicodeString& name, unsigned& index);

    /// For the criterion made from a path: the name of that style, none for 0.
    void TakeStyle(unsigned index);
    bool Decide(unsigned index) const { return (index == _index) != _operatorDifferent; }
    bool IsDifferent() const { return _operatorDifferent; }

    HRESULT WriteQuery(NoxSearchCriteria::Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    const NoxSearchStyle& _style;
    bool _operatorDifferent = false;
    unsigned _index = 0;
    NoxUnicodeString _name;
};

/// Line types, 1 to 63; the first seven have names. A line type of 0 counts as 8.
class NOX_API NoxSearchDashedCriteria : public NoxSearchStyleCriteria<NoxIIniSearchDashedCriterion> {
    NOX_CLASS(NoxSearchDashedCriteria, NoxSearchCriteria, NoxIIniSearchDashedCriterion);

    NoxSearchDashedCriteria();
    NoxSearchDashedCriteria(const NoxUnicodeString& name, Comparison comparison, unsigned index);
    /// "=" on the line type of the object that carries it on the path; 0 when it has none.
    explicit NoxSearchDashedCriteria(NoxPathElement* path);

    /// Refuses another comparison than "=" and "!=" without a message.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

protected:
    bool Selects(NoxBaseUnknown& object) override;

private:
    NoxSearchLifeTrace _trace{this};
};

/// Point symbols, 1 to 9, each with a name.
class NOX_API NoxSearchSymbolCriteria : public NoxSearchStyleCriteria<NoxIIniSearchSymbolCriterion> {
    NOX_CLASS(NoxSearchSymbolCriteria, NoxSearchCriteria, NoxIIniSearchSymbolCriterion);

    NoxSearchSymbolCriteria();
    NoxSearchSymbolCriteria(const NoxUnicodeString& name, Comparison comparison, unsigned index);
    /// "=" on the symbol of the object that carries it on the path; 0 when it has none.
    explicit NoxSearchSymbolCriteria(NoxPathElement* path);

    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

protected:
    bool Selects(NoxBaseUnknown& object) override;

private:
    NoxSearchLifeTrace _trace{this};
};
