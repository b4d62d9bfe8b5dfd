#pragma once

class NoxIVisProperties;
class NoxRep;

namespace nox {

/// Copies an object's properties into its representation and that one's unstamped descendants, which are its own parts.
void CopyProperties(NoxIVisProperties& properties, NoxRep& rep);

} // namespace nox
