#pragma once

#include "NoxSearchCriteria.h"

#include <utility>

/// Selects what its operand does not, and nothing without an operand. The query language has no text for it.
class NOX_API NoxSearchNOTCriteria : public NoxSearchCriteria {
    NOX_CLASS(NoxSearchNOTCriteria, NoxSearchCriteria);

    explicit NoxSearchNOTCriteria(NoxHandle<NoxSearchCriteria> operand) : _operand(std::move(operand)) {}

    HRESULT IsSelected(const NoxBaseUnknown_var& object) override {
        return Answer(_operand && Failed(_operand->IsSelected(object)));
    }

private:
    NoxHandle<NoxSearchCriteria> _operand;
    NoxSearchLifeTrace _trace{this};
};
