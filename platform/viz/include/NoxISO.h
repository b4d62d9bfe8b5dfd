#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"
#include "NoxWeak.h"

#include <memory>
#include <unordered_map>
#include <vector>

class NoxRep;
class NoxViewer;

/// An interactive set: objects that are drawn with the model without being part of it, such as handles and feedback.
/// Attach a path made of the set to a viewpoint, as one does a root. Its elements are never picked into paths.
///
/// It does NOT count its elements, so one may leave in its destructor, or just die.
class NOX_API NoxISO : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxISO, NoxBaseUnknown);

    NoxISO();
    NoxISO(const NoxISO&) = delete;
    NoxISO& operator=(const NoxISO&) = delete;
    ~NoxISO() override;

    /// Asks the element for its representation now. Adding twice leaves one.
    void AddElement(NoxBaseUnknown* element);

    /// Tells the element to forget its representation, and destroys that.
    void RemoveElement(NoxBaseUnknown* element);

    /// Lets the element bring its representation up to date.
    void UpdateElement(NoxBaseUnknown* element);

    /// Gives the element's 3D representation this matrix, without asking the element.
    void UpdateElement(NoxBaseUnknown* element, const Nox4x4Matrix& placement);

    void Empty();
    bool IsMember(const NoxBaseUnknown* element) const;

    /// The viewers to redraw after a change, beside those that show the set. They are held weakly, each once.
    void AddViewer(NoxViewer* viewer);
    void RemoveViewer(NoxViewer* viewer);

    /// The bag of the elements' representations. It lives as long as the set, attached or not.
    NoxRep& GetBag(bool in3D) const;

private:
    struct Shelf;

    void Remove(const NoxBaseUnknown* object);
    void Redraw();

    std::unique_ptr<Shelf> _in3D;
    std::unique_ptr<Shelf> _in2D;
    std::unordered_map<const NoxBaseUnknown*, NoxWeak<NoxBaseUnknown>> _members;
    std::vector<NoxWeak<NoxViewer>> _viewers;
};
