#pragma once

#include "NoxStateCommand.h"

/// Swaps the current editor between the show space and the no-show space, and announces it on the current layout
/// with NoxFrmWindow::VIEWER_NO_SHOW or VIEWER_SHOW. Undo and redo swap again, whichever way the editor stands then.
///
/// While a journal records, the command asks the document's OrbexDocument::put_HiddenSpaceView instead, which the
/// journal holds and which swaps the editor; nothing is announced then.
class NoxCmdSwapShowSpace final : public NoxStateCommand {
    NOX_CLASS(NoxCmdSwapShowSpace, NoxStateCommand);

    NoxCmdSwapShowSpace();

    /// Null when nothing was swapped, so that an undo never swaps what the command left as it was.
    NoxHandle<NoxCommandGlobalUndo> GetGlobalUndo() override;
    NoxString GetResourceFilename(int level) const override;
    NoxString GetResourceClass(int level) const override;
    bool IsOtherResourceFile(int level) const override;
    void BuildGraph() override;

    /// Swaps the current editor and publishes the event with that publisher; nothing is published when the swap fails.
    static void Swap(NoxBaseUnknown* publisher);

private:
    bool SwapAction();

    bool _swapped = false;
};
