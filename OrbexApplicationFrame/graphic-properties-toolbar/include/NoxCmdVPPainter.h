#pragma once

#include "NoxStateCommand.h"

class NoxPathElementAgent;

/// The property painter: the user picks the objects to paint (the selection offers itself first), then one whose
/// graphic properties they all take. The headers are disabled meanwhile, and show the source's values at the end.
class NOX_API NoxCmdVPPainter final : public NoxStateCommand {
    NOX_CLASS(NoxCmdVPPainter, NoxStateCommand);

    NoxCmdVPPainter();
    ~NoxCmdVPPainter() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    /// Forgets the targets, and the headers show the selection again.
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;
    void BuildGraph() override;

private:
    bool TargetsChosen();
    bool SourceChosen();

    NoxPathElementAgent* _targets = nullptr;
    NoxPathElementAgent* _source = nullptr;
};
