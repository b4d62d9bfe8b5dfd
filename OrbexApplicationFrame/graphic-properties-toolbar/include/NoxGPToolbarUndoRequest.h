#pragma once

#include "NoxGraphicPropertiesHeader.h"
#include "NoxUndoStep.h"

/// The step of one choice made in the graphic-properties toolbar. The graphic-property store's records restore the
/// values; this has the viewers read again the properties of each path that the choice changed.
class NOX_API NoxGPToolbarUndoRequest : public NoxUndoRequest {
    NOX_CLASS(NoxGPToolbarUndoRequest, NoxUndoRequest);

public:
    /// Make it with `new`, after the writes: it registers itself, and the undo engine owns it.
    NoxGPToolbarUndoRequest(NoxGraphicPathList paths, const NoxUnicodeString& undoTitle,
                            const NoxUnicodeString& redoTitle);

    const NoxGraphicPathList& GetPaths() const { return _paths; }

protected:
    void AfterUndoCommand() override;
    void AfterRedoCommand() override;

private:
    void SendNotifReload();

    NoxGraphicPathList _paths;
};
