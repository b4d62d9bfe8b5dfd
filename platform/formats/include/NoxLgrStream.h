#pragma once

#include "NoxApi.h"
#include "NoxResult.h"

class NoxILockBytes2;
class NoxRep;

/// How a light-weight stream is read.
class NOX_API NoxVizUVRStreamOptions {
public:
    /// The mode is the callers': every mode reads the whole stream.
    void SetUnStreamMode(int mode) { _unStreamMode = mode; }
    int GetUnStreamMode() const { return _unStreamMode; }

private:
    int _unStreamMode = 0;
};

/// Reads the bytes of a light-weight file from a stream, as NoxReadLgr reads them from a file, and gives the
/// representation, which is the caller's to `Destroy`. A failure, and null, for a source that is null, cannot be read
/// or holds a file that is not good.
NOX_API HRESULT NoxReadUVR(NoxILockBytes2* source, const NoxVizUVRStreamOptions& options, NoxRep*& rep);
