#pragma once

#include "NoxIGenericFactory.h"
#include "NoxISearchInformation.h"

class NoxAttributeFrame;
class NoxAttributeInfos;
class NoxDlgFrame;

class NOX_API NoxApfSearchInformationAdapter : public NoxISearchInformation {
    NOX_CLASS(NoxApfSearchInformationAdapter, NoxBaseUnknown, NoxISearchInformation);
};

/// The base of a workbench's search information.
class NOX_API NoxSearchInformationAdapter : public NoxApfSearchInformationAdapter {
    NOX_CLASS(NoxSearchInformationAdapter, NoxApfSearchInformationAdapter);

    /// A new frame under `parent` in which the user enters a condition on the attribute. By default there is none.
    virtual NoxAttributeFrame* GetNoxAttributeFrame(NoxDlgFrame* parent, const NoxAttributeInfos* attribute);
};

/// The base of the factories of search information. One extends NoxMultiselManager, and a NoxFactoryToken names it.
class NOX_API NoxSearchInformationFactory : public virtual NoxIGenericFactory {
    NOX_CLASS(NoxSearchInformationFactory, NoxBaseUnknown, NoxIGenericFactory);

    NoxSearchInformationFactory() = default;

protected:
    NoxSearchInformationFactory(const NoxSearchInformationFactory&) = default;
    NoxSearchInformationFactory& operator=(const NoxSearchInformationFactory&) = default;
};
