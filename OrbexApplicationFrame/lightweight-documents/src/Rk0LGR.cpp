/*
 * Makes the workshop for light-weight documents; the factory creates an Rk0LGR and returns its
 * adapter for the requested interface.
 */
#include "Rk0LGR.h"

#include "NoxCmdWorkshop.h"

namespace {

constexpr bool kPersistent = true;

} // namespace

NoxHandle<NoxCmdWorkshop> Rk0LGR::MakeWorkshop() {
    return NoxNew<NoxCmdWorkshop>(kName, kPersistent);
}

NoxBaseUnknown_var Rk0LGRFactory::CreateWorkshop(const NoxUnicodeString& interfaceName) {
    return NoxNew<Rk0LGR>()->FindAdapter(interfaceName.Str());
}
