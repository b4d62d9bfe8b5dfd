#pragma once

#include "NoxApplicationFrame.h"
#include "NoxAutomationObject.h"
#include "NoxObject.h"
#include "OrbexApplication.h"

/// The frame as scripts see it.
class NoxAutoApplication final : public NoxAutomationObject, public OrbexApplication {
    NOX_CLASS(NoxAutoApplication, NoxAutomationObject, OrbexApplication);

    NoxAutoApplication() : NoxAutomationObject(OrbexApplication::ClassName(), 0) {}
};

/// Lets the lower layers, which do not know the frame, reach it by name.
class NoxAutoApplicationFinder final : public NoxICreateInstance {
    NOX_CLASS(NoxAutoApplicationFinder, NoxBaseUnknown, NoxICreateInstance);

    HRESULT CreateInstance(NoxBaseUnknown_var& instance) override {
        instance = NoxApplicationFrame::GetFrame();
        return instance ? S_OK : E_FAIL;
    }
};
