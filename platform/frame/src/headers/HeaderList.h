#pragma once

#include "NoxCommandHeader.h"

#include <functional>
#include <vector>

namespace nox {

/// The one list of command headers, which owns them.
class HeaderList {
public:
    static HeaderList& Get();

    /// Takes over the reference that the header is born with.
    void Enter(NoxCommandHeader& header);

    /// The headers made by `make` belong to that workshop.
    void MakeForWorkshop(const NoxString& workshop, const std::function<void()>& make);

    /// Those that are current first; within each group, oldest first.
    std::vector<NoxCommandHeader*> List(NoxHeaderGroup group) const;

    NoxCommandHeader* Find(std::string_view id, const NoxFrmEditor* editor) const;

    void ReleaseThoseOf(const NoxFrmEditor& editor);
    void ReleaseAll();

private:
    static bool IsCurrent(const NoxCommandHeader& header);

    std::vector<NoxHandle<NoxCommandHeader>> _headers;
    NoxString _workshopBeingBuilt;
};

} // namespace nox
