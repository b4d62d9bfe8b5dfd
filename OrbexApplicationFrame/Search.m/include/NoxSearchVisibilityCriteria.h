#pragma once

#include "NoxSearchCriteria.h"

/// The number of living four-state visibility criteria that follow hidden fathers. While it is not 0, the walk
/// records the hidden object below which it goes.
extern NOX_API int __ApfSearchInheritedVisibilityCriteria;
/// The object through which the walk in progress inherits a hidden state, or null. No reference is held.
extern NOX_API NoxBaseUnknown* __ApfInheritedVisibilityHidden;

/// The show state of an object in four states: Visible and Hidden go by its own show attribute, Shown and Invisible
/// also by a hidden father that the walk met. An object without any show information is never selected.
class NOX_API NoxSearchSVisibilityCriteria : public NoxSearchCriteria,
                                             public virtual NoxIIniSearchSVisibilityCriterion {
    NOX_CLASS(NoxSearchSVisibilityCriteria, NoxSearchCriteria, NoxIIniSearchSVisibilityCriterion);

    using State = NoxApfSearchSVisibilityAttribut;

    /// Tests Hidden, though it writes itself as Invisible. It follows fathers only once set to Shown or Invisible.
    NoxSearchSVisibilityCriteria();
    /// Follows fathers for as long as it lives. Another comparison than "=" and "!=" is a failed check, and counts
    /// as "=".
    NoxSearchSVisibilityCriteria(const NoxUnicodeString& name, State state, Comparison comparison);
    ~NoxSearchSVisibilityCriteria() override;

    /// `criterion` must be null.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);
    /// The first state whose word the text, as a pattern, fits: Visible, Hidden, Shown, Invisible.
    static HRESULT GetShowAttributeFromString(const NoxUnicodeString& text, State& state, NoxUnicodeString& name);

    /// A word that names no state leaves Visible.
    HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) override;
    HRESULT SetParameters(State state, Comparison comparison) override;

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    bool FollowsFathers() const { return _Visibility == Shown || _Visibility == Invisible; }
    /// A criterion made by the class factory follows fathers while it is set to do so.
    void Count(bool counted);

    NoxUnicodeString _VisibilityName;
    State _Visibility = Hidden;
    bool _operatorDifferent = false;
    bool _uncounted = false;
    bool _counted = false;
    NoxSearchLifeTrace _trace{this};
};

/// The show state of an object in two states, by its own show attribute alone: Visible is 0 or 2, Hidden 1.
class NOX_API NoxSearchVisibilityCriteria : public NoxSearchCriteria, public virtual NoxIIniSearchVisibilityCriterion {
    NOX_CLASS(NoxSearchVisibilityCriteria, NoxSearchCriteria, NoxIIniSearchVisibilityCriterion);

    using State = ShowAttribut;

    NoxSearchVisibilityCriteria() = default;
    NoxSearchVisibilityCriteria(const NoxUnicodeString& name, State state, Comparison comparison);

    static HRESULT CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                  NoxHandle<NoxSearchCriteria>& criterion);

    HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) override;
    HRESULT SetParameters(State state, Comparison comparison) override;

protected:
    /// The first state whose word the text, as a pattern, fits: Hidden, Visible.
    static HRESULT GetShowAttributeFromString(const NoxUnicodeString& text, State& state, NoxUnicodeString& name);

    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

private:
    NoxUnicodeString _VisibilityName;
    State _Visibility = Visible;
    bool _operatorDifferent = false;
    NoxSearchLifeTrace _trace{this};
};

/// How a walk follows hidden fathers for the four-state criteria, while any exists: it records a hidden object before
/// it goes below it, and forgets it once it has come back up.
class NOX_API NoxSearchHiddenFathers {
public:
    /// Does nothing while no four-state criterion follows fathers.
    NoxSearchHiddenFathers();

    void Enter(NoxBaseUnknown& object);
    void Leave(const NoxBaseUnknown& object);
    /// Forgets what was recorded, and records the last hidden element of `fathers` from `first` on.
    void EnterFathers(const NoxPathElement& fathers, int first = 0);

private:
    NoxHandle<NoxSearchSVisibilityCriteria> _hidden;
};
