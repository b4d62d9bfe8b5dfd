#pragma once

#include "NoxIVisProperties.h"

#include <array>
#include <cstdint>
#include <initializer_list>

/// The store of an object's graphic properties. Derive the object, or an extension of it, from this class.
///
/// Every write refreshes the object's representations, and a change of show dispatches a NoxShowNotif. A value out of
/// its property's range gives E_INVALIDARG, and nothing is written. It takes 16 bytes; only an object that sets more
/// than two of its properties allocates, once.
class NOX_API NoxVisProperties : public virtual NoxIVisProperties {
    NOX_CLASS(NoxVisProperties, NoxBaseUnknown, NoxIVisProperties);

    /// Every object has the global geometry. A body has mesh and edge.
    explicit NoxVisProperties(std::initializer_list<NoxVisGeomType> geometries);
    NoxVisProperties(const NoxVisProperties& other);
    NoxVisProperties& operator=(const NoxVisProperties& other);
    ~NoxVisProperties() override;

    HRESULT SetProperties(const NoxVisPropertiesValues& values, NoxVisPropertyType type, const NoxPathElement& path,
                          bool undoable) override;
    HRESULT ResetProperties(NoxVisPropertyType type, const NoxPathElement& path, bool undoable) override;
    HRESULT GetProperties(NoxVisPropertiesValues& values, NoxVisPropertyType type, const NoxPathElement& path) override;
    HRESULT SetPropertiesAtt(const NoxVisPropertiesValues& values, NoxVisPropertyType type,
                             NoxVisGeomType geometry = NoxVPGlobal) override;
    HRESULT GetPropertiesAtt(NoxVisPropertiesValues& values, NoxVisPropertyType type,
                             NoxVisGeomType geometry = NoxVPGlobal) override;
    HRESULT HasGeometry(NoxVisGeomType geometry) override;

    /// The object's own, else those of the deepest element that has any.
    NoxHandle<NoxIModelEvents> GetModelEvents(const NoxPathElement& path) override;

    HRESULT IsEditable(NoxVisPropertiesClient) override { return S_OK; }

protected:
    /// For an object that learns of a further geometry only as it is read.
    void AddGeometry(NoxVisGeomType geometry);

private:
    static constexpr int kFieldCount = 19;
    /// Most objects set no property, or a colour, or a colour and a flag.
    static constexpr int kInPlace = 2;
    using Values = std::array<std::uint32_t, kFieldCount>;

    bool Has(NoxVisGeomType geometry) const;
    bool Has(NoxVisPropertyType type, NoxVisGeomType geometry) const;
    NoxVisGeomType ChooseGeometry(NoxVisPropertyType type) const;

    bool IsSet(int field) const { return (_setFields >> field & 1) != 0; }
    bool IsAside() const;
    unsigned Load(int field) const;
    void Store(int field, const NoxVisPropertiesValues& values);
    /// The value of every set field at its index, and back.
    Values Unpack() const;
    void Pack(const Values& values, std::uint32_t setFields);
    bool StoreFlags(const NoxVisPropertiesValues& values);
    HRESULT Write(const NoxVisPropertiesValues& values, NoxVisPropertyType type, NoxVisGeomType geometry,
                  const NoxPathElement* path);

    /// A field is one property of one geometry. Only the values of the set fields are kept: in place and in the order
    /// of the fields while there are few of them, else aside, at the index of each field.
    union {
        std::array<std::uint32_t, kInPlace> _inPlace{};
        std::uint32_t* _aside;
    };
    std::uint32_t _setFields = 0;
    std::uint8_t _imposed = 0;
    std::uint8_t _geometries = 1 << NoxVPGlobal;
};
