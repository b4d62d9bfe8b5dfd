#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxRep.h"

#include <cstddef>
#include <span>
#include <vector>

/// One place in the scene: representations from a viewpoint's child downwards, each a child of the one before, and
/// perhaps some sub-elements of the last. It counts them, so it can be read after they were destroyed.
class NOX_API NoxRepPath {
public:
    NoxRepPath() = default;
    explicit NoxRepPath(std::span<NoxRep* const> reps);

    /// Appending the last representation again changes nothing.
    void AddRep(NoxRep& rep);

    int GetSize() const { return static_cast<int>(_reps.size()); }
    std::span<const NoxHandle<NoxRep>> GetReps() const { return _reps; }
    /// Null out of range.
    NoxRep* GetRep(int index) const;
    NoxRep* GetLeafRep() const { return GetRep(GetSize() - 1); }

    /// A fresh cursor is at the top; the end gives null.
    void InitToTopRep() const { _cursor = 0; }
    NoxRep* NextChildRep() const { return _cursor < GetSize() ? GetRep(_cursor++) : nullptr; }

    /// Empty when the path means the whole representation.
    std::vector<int>& GetSubElementList() { return _subElements; }
    const std::vector<int>& GetSubElementList() const { return _subElements; }

private:
    std::vector<NoxHandle<NoxRep>> _reps;
    std::vector<int> _subElements;
    mutable int _cursor = 0;
};
