#pragma once

#include "NoxApfSearchTrace.h"
#include "NoxStateCommand.h"

class NoxPathElementAgent;

/// Waits for the user to pick an element in a viewer, then dispatches on its own callback manager a
/// NoxNotificationWithData whose data points to the element's red, green and blue, and ends. The data is the
/// chooser's and lives only during the dispatch.
class NOX_API NoxColorChooserCursor : public NoxStateCommand {
    NOX_CLASS(NoxColorChooserCursor, NoxStateCommand);

    NoxColorChooserCursor();
    ~NoxColorChooserCursor() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    NoxString GetResourceClass(int level) const override;
    bool IsOtherResourceFile(int level) const override;
    void BuildGraph() override;

private:
    bool GetAcquisition();

    NoxPathElementAgent* _agent = nullptr;
    NoxSearchLifeTrace _trace{this};
};
