#pragma once

#include "NoxPathElement.h"
#include "NoxSearchCriteria.h"

/// Selects what lies below the leaf of a path, at any depth. It goes by the path on which the search in progress met
/// the object, so outside a search it selects nothing.
class NOX_API NoxSearchInsideCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchInsideCriteria, NoxSearchCriteria);

    /// `text` serves as both query texts.
    NoxSearchInsideCriteria(NoxPathElement* referencePath, NoxUnicodeString text);

protected:
    bool Selects(NoxBaseUnknown& object) override;
    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    NoxHandle<NoxPathElement> GetReportedPath(NoxPathElement& path) override { return &path; }

private:
    NoxHandle<NoxPathElement> _referencePath;
    NoxUnicodeString _text;
    NoxSearchLifeTrace _trace{this};
};
