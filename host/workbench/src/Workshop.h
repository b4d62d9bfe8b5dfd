#pragma once

#include "NoxCommand.h"
#include "NoxIWorkshop.h"

namespace orbex {

inline constexpr const char* kWorkshopName = "OrbexModelEditor";
inline constexpr const char* kWorkbenchName = "Shapes";

NOX_DECLARE_INTERFACE(IModelWorkshopFactory);

/// The interface under which the factory extends the frame.
class IModelWorkshopFactory : public virtual NoxBaseUnknown {
    NOX_INTERFACE(IModelWorkshopFactory, NoxBaseUnknown);
};

class ModelWorkshopFactory final : public NoxWorkshopFactory, public IModelWorkshopFactory {
    NOX_CLASS(ModelWorkshopFactory, NoxWorkshopFactory, IModelWorkshopFactory);

    bool IsWorkshopName(const NoxUnicodeString& name) override { return name == kWorkshopName; }
    NoxBaseUnknown_var CreateWorkshop(const NoxUnicodeString& interfaceName) override;
};

/// Switches to a workbench of the current workshop as it is created.
class WorkbenchCommand final : public NoxCommand {
    NOX_CLASS(WorkbenchCommand, NoxCommand);

    explicit WorkbenchCommand(const NoxString* workbench);
};

} // namespace orbex
