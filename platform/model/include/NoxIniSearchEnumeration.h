#pragma once

struct NoxIniSearchEnumeration {
    /// How a criterion compares what an object has with what is searched.
    enum class Comparison {
        None = 0, ///< A query term without a sign. No criterion takes it.
        LessOrEqual = 1,
        Less = 2,
        GreaterOrEqual = 3,
        Greater = 4,
        Different = 5,
        Equal = 6,
    };
};
