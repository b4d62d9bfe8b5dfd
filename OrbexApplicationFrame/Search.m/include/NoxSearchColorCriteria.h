#pragma once

#include "NoxList.h"
#include "NoxSearchCriteria.h"

#include <array>
#include <optional>

/// Selects objects by their own colour: a name of the colour list, a number of that list, or R, G and B. An object
/// without a colour of its own (one that search may not read, or an assembly that leaves it to its children) is
/// selected by nothing but the wildcard. It also serves the colour list to the rest of the system.
class NOX_API NoxSearchColorCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchColorCriterion {
    NOX_CLASS(NoxSearchColorCriteria, NoxSearchCriteria, NoxIIniSearchColorCriterion);

    using Rgb = std::array<unsigned, 3>;

    /// A component of this value stands for any colour.
    static constexpr unsigned kAnyColor = 256;
    static constexpr int kColorCount = 64;
    static constexpr int kBasicColorCount = 48;

    NoxSearchColorCriteria() = default;
    /// Another comparison than "=" and "!=" is a failed check, and counts as "=".
    NoxSearchColorCriteria(unsigned red, unsigned green, unsigned blue, Comparison comparison, NoxUnicodeString name);
    /// "=" on the colour of the object that carries it on the path; black when it has none.
    explicit NoxSearchColorCriteria(NoxPathElement* path);

    HRESULT SetParameters(unsigned red, unsigned green, unsigned blue, Comparison comparison,
                          NoxUnicodeString name) override;
    HRESULT FindRGBColorCodeFromObject(const NoxBaseUnknown_var& object, unsigned int*& rgb) override {
        return FindRGBColorCode(object, rgb);
    }
    HRESULT FindColorNameFromRGBColorCode(const unsigned int* rgb, NoxUnicodeString& name) override {
        return FindColorName(rgb, name);
    }

    /// A pattern that several colours fit gives their union, or with "!=" their intersection. `criterion` must be null.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

    /// Appends the colours that a name or a pattern names, and answers their number. "basic N" and "custom N" name
    /// the entries of the platform's two tables.
    static int FindColor(const NoxUnicodeString& text, NoxRawCollint& reds, NoxRawCollint& greens, NoxRawCollint& blues,
                         NoxListValNoxUnicodeString& names);
    /// The name of the first entry of the list with exactly these components.
    static HRESULT FindColorName(const unsigned int* rgb, NoxUnicodeString& name);
    /// A new array that the caller frees with free().
    static HRESULT FindRGBColorCode(const NoxBaseUnknown_var& object, unsigned int*& rgb);
    /// The colour of an object that has one of its own.
    static std::optional<Rgb> ReadColor(NoxBaseUnknown& object);

    /// The 64 names, read once from the catalog "NoxComboColor".
    static void InitColorList();
    static const NoxListValNoxUnicodeString& GetColorList();

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    bool IsAnyColor() const { return _Red >= kAnyColor || _Green >= kAnyColor || _Blue >= kAnyColor; }
    NoxUnicodeString ComponentsText() const;

    bool _operatorDifferent = false;
    unsigned _Red = 0;
    unsigned _Green = 0;
    unsigned _Blue = 0;
    NoxUnicodeString _ColorName;
    NoxSearchLifeTrace _trace{this};
};
