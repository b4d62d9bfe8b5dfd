/*
 * Turns a path of objects into one string of names joined by a separator, and searches a tree for
 * the path that such a string describes. Both directions name an element through NameOf, so a
 * change there alters what is printed and what is found alike. The search asks GetParts for what
 * lies below an object, and so also reaches the sub-elements of a body, which are created on the
 * spot.
 */
#include "PathNames.h"

#include "NoxIAlias.h"
#include "NoxINavigateObject.h"
#include "NoxIVisu.h"
#include "NoxModelForRep.h"
#include "NoxPathElement.h"
#include "NoxRepContainer.h"
#include "NoxSurfacicRep.h"
#include "User.h"

#include <string>
#include <vector>

namespace orbex {
namespace {

constexpr char kSeparator = '/';

// Indices run through the faces, then the edges, then the vertices, and each group is numbered
// from 1. With firstEdge 6 and firstVertex 18, index 5 gives "Face.6", index 6 "Edge.1" and index
// 18 "Vertex.1". Without a surfacic body, the index is taken as a face's.
std::string NameSubElement(const NoxModelForSubElement& subElement) {
    const auto numbered = [&](const char* stem, int first) {
        return stem + std::to_string(subElement.GetIndex() - first + 1);
    };
    if (const auto* const body = NoxCast<NoxSurfacicRep>(subElement.GiveRep())) {
        const int firstEdge = body->GetGeometry().GetFirst(NoxSubElementGroup::Edges);
        const int firstVertex = body->GetGeometry().GetFirst(NoxSubElementGroup::Vertices);
        if (subElement.GetIndex() >= firstEdge) {
            return subElement.GetIndex() < firstVertex ? numbered("Edge.", firstEdge)
                                                       : numbered("Vertex.", firstVertex);
        }
    }
    return numbered("Face.", 0);
}

// The order of the attempts decides the name: an alias wins over identifiers, and IsA is the last
// resort. An object with an empty list of identifiers falls through to the later attempts.
std::string NameOf(NoxBaseUnknown& element) {
    if (const auto alias = NoxQuery<NoxIAlias>(&element)) {
        return alias->GetAlias().Str();
    }
    if (const auto node = NoxQuery<NoxINavigateObject>(&element)) {
        if (const std::vector<NoxUnicodeString> identifiers = node->GetIdentifiers(); !identifiers.empty()) {
            return identifiers.front().Str();
        }
    }
    const auto* const subElement = NoxCast<NoxModelForSubElement>(&element);
    return subElement ? NameSubElement(*subElement) : element.IsA();
}

/// The object's own body, which comes first in its bag when it also has children.
NoxSurfacicRep* FindBody(NoxBaseUnknown& object) {
    const auto visu = NoxQuery<NoxI3DGeoVisu>(&object);
    NoxRep* rep = visu ? visu->GiveRep() : nullptr;
    // In a bag, only a first child whose identifier is 0 counts as the body; any other identifier
    // there means that no body is found.
    if (const NoxRepContainer* const bag = rep ? rep->GetContainer() : nullptr; bag && bag->GetChildCount() > 0) {
        rep = bag->GetChildren().front();
        rep = rep->GetIdentificator().GetId() ? nullptr : rep;
    }
    return NoxCast<NoxSurfacicRep>(rep);
}

/// Its children, then the faces and edges that a pick would find on it.
std::vector<NoxBaseUnknown_var> GetParts(NoxBaseUnknown& object) {
    const auto node = NoxQuery<NoxINavigateObject>(&object);
    std::vector<NoxBaseUnknown_var> parts = node ? node->GetChildren() : std::vector<NoxBaseUnknown_var>();
    if (NoxSurfacicRep* const body = FindBody(object)) {
        // The index is the one that NameSubElement decodes, so the loop must cover the geometry
        // from 0 without gaps.
        for (int index = 0; index < body->GetGeometry().GetCount(); ++index) {
            const auto subElement = NoxNew<NoxModelForSubElement>();
            subElement->SetRep(body);
            subElement->SetIndex(index);
            subElement->SetGraphicalObject(body->GetGeometry().GetSubElement(index));
            parts.emplace_back(subElement);
        }
    }
    return parts;
}

} // namespace

std::string GetPathNames(const NoxPathElement& path) {
    std::string names;
    for (int index = 0; index < path.GetSize(); ++index) {
        // The count is 0 for the first element, so no separator leads the string.
        names.append(index > 0 ? 1 : 0, kSeparator).append(NameOf(*path[index]));
    }
    return names;
}

NoxHandle<NoxPathElement> FindPathByNames(NoxBaseUnknown& root, std::string_view names) {
    // Brothers may share a name, and a name may hold the separator, so more than one way down may have to be tried.
    struct Candidate {
        NoxPathElement path;
        std::string_view rest; ///< Empty, or from a separator on.
    };
    std::vector<Candidate> candidates;
    const auto consider = [&](const NoxPathElement& father, NoxBaseUnknown& object, std::string_view wanted) {
        const std::string name = NameOf(object);
        // The name must end where the wanted text ends or at a separator: "Part" fits
        // "Part/Edge.1" but not "Part1/Edge.1".
        if (wanted.starts_with(name) && (wanted.size() == name.size() || wanted[name.size()] == kSeparator)) {
            candidates.push_back({father, wanted.substr(name.size())});
            candidates.back().path.AddChildElement(&object);
        }
    };

    consider({}, root, names);
    while (!candidates.empty()) {
        // Copied before the pop, since consider pushes onto the same vector while the candidate is
        // still in use.
        const Candidate candidate = candidates.back();
        candidates.pop_back();
        if (candidate.rest.empty()) {
            return candidate.path.Clone();
        }
        const std::vector<NoxBaseUnknown_var> parts = GetParts(*candidate.path.GetLeaf());
        // The last candidate pushed is tried first, so pushing the parts backwards tries them in
        // the order of the tree.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            // A rest that is not empty starts with a separator, which is dropped here: "/A/B" is
            // looked up as "A/B".
            consider(candidate.path, **part, candidate.rest.substr(1));
        }
    }
    return nullptr;
}

} // namespace orbex
