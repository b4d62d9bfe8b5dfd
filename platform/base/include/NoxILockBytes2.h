#pragma once

#include "NoxBaseUnknown.h"

#include <cstdint>

NOX_DECLARE_INTERFACE(NoxILockBytes2);

/// Bytes that can be read at any offset, such as a stream that another document holds.
class NOX_API NoxILockBytes2 : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILockBytes2, NoxBaseUnknown);

    /// Reads up to `size` bytes at `offset` into `data`, and says how many it read; fewer only at the end.
    virtual HRESULT ReadAt(std::uint64_t offset, void* data, std::uint32_t size, std::uint32_t& read) = 0;

    /// How many bytes there are.
    virtual HRESULT GetSize(std::uint64_t& size) = 0;
};
