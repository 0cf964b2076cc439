#include "calc/engine.h"

namespace calc {

void Engine::allAround(const Rodeo&, const Event&, int, const Frac&) {}
void Engine::finalsAllAround(const Rodeo&, const Event&, int) {}
void Engine::payout(const Rodeo&, const Event&, int, const Frac&) {}
void Engine::bonus(const Event&) {}
void Engine::rodeoStats(std::int64_t) {}
void Engine::seasonTotals() {}
void Engine::positions(const Event&) {}

}  // namespace calc
