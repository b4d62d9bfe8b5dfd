#pragma once

#include "NoxIGraphicProperties.h"

// Objects of previous-generation models, under their own type names, for the tests of the select-show adapters and
// of the hide/show command. None of them has model events.

class Nox_28_1 : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox_28_1, NoxBaseUnknown);
};

class Nox_1000_1 : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox_1000_1, NoxBaseUnknown);
};

class Nox_1000_4 : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox_1000_4, NoxBaseUnknown);
};

class NoxElement : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxElement, NoxBaseUnknown);
};

/// An element of another kind, whose graphic properties are of the older kind.
class OlderShape final : public NoxElement, public NoxIGraphicProperties {
    NOX_CLASS(OlderShape, NoxElement, NoxIGraphicProperties);

    int GetShow() override { return kShown; }
    void SetShow(int /*show*/) override {}
    void SetPick(int /*pick*/) override {}
};

/// A space object of a type derived from the space type, which is not the space type itself.
class DerivedSpace final : public Nox_28_1 {
    NOX_CLASS(DerivedSpace, Nox_28_1);
};
