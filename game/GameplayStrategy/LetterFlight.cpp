/*
 * Builds the callback timeline of a flight without moving anything itself.
 */
#include "game/GameplayStrategy/LetterFlight.h"

#include "engine/Tween/Sequence.h"

namespace Quadrix {

std::shared_ptr<Engine::Tween::Sequence> LetterFlight::Schedule(std::size_t letters, Landed landed,
                                                                std::function<void()> allLanded) {
    auto sequence = Engine::Tween::Sequence::Create();
    // Three letters land at 0.5, 0.6 and 0.7; allLanded is appended behind them.
    for (std::size_t i = 0; i < letters; ++i)
        sequence->InsertCallback(Landing(i), [landed, i] { landed(i); });
    sequence->AppendCallback(std::move(allLanded));
    return sequence;
}

} // namespace Quadrix
