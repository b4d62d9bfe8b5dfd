#pragma once

#include "NoxIGenericFactory.h"
#include "NoxIWorkshop.h"

NOX_DECLARE_INTERFACE(NoxIRk0LGRConfiguration, "845175E5-43DE-0000-0280-030AB8000000");

/// Through which other libraries configure the workshop of the light-weight documents.
class NOX_API NoxIRk0LGRConfiguration : public virtual NoxIWorkbench {
    NOX_INTERFACE(NoxIRk0LGRConfiguration, NoxIWorkbench);
};

NOX_DECLARE_INTERFACE(NoxILGRAddin, "877D3024-1690-0000-0280-030B09000000");

/// Through which other libraries add commands to the workshop of the light-weight documents.
class NOX_API NoxILGRAddin : public virtual NoxIWorkbenchAddin {
    NOX_INTERFACE(NoxILGRAddin, NoxIWorkbenchAddin);
};

NOX_DECLARE_INTERFACE(NoxIRk0LGRWorkshopFactory, "845176B4-94F4-0000-0280-030AB8000000");

/// The interface under which the workshop's factory extends the frame.
class NOX_API NoxIRk0LGRWorkshopFactory : public virtual NoxIGenericFactory {
    NOX_INTERFACE(NoxIRk0LGRWorkshopFactory, NoxIGenericFactory);
};

/// The workshop of the light-weight and VRML documents. It has no command of its own.
class NOX_API Rk0LGR final : public NoxIWorkshop {
    NOX_CLASS(Rk0LGR, NoxBaseUnknown, NoxIWorkshop);

    static constexpr const char* kName = "Rk0LGR";

    void MakeCommands() override {}
    NoxHandle<NoxCmdWorkshop> MakeWorkshop() override;
    NoxString GetConfigurationInterfaceName() override { return NoxIRk0LGRConfiguration::ClassName(); }
    NoxString GetAddinInterfaceName() override { return NoxILGRAddin::ClassName(); }
};

/// Finds and makes the workshop "Rk0LGR" for the frame.
class NOX_API Rk0LGRFactory final : public NoxWorkshopFactory, public NoxIRk0LGRWorkshopFactory {
    NOX_CLASS(Rk0LGRFactory, NoxWorkshopFactory, NoxIRk0LGRWorkshopFactory);

    bool IsWorkshopName(const NoxUnicodeString& name) override { return name == Rk0LGR::kName; }
    /// That interface of a new workshop, or null, and then nothing is left behind.
    NoxBaseUnknown_var CreateWorkshop(const NoxUnicodeString& interfaceName) override;

    bool Support(const NoxString& className) override { return IsWorkshopName(className.Str()); }
    NoxBaseUnknown_var Create(const NoxString& interfaceName) override { return CreateWorkshop(interfaceName.Str()); }
};
