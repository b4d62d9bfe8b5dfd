#pragma once

#include "NoxList.h"

/// A list of pointers that its owner knows the type of, counted from 1: the tab pages and the undo records of the
/// dialogs. It owns none of them.
class NOX_API NoxPointerList : public NoxRawCollPV {
public:
    explicit NoxPointerList(int capacity = 0) { Reserve(capacity); }
    NoxPointerList(const NoxPointerList&) = default;
    NoxPointerList& operator=(const NoxPointerList&) = default;
    virtual ~NoxPointerList() = default;
};
