#pragma once

#include "NoxApi.h"
#include "NoxList.h"
#include "NoxString.h"

/// Names the NoxIGenericFactory that makes the objects of a class. It is registered for as long as it lives, which for
/// a static one in a module's registration.cpp is while its library is loaded.
class NOX_API NoxFactoryToken {
public:
    NoxFactoryToken(NoxString className, NoxString factoryInterface);
    NoxFactoryToken(const NoxFactoryToken&) = delete;
    NoxFactoryToken& operator=(const NoxFactoryToken&) = delete;
    ~NoxFactoryToken();

    /// The oldest token; null when there is none.
    static const NoxFactoryToken* GetHead();
    /// Oldest first.
    static NoxListPtr<const NoxFactoryToken> GetTokensFromObject(std::string_view className);

    const NoxString& GetFactory() const { return _factoryInterface; }

private:
    NoxString _className;
    NoxString _factoryInterface;
};
