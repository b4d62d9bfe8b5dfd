/*
 * Declares the extension that reorders a model object's children; it holds no order of its own but
 * reads it from the object it extends.
 */
#pragma once

#include "ModelObject.h"
#include "NoxINavigateObjectMove.h"

#include <vector>

namespace orbex {

/// Lets the user reorder the children of any sample object. Sorts go by name.
class ChildOrder final : public NoxINavigateObjectMove {
    NOX_CLASS(ChildOrder, NoxBaseUnknown, NoxINavigateObjectMove);

    // Positions start at 1; the reason is filled in just when the list no longer matches the
    // object's children.
    HRESULT CheckMove(int from, int to, const NoxListValNoxBaseUnknown_var& children,
                      NoxUnicodeString& reason) override;
    HRESULT Move(int from, int to, NoxListValNoxBaseUnknown_var& children) override;
    NoxListValNoxUnicodeString GetSortNames() override;
    HRESULT Sort(const NoxUnicodeString& name, NoxListValNoxBaseUnknown_var& children) override;

private:
    using Order = std::vector<NoxHandle<ModelObject>>;

    ModelObject& GetFather() const { return *NoxCast<ModelObject>(GetImpl()); }
    Order GetOrder() const;
    // Takes the complete new order and refills the list to match.
    void ChangeOrder(Order order, NoxListValNoxBaseUnknown_var& children);
};

} // namespace orbex
