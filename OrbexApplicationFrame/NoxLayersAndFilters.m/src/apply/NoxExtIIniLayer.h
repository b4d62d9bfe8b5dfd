#pragma once

#include "NoxIIniLayer.h"

/// What a layer answers for NoxIIniLayer.
class NoxExtIIniLayer final : public NoxIIniLayer {
    NOX_CLASS(NoxExtIIniLayer, NoxBaseUnknown, NoxIIniLayer);

    HRESULT GetNumber(int& number) override;
    HRESULT GetName(NoxUnicodeString& name) override;
};

/// What a filter answers for NoxIIniLayersFilter.
class NoxExtIIniLayersFilter final : public NoxIIniLayersFilter {
    NOX_CLASS(NoxExtIIniLayersFilter, NoxBaseUnknown, NoxIIniLayersFilter);

    HRESULT GetName(NoxUnicodeString& name) override;
    HRESULT GetContents(NoxUnicodeString& contents, int convert) override;
};
