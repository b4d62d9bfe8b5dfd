#include "Workshop.h"

#include "NoxCmdWorkshop.h"
#include "NoxCommandHeader.h"

namespace orbex {
namespace {

/// Also the catalog of the headers' texts.
constexpr const char* kHeaderType = "ShapesHeader";

struct Header {
    const char* id;
    const char* commandClass;
    const char* argument = "";
};

constexpr Header kHeaders[] = {
    {"ConicView", "ProjectionCommand", "Perspective"},
    {"CylindricView", "ProjectionCommand", "Parallel"},
    {"ReverseView", "ReverseViewCommand"},
};

/// The tools of sample documents: one workshop with one workbench.
class ModelWorkshop final : public NoxIWorkshop {
    NOX_CLASS(ModelWorkshop, NoxBaseUnknown, NoxIWorkshop);

    void MakeCommands() override {
        for (const Header& header : kHeaders) {
            new NoxCommandHeader(header.id, header.commandClass, header.argument, kHeaderType);
        }
    }

    NoxHandle<NoxCmdWorkshop> MakeWorkshop() override {
        auto workshop = NoxNew<NoxCmdWorkshop>(kWorkshopName);
        workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>(kWorkbenchName));
        workshop->SetCurrentWorkbench(kWorkbenchName);
        return workshop;
    }

    NoxString GetConfigurationInterfaceName() override { return {}; }
    NoxString GetAddinInterfaceName() override { return {}; }
};

} // namespace

NoxBaseUnknown_var ModelWorkshopFactory::CreateWorkshop(const NoxUnicodeString& interfaceName) {
    return NoxNew<ModelWorkshop>()->FindAdapter(interfaceName);
}

} // namespace orbex
