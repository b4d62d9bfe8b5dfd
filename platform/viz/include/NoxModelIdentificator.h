#pragma once

class NoxBaseUnknown;

/// The stamp that leads from a representation to the model object that it shows. It takes no count: an object clears
/// the stamp, or destroys the representation, before it dies.
class NoxModelIdentificator {
public:
    NoxModelIdentificator() = default;
    explicit NoxModelIdentificator(NoxBaseUnknown* object) : _object(object) {}

    /// Both are null when the stamp is empty.
    NoxBaseUnknown* GetId() const { return _object; }
    const void* GetVoidId() const { return _object; }

private:
    NoxBaseUnknown* _object = nullptr;
};
