#pragma once

class NoxCommand;

namespace nox {

/// One settling of an interaction: the only place where commands start, end and die. NoxInteraction gives its steps.
class Settling {
public:
    static void EndLater(NoxCommand& command);
    static void DestroyLater(NoxCommand& command);
    static void DestroyDoomed();

    void Run();

private:
    /// A default command that ends as soon as it starts must not keep the settling going for ever.
    static constexpr int kMaxDefaultCommands = 16;

    bool HasCommandWork() const;
    bool OwesDefaultCommand() const;
    void SettleCommands();
    bool RunRound();
    void SettleRest();

    int _defaultCommandsLeft = kMaxDefaultCommands;
};

} // namespace nox
