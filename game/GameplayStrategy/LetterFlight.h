#pragma once
#include <cstddef>
#include <functional>
#include <memory>

namespace Engine::Tween {
class Sequence;
}

namespace Quadrix {

// The timing of a found word's letters flying from the words list into the grid: letter i takes
// off at i x Stagger and lands Duration later. The rules change the cell states on it and the
// board views move the letters on it, so both keep the same moments, with or without a screen.
class LetterFlight {
public:
    static constexpr double Stagger = 0.1;
    static constexpr double Duration = 0.5;
    using Landed = std::function<void(std::size_t letter)>;

    static double TakeOff(std::size_t letter) { return static_cast<double>(letter) * Stagger; }
    static double Landing(std::size_t letter) { return TakeOff(letter) + Duration; }
    // A sequence of callbacks only: landed(i) as letter i lands, then allLanded after the last.
    static std::shared_ptr<Engine::Tween::Sequence> Schedule(std::size_t letters, Landed landed,
                                                             std::function<void()> allLanded);
};

} // namespace Quadrix
