#pragma once

#include "NoxBaseUnknown.h"
#include "NoxOrderedSet.h"

#include <vector>

class NoxPathElement;

/// A counted, ordered set of objects, most often paths, which holds a reference to each. This class keeps duplicates;
/// those derived from it may refuse them. Costs and equality are those of NoxOrderedSet.
class NOX_API NoxSO : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSO, NoxBaseUnknown);

    /// Both answer whether the set changed.
    virtual bool AddElement(NoxBaseUnknown* element);
    virtual bool RemoveElement(NoxBaseUnknown* element);

    /// Adds every element of a set, which may be this one.
    virtual void Gather(const NoxSO& other);
    virtual void Empty();

    /// Whether the set refuses a member equal to one that it holds, so that its members can go into an empty set of
    /// that kind without a lookup.
    virtual bool RefusesDuplicates() const { return false; }

    int GetSize() const { return _elements.GetSize(); }
    bool IsEmpty() const { return _elements.IsEmpty(); }
    bool IsMember(const NoxBaseUnknown* element) const { return _elements.Contains(element); }

    /// From 0; null out of range.
    NoxBaseUnknown* operator[](int index) const { return _elements[index]; }

    /// The cursor keeps its place through changes. The end gives null.
    void InitElementList() { _elements.Rewind(); }
    NoxBaseUnknown* NextElement() { return _elements.Next(); }

    /// Any change invalidates the iterators.
    NoxOrderedSet::Iterator begin() const { return _elements.begin(); }
    NoxOrderedSet::Iterator end() const { return _elements.end(); }

    /// The elements that are paths, in a list that later changes leave alone.
    std::vector<NoxHandle<NoxPathElement>> GetPaths() const;

protected:
    NoxOrderedSet& Elements() { return _elements; }
    const NoxOrderedSet& Elements() const { return _elements; }

private:
    NoxOrderedSet _elements;
};
