/*
 * Collects what a workbench class declares for search: its localized name and package list come
 * from the message and resource catalogs, its search information object from a factory.
 * InitFromClass has to run first, because GetSearchInformation finds the factory tokens by
 * ClassName and then loads the packages listed. The information object is kept once made, so the
 * factory and the package loading run again only while it is still null.
 */
#include "catalogue/Workbenches.h"

#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxFactoryToken.h"
#include "NoxIGenericFactory.h"
#include "NoxMsgCatalog.h"
#include "NoxMultiselManager.h"
#include "NoxRscCatalog.h"
#include "NoxScopeGuard.h"
#include "NoxSearchType.h"

#include <string>

namespace nox::search {

NoxListValNoxUnicodeString ReadPackages(std::string_view className, int maxCount) {
    NoxListValNoxUnicodeString packages;
    // Keys count from 1: an empty list asks for Search.Package.1, a list of two for
    // Search.Package.3. A gap in the numbering therefore ends the reading.
    while (packages.Size() < maxCount) {
        const auto package =
            NoxRscCatalog::BuildResource(className, "Search.Package." + std::to_string(packages.Size() + 1));
        if (!package) {
            break;
        }
        packages.Append(*package);
    }
    return packages;
}

NoxBaseUnknown_var CreateThroughFactory(const NoxString& factoryInterface, const NoxString& interfaceName) {
    auto* const manager = new NoxMultiselManager(nullptr);
    // The guard covers each way out, and the manager has to outlive the use of the factory found
    // through it.
    const NoxScopeGuard dismiss([manager] { manager->RequestDelayedDestruction(); });

    auto* const factory = NoxCast<NoxIGenericFactory>(manager->FindAdapter(factoryInterface));
    if (!factory) {
        NoxSearchTraceLine("  ...QI factory failed");
        return nullptr;
    }
    NoxBaseUnknown_var object = factory->Create(interfaceName);
    if (!object) {
        NoxSearchTraceLine("  ...QI " + interfaceName + " failed");
    }
    return object;
}

} // namespace nox::search

void NoxSearchType::Information::InitFromClass(const NoxString& className) {
    ClassName = className;
    NLSName = NoxMsgCatalog::BuildMessage(className, "Search.WorkbenchName");
    if (NLSName.IsEmpty()) {
        NLSName = className;
    }
    Packages = nox::search::ReadPackages(className);
}

NoxISearchInformation_var NoxSearchType::Information::GetSearchInformation() {
    if (!SearchInformation && NOX_CHECK(NoxFactoryToken::GetHead())) {
        if (const auto tokens = NoxFactoryToken::GetTokensFromObject(ClassName); !tokens.IsEmpty()) {
            SearchInformation = NoxQuery<NoxISearchInformation>(
                nox::search::CreateThroughFactory(tokens[1]->GetFactory(), NoxISearchInformation::ClassName()));
        }
        // Runs even when no token or no information object was found, and its result does not
        // change what is returned.
        LoadAddTypeLibrary();
    }
    return SearchInformation;
}

bool NoxSearchType::Information::LoadAddTypeLibrary() const {
    if (Packages.IsEmpty()) {
        NoxSearchTraceLine("  !!! No package for this workbench. Check the .NoxRsc file");
        return false;
    }
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    for (const NoxUnicodeString& package : Packages) {
        // A package that fails is traced and the loop goes on, so true means that packages were
        // listed, not that they all loaded.
        if (Failed(NoxGlobalFunctions::GetTypeDictionary()->LoadPackage(package))) {
            NoxSearchTraceLine("  !!! Cannot load the NoxIAddTypeLibrary implementation for package " + package);
        }
    }
    return true;
}
