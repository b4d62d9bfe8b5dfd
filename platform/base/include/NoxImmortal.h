#pragma once

/// The one instance of T, made at first use and never destroyed, so that static initialisers and static destructors of
/// any library can use it. Call it from one source file only, with a type private to that file.
template <class T>
T& NoxImmortal() {
    static T* const instance = new T;
    return *instance;
}
